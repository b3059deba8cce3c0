#!/usr/bin/env python3
"""Writes the six report templates of this folder.

The templates are data: this script holds their bands and fields as tables and
writes each file in the engine's format (UTF-8 with a byte-order mark, CRLF line
ends). Run it after changing a table: python3 resources/reports/generate.py
"""

import os
from xml.sax.saxutils import quoteattr

BLACK = "rgba(0,0,0,255)"
NONE = "rgba(255,255,255,0)"
SHADE = "rgba(230,232,250,255)"
ALIGN = {"l": "hLeft", "c": "hCenter", "r": "hRight"}


def field(value, left, top, width, height, size, style, kind="label"):
    """style: letters b (bold), i (italic), x (boxed), s (shaded) and one of the
    alignments l, c, r."""
    return dict(value=value, left=left, top=top, width=width, height=height, size=size, style=style, kind=kind)


def image():
    return field("[image]", 0, 15, -1, -1, 12, "l", kind="labelImage")


def field_xml(number, f, border_colour):
    style = f["style"]
    border = BLACK if "x" in style else NONE
    align = next(ALIGN[c] for c in style if c in ALIGN)
    attributes = [
        ("type", f["kind"]),
        ("name", "field%d" % number),
        ("value", f["value"]),
        ("left", f["left"]),
        ("top", f["top"]),
        ("width", f["width"]),
        ("height", f["height"]),
        ("fontFamily", "MS Shell Dlg 2"),
        ("fontSize", f["size"]),
        ("fontBold", 1 if "b" in style else 0),
        ("fontItalic", 1 if "i" in style else 0),
        ("fontUnderline", 0),
        ("fontColor", BLACK),
        ("backgroundColor", SHADE if "s" in style else NONE),
        ("borderColor", border_colour(f)),
        ("borderLeft", border),
        ("borderTop", border),
        ("borderRight", border),
        ("borderBottom", border),
        ("borderWidth", "1px"),
        ("borderStyle", "solid"),
        ("aligmentH", align),
        ("aligmentV", "vCenter"),
        ("printing", "1"),
        ("highlighting", ""),
    ]
    text = " ".join("%s=%s" % (name, quoteattr(str(value))) for name, value in attributes)
    return "      <TContainerField %s/>" % text


def band_xml(kind, name, top, height, fields, border_colour, start):
    extra = ' borderLeft="%s"' % NONE if kind == "ReportTitle" else ""
    lines = ['    <ReportBand type="%s" name="%s" left="40" top="%d" width="760" height="%d"%s>'
             % (kind, name, top, height, extra)]
    lines += [field_xml(start + i, f, border_colour) for i, f in enumerate(fields)]
    lines.append("    </ReportBand>")
    return lines


def write_template(path, bands, border_colour=lambda f: BLACK):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Reports>",
             '  <Report pageWidth="840" pageHeight="1188" marginsLeft="80" marginsTop="40" marginsRight="80"'
             ' marginsBottom="200" orientation="0" pageNo="1">']
    names = {"ReportTitle": "RepTitleBand", "MasterHeader": "MasterHeaderBand",
             "MasterData": "MasterDataBand", "ReportSummary": "ReportSummaryBand"}
    number = 1
    for kind, top, height, fields in bands:
        lines += band_xml(kind, names[kind], top, height, fields, border_colour, number)
        number += len(fields)
    lines += ["  </Report>", "</Reports>", ""]
    with open(path, "w", encoding="utf-8-sig", newline="\r\n") as out:
        out.write("\n".join(lines))


# ---------------------------------------------------------------------------
# Purchase orders

PO_TITLE = [
    field("[po_title]", 275, 30, 640, 60, 30, "bl"),
    image(),
    field("[company_name]", 0, 100, 300, 30, 10, "bl"),
    field("[company_address]", 0, 150, 300, 30, 8, "bl"),
    field("[company_contact]", 0, 190, 300, 30, 8, "bl"),
    field("[Sent_D_H] : [date]", 0, 160, 650, 30, 8, "br"),
    field("[Vendor] : ", 60, 220, 100, 30, 8, "bl"),
    field("[Ship_To] : ", 395, 220, 100, 30, 8, "bl"),
    field("[vendor_name]", 125, 220, 300, 30, 8, "l"),
    field("[ship_name]", 450, 220, 300, 30, 8, "l"),
    field("[vendor_address]", 125, 255, 300, 30, 8, "l"),
    field("[ship_address]", 450, 255, 300, 30, 8, "l"),
    field("[vendor_contact]", 125, 300, 300, 30, 8, "l"),
    field("[ship_contact]", 450, 300, 300, 30, 8, "l"),
    field("[empty]", 0, 310, 760, 30, 8, "l"),
    field("[report_message]", 0, 320, 760, 30, 8, "l"),
]

