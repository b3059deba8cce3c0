#!/usr/bin/env bash
# A private MariaDB server with its own data folder on a loopback port.
#   dbserver.sh start DIR PORT PASSWORD [BUFFER_POOL]
#                                         starts it (creating DIR on first use) and
#                                         prints its parameters as shell variables;
#                                         the InnoDB buffer pool defaults to 64M
#   dbserver.sh install DIR               creates DIR/data with the system tables
#                                         unless it holds them (what start does first)
#   dbserver.sh stop DIR                  stops it
# Works as root and as an ordinary user.
set -euo pipefail

PATH="$PATH:/usr/sbin:/sbin"
usage="usage: dbserver.sh start DIR PORT PASSWORD [BUFFER_POOL] | install DIR | stop DIR"
command=${1:?$usage}
dir=${2:?data folder missing}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
socket="$dir/mysqld.sock"
pidfile="$dir/mysqld.pid"

client() {
    mariadb --no-defaults --socket="$socket" -uroot "$@"
}

# The system tables are made in a folder of their own that takes the data
# folder's name only once complete: a failed install leaves no half-made data
# folder for a server to start on, and the next try starts from an empty one.
install_data() {
    [ -d "$dir/data/mysql" ] && return 0
    rm -rf "$dir/data" "$dir/data.new"
    if ! mariadb-install-db --no-defaults --datadir="$dir/data.new" --auth-root-authentication-method=normal \
        --skip-test-db >"$dir/install.log" 2>&1; then
        rm -rf "$dir/data.new"
        echo "dbserver: the server's system tables could not be made in $dir/data; see $dir/install.log" >&2
        exit 1
    fi
    mv "$dir/data.new" "$dir/data"
}

case "$command" in
start)
    port=${3:?port missing}
    password=${4:?password missing}
    buffer_pool=${5:-64M}
    install_data
    user_option=()
    [ "$(id -u)" -eq 0 ] && user_option=(--user=root)
    if ! { [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; }; then
        mariadbd --no-defaults --datadir="$dir/data" --socket="$socket" --pid-file="$pidfile" \
            --port="$port" --bind-address=127.0.0.1 --skip-log-bin --innodb-buffer-pool-size="$buffer_pool" \
            --max-connections=500 "${user_option[@]}" >"$dir/server.log" 2>&1 &
    fi
    for _ in $(seq 1 150); do
        if client -p"$password" -e 'SELECT 1' >/dev/null 2>&1; then
            break
        fi
        if client -e "ALTER USER 'root'@'localhost' IDENTIFIED BY '$password'" >/dev/null 2>&1; then
            break
        fi
        sleep 0.2
    done
    if ! client -p"$password" -e 'SELECT 1' >/dev/null 2>&1; then
        echo "dbserver: the server in $dir did not start; see $dir/server.log" >&2
        exit 1
    fi
    echo "TILLVANE_TEST_DB_HOST=127.0.0.1"
    echo "TILLVANE_TEST_DB_PORT=$port"
    echo "TILLVANE_TEST_DB_USER=root"
    echo "TILLVANE_TEST_DB_PASSWORD=$password"
    ;;
install)
    install_data
    ;;
stop)
    if [ -f "$pidfile" ]; then
        pid=$(cat "$pidfile")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    ;;
*)
    echo "$usage" >&2
    exit 2
    ;;
esac
