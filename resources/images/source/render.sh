#!/usr/bin/env bash
# Renders the program's images from the Tango icon theme (Debian package
# tango-icon-theme, public domain) and the drawings in this folder.
# Needs: tango-icon-theme, librsvg2-bin. See ../../IMAGES.md.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=$(dirname "$here")
tango=/usr/share/icons/Tango/scalable
size=128

render() { # svg-file png-file [width height]
    rsvg-convert -w "${3:-$size}" -h "${4:-$size}" -o "$2" "$1"
}

# A Tango icon with another Tango icon as badge in its lower right corner.
with_badge() { # tango-icon tango-badge png-file
    local tmp
    tmp=$(mktemp --suffix=.svg)
    cat >"$tmp" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="48" height="48">
  <image width="44" height="44" xlink:href="data:image/svg+xml;base64,$(base64 -w0 "$tango/$1.svg")"/>
  <image x="22" y="22" width="26" height="26" xlink:href="data:image/svg+xml;base64,$(base64 -w0 "$tango/$2.svg")"/>
</svg>
SVG
    render "$tmp" "$3"
    rm -f "$tmp"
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
