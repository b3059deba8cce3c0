#!/usr/bin/env bash
# Builds and starts Tillvane Network. When the settings name no database server,
# a local MariaDB server of the program's own is started (its data under the
# user's data folder) and its parameters are written into the settings.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TILLVANE_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILLVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

settings="${XDG_CONFIG_HOME:-$HOME/.config}/Orbelin/TillvaneNetwork.conf"
server_dir="${XDG_DATA_HOME:-$HOME/.local/share}/Orbelin/TillvaneNetwork/mariadb"
local_port=33306

# The local server's InnoDB buffer pool holds a shop's data (a million stock
# batches and their sales take some hundred megabytes): a quarter of the
# memory, at least 256 MB and at most 1 GB.
buffer_pool_mb() {
    local total_mb
    total_mb=$(awk '/^MemTotal:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || echo 0)
    local quarter=$((total_mb / 4))
    [ "$quarter" -lt 256 ] && quarter=256
    [ "$quarter" -gt 1024 ] && quarter=1024
    echo "${quarter}M"
}

setting() {
    [ -f "$settings" ] && sed -n "s/^$1=//p" "$settings" | head -n 1
}

# Adds a key to the [General] section (the settings store's root level) unless present.
add_setting() {
    local key=$1 value=$2
    [ -n "$(setting "$key")" ] && return 0
    mkdir -p "$(dirname "$settings")"
    if [ -f "$settings" ] && grep -q '^\[General\]' "$settings"; then
        sed -i "/^\[General\]/a $key=$value" "$settings"
    else
        install -m 600 /dev/null "$settings.new"
        { printf '[General]\n%s=%s\n' "$key" "$value"; [ -f "$settings" ] && cat "$settings"; } >"$settings.new"
        mv "$settings.new" "$settings"
    fi
    # The settings hold the server's password.
    chmod 600 "$settings"
}

if [ -z "$(setting DB_SERVER)" ] || [ -d "$server_dir" ]; then
    mkdir -p "$server_dir"
    [ -f "$server_dir/password" ] || (umask 077; head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n' >"$server_dir/password")
    password=$(cat "$server_dir/password")
    if [ -z "$(setting DB_SERVER)" ] || [ "$(setting DB_PORT)" = "$local_port" ]; then
        if ! "$root/scripts/dbserver.sh" start "$server_dir" "$local_port" "$password" "$(buffer_pool_mb)" >/dev/null; then
            echo "Tillvane Network's own MariaDB server could not be set up (see above); the program was not started." >&2
            exit 1
        fi
        echo "Tillvane Network's own MariaDB server runs on 127.0.0.1:$local_port with its data in $server_dir." >&2
        echo "It keeps running after the program ends; stop it with: bash \"$root/scripts/dbserver.sh\" stop \"$server_dir\"" >&2
        add_setting DB_SERVER 127.0.0.1
        add_setting DB_PORT "$local_port"
        add_setting DB_USER root
        add_setting DB_PASSWORD "$password"
    fi
fi

exec "$build/bin/TillvaneNetwork" "$@"
