#!/usr/bin/env python3
"""Writes pos_shortcut_keys.pdf: the sale screen's keys and a quick-start guide.

Run it again when a key of the sale screen changes: the test
pos_moreoptions fails while the screen has a key this guide does not list, or
the guide lists one the screen does not have, or the PDF is not this script's
output. Plain Python, no packages: the PDF has text only, in the standard
Helvetica fonts, on A4 pages. An argument writes the PDF there instead.
"""
import os
import sys

TITLE = "Tillvane Network - Sale Screen Keys and Quick Start"

KEYS = [
    ("F1", "More options: number pad, calculator, settings, this guide"),
    ("F2", "Start a new sale"),
    ("F3", "Print the receipt or invoice"),
    ("F4", "Receipt or invoice as PDF"),
    ("F5", "Pay the amount due and save"),
    ("F6", "Save the payment"),
    ("F7", "Return mode on or off"),
    ("F8", "Search stock"),
    ("F9", "Pay later: park the sale as a pending payment"),
    ("F10", "Customer for the sale"),
    ("F11", "Show all product buttons"),
    ("F12", "Go to the paid amount"),
    ("Home", "Show all product buttons (in a text field: to its start)"),
    ("PgUp", "Next page of product buttons"),
    ("PgDown", "Previous page of product buttons"),
    ("Del", "Delete the selected line (in a text field: a character)"),
    ("Ctrl+Return", "Add the item"),
    ("Ctrl+I", "Enter an item code"),
    ("Ctrl+B", "Ready for the barcode scanner"),
    ("Ctrl+1 ... Ctrl+9", "Quick pay with the amounts of the quick-pay keys"),
    ("Ctrl+P", "Go to the paid amount"),
    ("Ctrl+D", "Go to the discount"),
    ("Ctrl+Q", "Go to the quantity"),
    ("Ctrl+G", "Go to the category of the product buttons"),
    ("Ctrl+T", "Switch between the tabs"),
    ("Ctrl+L", "Go to the payment type"),
    ("Ctrl+S", "Go to the sale price"),
    ("Ctrl+N", "Go to the notes"),
    ("Ctrl+R", "Go to the reference number"),
    ("Ctrl+X", "Close the sale screen"),
    ("Ctrl+K", "Open this guide"),
    ("Ctrl++", "Quantity up by one"),
    ("Ctrl+-", "Quantity down by one"),
    ("Ctrl+F", "Go to the product search"),
]

FIELDS = [
    ("Enter in the stock code", "Add the item whose stock code is in the field"),
    ("Enter in it, empty, after a payment", "Print the payment"),
    ("Enter in price, discount, quantity", "Add the item"),
    ("Enter in the paid amount", "First Enter saves the payment, the second prints"),
    ("Enter in the reference number", "Save the payment"),
]

QUICK_START = [
    "1. Scan a barcode, pick a product button, or search with F8. Each item becomes a line of the sale.",
    "2. Change the quantity with Ctrl+Q (or Ctrl++ and Ctrl+-) and a discount with Ctrl+D before you add.",
    "3. A wrong line: select it and press Del. Returned goods: F7, then ring them up.",
    "4. Type what the customer pays (F12) and press Enter, or F5 when the customer pays all.",
    "5. Press Enter again, or F3, to print the receipt. F2 starts the next sale.",
    "6. A customer who comes back later: F9 parks the sale under a name; its button brings it back.",
    "7. Invoices: switch to invoice mode, pick the customer with F10 and save the invoice.",
    "8. The number pad and the calculator are under F1 for touch screens.",
]


def escape(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def page_lines():
    """Yields (font, size, x, text) rows, None for a page break."""
    yield ("F2", 16, 50, TITLE)
    yield ("F1", 10, 50, "")
    yield ("F2", 13, 50, "Shortcut keys")
    for key, effect in KEYS:
        yield ("F2", 10, 50, key)
        yield ("F1", 10, 190, effect)
    yield ("F1", 10, 50, "")
    yield ("F2", 13, 50, "Enter in the fields")
    for field, effect in FIELDS:
        yield ("F2", 10, 50, field)
        yield ("F1", 10, 250, effect)
    yield None
    yield ("F2", 13, 50, "Quick start")
    for line in QUICK_START:
        yield ("F1", 10, 50, line)


def layout():
    """Lays the rows out top to bottom; a key and its effect share a line."""
    pages, current, y = [], [], 790
    for row in page_lines():
        if row is None:
            pages.append(current)
            current, y = [], 790
            continue
        font, size, x, text = row
        if x == 50 or not current:
            y -= size + 8
        current.append((font, size, x, y, text))
    pages.append(current)
    return pages


def content(rows):
    parts = []
    for font, size, x, y, text in rows:
        parts.append("BT /%s %d Tf %d %d Td (%s) Tj ET" % (font, size, x, y, escape(text)))
    return "\n".join(parts).encode("latin-1")


def write(path):
    pages = layout()
    objects = []
    objects.append(b"<< /Type /Catalog /Pages 2 0 R >>")
    kids = " ".join("%d 0 R" % (5 + 2 * i) for i in range(len(pages)))
    objects.append(("<< /Type /Pages /Kids [%s] /Count %d >>" % (kids, len(pages))).encode())
    objects.append(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
    objects.append(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>")
    for i, rows in enumerate(pages):
        stream = content(rows)
        objects.append(("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R "
                        "/F2 4 0 R >> >> /Contents %d 0 R >>" % (6 + 2 * i)).encode())
        objects.append(b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream")
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    with open(path, "wb") as pdf:
        pdf.write(out)


if __name__ == "__main__":
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pos_shortcut_keys.pdf")
    write(sys.argv[1] if len(sys.argv) > 1 else default)
