#!/usr/bin/env bash
# Renders the program's images from the Tango icon theme (Debian package
# tango-icon-theme, public domain) and the drawings in this folder.
# Needs: tango-icon-theme, librsvg2-bin, and imagemagick for the one JPEG.
# See ../../IMAGES.md.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=$(dirname "$here")
tango=/usr/share/icons/Tango/scalable
size=128

render() { # svg-file png-file [width height]
    rsvg-convert -w "${3:-$size}" -h "${4:-$size}" -o "$2" "$1"
}

# An icon with a badge in its lower right corner.
badged() { # svg-file badge-svg-file png-file [size]
    local tmp
    tmp=$(mktemp --suffix=.svg)
    cat >"$tmp" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="48" height="48">
  <image width="44" height="44" xlink:href="data:image/svg+xml;base64,$(base64 -w0 "$1")"/>
  <image x="22" y="22" width="26" height="26" xlink:href="data:image/svg+xml;base64,$(base64 -w0 "$2")"/>
</svg>
SVG
    render "$tmp" "$3" "${4:-}" "${4:-}"
    rm -f "$tmp"
}

# A Tango icon with another Tango icon as badge.
with_badge() { # tango-icon tango-badge png-file
    badged "$tango/$1.svg" "$tango/$2.svg" "$3"
}

# A Tango icon with a green plus.
with_plus() { # tango-icon png-file
    with_badge "$1" actions/list-add "$2"
}

while read -r name icon; do
    render "$tango/$icon.svg" "$out/$name"
done <<'LIST'
login2.png actions/system-lock-screen
logout.png actions/system-log-out
home.png actions/go-home
users.png apps/system-users
roles.png mimetypes/application-certificate
products.png mimetypes/package-x-generic
sales.png apps/utilities-system-monitor
inventory.png mimetypes/x-office-spreadsheet
import.png actions/document-open
export.png actions/document-save-as
expenses.png apps/accessories-calculator
reports.png mimetypes/x-office-presentation
categories.png places/folder
vendor.png places/network-workgroup
customers.png mimetypes/x-office-address-book
Settings.png categories/preferences-system
backup.png devices/media-floppy
database-icon.png devices/drive-harddisk
mysql_server.png places/network-server
support.png apps/help-browser
user_manual.png mimetypes/x-office-document
video_tutorial.png mimetypes/video-x-generic
LIST

with_plus mimetypes/package-x-generic "$out/add_product.png"
with_plus mimetypes/x-office-document "$out/purchase_order.png"
with_plus mimetypes/x-office-spreadsheet "$out/AddEditInventory.png"
with_plus apps/accessories-calculator "$out/add_expense.png"
with_badge actions/system-lock-screen apps/help-browser "$out/forgot-password.png"

render "$tango/actions/system-search.svg" "$out/search.png" 16 16

render "$here/till.svg" "$out/Terminal.png"
render "$here/cart.svg" "$out/purchase.png"
render "$here/barcode.svg" "$out/barcode_generator.png"
mkdir -p "$out/logos"
render "$here/logo.svg" "$out/logos/network_300.png" 300 300
render "$here/welcome.svg" "$out/welcom.png" 660 581

# Close action of the print preview's tool bar (24 px, drawn at twice that).
render "$tango/actions/process-stop.svg" "$out/close.png" 48 48

# Sale screen: page buttons with small icons, the others with 40 px icons;
# both drawn at twice their size.
pos="$out/pos"
mkdir -p "$pos"
render "$tango/actions/go-previous.svg" "$pos/Previous.png" 32 32
render "$tango/actions/go-next.svg" "$pos/Next-icon.png" 32 32
while read -r name icon; do
    render "$tango/$icon.svg" "$pos/$name" 80 80
done <<'LIST'
close-hi.png actions/process-stop
new_transaction.png actions/document-new
print.png actions/document-print
return.png actions/edit-undo
search.png actions/system-search
short_cut_keys.png apps/help-browser
number_pad.png devices/input-keyboard
calculator.png apps/accessories-calculator
LIST
render "$here/more.svg" "$pos/more.png" 80 80
render "$here/pdf.svg" "$pos/PDF.png" 80 80
render "$here/cash.svg" "$pos/pa_icon.png" 80 80
badged "$here/cash.svg" "$tango/actions/document-save.svg" "$pos/payment_icon.png" 80
badged "$here/cash.svg" "$tango/actions/appointment-new.svg" "$pos/pay_later.png" 80

# Settings dialog's page list: 32 px icons drawn at twice their size.
settings="$out/settings"
mkdir -p "$settings"
while read -r name icon; do
    render "$tango/$icon.svg" "$settings/$name" 64 64
done <<'LIST'
general.png categories/preferences-system
company.png places/network-workgroup
currency.png apps/preferences-desktop-locale
tax.png apps/accessories-calculator
printer.png devices/printer
receipt_printer.png actions/document-print
pole.png devices/video-display
security.png actions/system-lock-screen
logo.png mimetypes/image-x-generic
mysqlserver.png places/network-server
LIST
render "$here/till.svg" "$settings/pos.png" 64 64

render "$here/sample_logo.svg" "$out/logos/sample_logo.png" 300 150

# JPEG has no transparency: the drawing is opaque, flattening only drops the alpha.
tmp=$(mktemp --suffix=.png)
render "$here/no_image.svg" "$tmp" 300 300
convert "$tmp" -background white -flatten -strip -quality 88 "$out/NoImageAvailable.jpg"
rm -f "$tmp"

# The program's icon in the desktop's menus (the package's hicolor sizes).
icons="$out/../../packaging/icons"
mkdir -p "$icons"
for px in 48 64 128 256; do
    render "$here/logo.svg" "$icons/$px.png" "$px" "$px"
done