PO_HEADER = [
    field("[Delivery_D_H]", 0, 200, 100, 25, 8, "bcxs"),
    field("[deliver_date]", 100, 200, 150, 25, 8, "bcx"),
    field("[Ship_Via_H]", 250, 200, 110, 25, 8, "bcxs"),
    field("[ship_via]", 360, 200, 115, 25, 8, "bcx"),
    field("[PO_Number]", 475, 200, 100, 25, 8, "bcxs"),
    field("[porder]", 575, 200, 100, 25, 8, "bcx"),
    field("[Qunatity]", 0, 230, 100, 25, 8, "bcxs"),
    field("[Product_Code]", 100, 230, 150, 25, 8, "bcxs"),
    field("[Name_H]", 250, 230, 225, 25, 8, "bcxs"),
    field("[Unit_Price_H]", 475, 230, 100, 25, 8, "bcxs"),
    field("[Line_Total]", 575, 230, 100, 25, 8, "bcxs"),
]

PO_DATA = [
    field("[Qty]", 0, 230, 100, 25, 7, "cx"),
    field("[Code]", 100, 230, 150, 25, 7, "cx"),
    field("[Name]", 250, 230, 225, 25, 7, "cx"),
    field("[UnitPrice]", 475, 230, 100, 25, 7, "cx"),
    field("[LineTotal]", 575, 230, 100, 25, 7, "cx"),
]

PO_SUMMARY = [
    field("[Sub_Total_H]", 475, 230, 100, 25, 8, "bcx"),
    field("[sub_total]", 575, 230, 100, 25, 8, "cx"),
    field("[Tax_Name]", 475, 255, 100, 25, 8, "bcx"),
    field("[tax]", 575, 255, 100, 25, 8, "cx"),
    field("[Total_H]", 475, 280, 100, 25, 8, "bcx"),
    field("[total]", 575, 280, 100, 25, 8, "cx"),
    field("[Notes_H]", 6, 300, 400, 20, 8, "bil"),
    field("[notes]", 6, 340, 400, 60, 8, "il"),
]

PO_SUMMARY_NO_TAX = [
    field("[Total_H]", 475, 230, 100, 25, 8, "bcx"),
    field("[total]", 575, 230, 100, 25, 8, "cx"),
    field("[Notes_H]", 6, 270, 400, 20, 8, "bil"),
    field("[notes]", 6, 310, 400, 60, 8, "il"),
]

# ---------------------------------------------------------------------------
# Sales receipts and invoices

COMPANY = [
    field("[company_name]", 0, 100, 300, 30, 10, "bl"),
    field("[company_address]", 0, 150, 300, 30, 8, "bl"),
    field("[company_contact]", 0, 190, 300, 30, 8, "bl"),
]

RECEIPT_TITLE = [field("[receipt_title]", 0, 30, 640, 60, 30, "br"), image()] + COMPANY + [
    field("[customer_title]", 380, 130, 100, 30, 8, "bl"),
    field("[customer_name]", 450, 130, 300, 30, 8, "l"),
    field("[customer_address]", 450, 165, 300, 30, 8, "l"),
    field("[customer_contact]", 450, 205, 300, 30, 8, "l"),
    field("[report_message]", 0, 235, 760, 30, 8, "l"),
]

INVOICE_TITLE = [field("[invoice_title]", 0, 30, 640, 60, 30, "br"), image()] + COMPANY + [
    field("[Sent_D_H] : [date]", 0, 160, 650, 30, 8, "br"),
    field("[Customer] :", 60, 215, 100, 30, 8, "bl"),
    field("[Ship_To] :", 395, 215, 100, 30, 8, "bl"),
    field("[customer_name]", 125, 215, 300, 30, 8, "l"),
    field("[ship_name]", 450, 215, 300, 30, 8, "l"),
    field("[customer_address]", 125, 250, 300, 30, 8, "l"),
    field("[ship_address]", 450, 250, 300, 30, 8, "l"),
    field("[customer_contact]", 125, 285, 300, 30, 8, "l"),
    field("[ship_contact]", 450, 285, 300, 30, 8, "l"),
    field("[empty]", 0, 300, 760, 30, 8, "l"),
    field("[report_message]", 0, 310, 760, 30, 8, "l"),
]

RECEIPT_HEADER_ROW = [
    field("[_D_and_T_]", 0, 120, 165, 25, 8, "bcxs"),
    field("[date]", 165, 120, 165, 25, 8, "bcx"),
    field("[_Receipt_Number_]", 330, 120, 165, 25, 8, "bcxs"),
    field("[receipt]", 495, 120, 167, 25, 8, "bcx"),
]

INVOICE_HEADER_ROW = [
    field("[_Due_D_]", 0, 190, 100, 25, 8, "bcxs"),
    field("[due_date]", 100, 190, 150, 25, 8, "bcx"),
    field("[Ship_Via_H]", 250, 190, 110, 25, 8, "bcxs"),
    field("[ship_via]", 360, 190, 115, 25, 8, "bcx"),
    field("[_Invoice_Number_]", 475, 190, 100, 25, 8, "bcxs"),
    field("[invoice_number]", 575, 190, 85, 25, 8, "bcx"),
]

