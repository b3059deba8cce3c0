#!/usr/bin/env bash
# A private MariaDB server with its own data folder on a loopback port.
#   dbserver.sh start DIR PORT PASSWORD [BUFFER_POOL]
#                                         starts it (creating DIR on first use) and
#                                         prints its parameters as shell variables;
#                                         the InnoDB buffer pool defaults to 64M
#   dbserver.sh stop DIR                  stops it
# Works as root and as an ordinary user.
set -euo pipefail

PATH="$PATH:/usr/sbin:/sbin"
command=${1:?usage: dbserver.sh start DIR PORT PASSWORD [BUFFER_POOL] | stop DIR}
dir=${2:?data folder missing}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
socket="$dir/mysqld.sock"
pidfile="$dir/mysqld.pid"

client() {
    mariadb --no-defaults --socket="$socket" -uroot "$@"
}

case "$command" in
start)
    port=${3:?port missing}
    password=${4:?password missing}
    buffer_pool=${5:-64M}
    if [ ! -d "$dir/data/mysql" ]; then
        mariadb-install-db --no-defaults --datadir="$dir/data" --auth-root-authentication-method=normal \
            --skip-test-db >"$dir/install.log" 2>&1
    fi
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
    echo "usage: dbserver.sh start DIR PORT PASSWORD [BUFFER_POOL] | stop DIR" >&2
    exit 2
    ;;
esac
