#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs to build, run and test; only
# the missing ones, so a second run does nothing.
set -euo pipefail

packages=(
    cmake ninja-build g++ mold pkg-config
    qtbase5-dev qtbase5-dev-tools libqt5sql5-mysql libqt5sql5-sqlite libqt5serialport5-dev qtscript5-dev
    libqt5x11extras5-dev libxcb1-dev libxcb-xinput-dev
    qttools5-dev qttools5-dev-tools libzint-dev
    mariadb-server mariadb-client libmariadb-dev libsodium-dev galera-4 rsync haproxy ccache
    python3 poppler-utils faketime socat zbar-tools dmtx-utils xvfb xauth xdotool openbox fonts-dejavu-core fonts-noto-core fonts-noto-cjk
    qttranslations5-l10n
    dpkg-dev lintian desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