CAPTIONS = ["[_SN_]", "[_Product_]", "[_Quantity_]", "[_Unit_Price]", "[_Discount_]", "[_Line_Total_]", "[_Line_Tax_]"]
DATA = ["[SN]", "[Product]", "[Items]", "[Price/Item]", "[Discount]", "[Total]", "[line_tax]"]

# (left, width) of the table columns.
TAX_COLUMNS = [(0, 50), (50, 170), (220, 75), (295, 80), (375, 85), (460, 100), (560, 100)]


def no_tax_columns(line_total_width):
    return [(0, 50), (50, 200), (250, 112), (362, 88), (450, 88), (538, line_total_width)]


def table(tokens, columns, top, size, style):
    return [field(token, left, top, width, 25, size, style) for token, (left, width) in zip(tokens, columns)]


def summary(pairs, tops, caption_column, value_column, left_tops):
    fields = []
    for (caption, value), top in zip(pairs, tops):
        fields.append(field(caption, caption_column[0], top, caption_column[1], 25, 8, "bcx"))
        fields.append(field(value, value_column[0], top, value_column[1], 25, 8, "cx"))
    payment, discount, notes_caption, notes, promo = left_tops
    return fields + [
        field("[_Payment_Method] : [payment_type]", 6, payment, 300, 30, 8, "l"),
        field("[total_discount]", 6, discount, 200, 30, 8, "il"),
        field("[_Notes_]", 6, notes_caption, 400, 20, 8, "bil"),
        field("[notes]", 6, notes, 400, 60, 8, "il"),
        field("[promo]", 0, promo, 600, 60, 8, "ic"),
    ]


TAX_PAIRS = [("[_Sub_Total_]", "[sub_total]"), ("[Tax_Name]", "[tax]"), ("[_Total_]", "[grand_total]"),
             ("[_Paid_]", "[paid]"), ("[_Amount_Due_]", "[change]")]
NO_TAX_PAIRS = TAX_PAIRS[2:]


def sale_border_colour(f):
    return NONE if f["value"].startswith("[_Payment_Method]") else BLACK


def sale_template(title, header_row, header_height, band_tops, table_top, columns, summary_fields):
    header_top, data_top = band_tops
    return [
        ("ReportTitle", 30, 145, title),
        ("MasterHeader", header_top, header_height,
         header_row + table(CAPTIONS[:len(columns)], columns, table_top, 8, "bcxs")),
        ("MasterData", data_top, 25, table(DATA[:len(columns)], columns, table_top, 7, "cx")),
        ("ReportSummary", 800, 61, summary_fields),
    ]


def main():
    folder = os.path.dirname(os.path.abspath(__file__))

    def out(name):
        return os.path.join(folder, name)

    po_bands = [("ReportTitle", 30, 145, PO_TITLE), ("MasterHeader", 200, 24, PO_HEADER),
                ("MasterData", 230, 25, PO_DATA), ("ReportSummary", 800, 61, PO_SUMMARY)]
    write_template(out("purchase_order.xml"), po_bands)
    po_bands[1] = ("MasterHeader", 200, 25, PO_HEADER)
    po_bands[3] = ("ReportSummary", 800, 61, PO_SUMMARY_NO_TAX)
    write_template(out("purchase_order_no_tax.xml"), po_bands)

    write_template(out("sales_receipt_no_subitems.xml"), sale_template(
        RECEIPT_TITLE, RECEIPT_HEADER_ROW, 25, (270, 290), 150, TAX_COLUMNS,
        summary(TAX_PAIRS, [150, 175, 200, 225, 250], (375, 140), (515, 145), [175, 225, 270, 310, 460])),
        sale_border_colour)
    write_template(out("sales_receipt_no_subitems_no_tax.xml"), sale_template(
        RECEIPT_TITLE, RECEIPT_HEADER_ROW, 25, (270, 290), 150, no_tax_columns(124),
        summary(NO_TAX_PAIRS, [150, 175, 200], (450, 88), (538, 124), [150, 175, 220, 260, 410])),
        sale_border_colour)
    write_template(out("sales_invoice.xml"), sale_template(
        INVOICE_TITLE, INVOICE_HEADER_ROW, 24, (190, 220), 220, TAX_COLUMNS,
        summary(TAX_PAIRS, [220, 245, 270, 295, 320], (375, 140), (515, 145), [245, 295, 340, 380, 520])),
        sale_border_colour)
    write_template(out("sales_invoice_no_tax.xml"), sale_template(
        INVOICE_TITLE, INVOICE_HEADER_ROW, 25, (190, 220), 220, no_tax_columns(122),
        summary(NO_TAX_PAIRS, [220, 245, 270], (362, 176), (538, 122), [220, 245, 290, 330, 470])),
        sale_border_colour)


if __name__ == "__main__":
    main()
