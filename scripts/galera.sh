#!/usr/bin/env bash
# A three-node MariaDB Galera cluster on loopback with HAProxy in front, each node
# with its own data folder under DIR; the nodes copy the first one by rsync, or by
# mariabackup when GALERA_SST_METHOD=mariabackup (Debian package mariadb-backup).
#   galera.sh start DIR [PASSWORD] [FIRST_PORT]
#       starts a new, empty cluster in DIR and prints its parameters as shell
#       variables (it refuses a DIR that holds a cluster's data, and wipes nothing): the nodes' and the proxy's ports, and TILLVANE_TEST_DB_*
#       naming the first node. A caller names any port in the environment:
#       GALERA_NODE<n>_PORT (client), GALERA_NODE<n>_GROUP_PORT,
#       GALERA_NODE<n>_IST_PORT, GALERA_NODE<n>_SST_PORT (n = 1 to 3) and
#       GALERA_PROXY_PORT; FIRST_PORT names the 13 as FIRST_PORT and the 12 after
#       it. Every port not named is a free one the script picks.
#   galera.sh restart DIR NODE
#       starts a node that stopped or was killed (stopping it first if it runs) at
#       the position its data folder holds, recovered with --wsrep-recover, so that
#       it takes only the writes it missed from a peer's cache (an incremental
#       transfer) instead of a whole copy; it waits until the node is synced. It
#       refuses when no other node runs: the cluster then comes back by recover.
#   galera.sh recover DIR
#       brings back a cluster none of whose nodes runs (a power cut, or stop): it
#       recovers each node's position; when every node kept the cluster's last view
#       (they all died at once) it starts them together, and otherwise, or when they
#       do not form the cluster within GALERA_TOGETHER_SECONDS (60), the node with
#       the highest position starts the cluster and the others join it. Then the
#       proxy, and it prints the parameters as start does.
#   galera.sh stop DIR [NODE]
#       stops the proxy and every node; a pid file whose process is not this
#       folder's node or proxy (a stale file of a crashed node) is only removed.
#       With NODE, stops that node alone, as a service manager stops it (it
#       leaves the cluster first), for maintenance; the proxy stops sending
#       connections to it, and restart brings it back.
# GALERA_RELAYED_GROUP=1 in start's environment puts every link between nodes
# behind relays that the caller runs (to try the cluster over a slow network on
# one machine): node n listens for its peers on 127.0.1.n and they reach it at
# 127.0.2.n, on the same group port, where the caller's relay forwards to it.
# Galera learns its peers' addresses from the connections, so the relay must
# connect from 127.0.2.m what comes from node m (127.0.1.m). restart and
# recover keep it.
# As root the nodes run as the user mysql, so that the rsync daemon of a state
# transfer, which would otherwise drop to nobody, can write their folders: DIR's
# parent folders must let mysql pass.
set -euo pipefail

PATH="$PATH:/usr/sbin:/sbin"
usage="usage: galera.sh start DIR [PASSWORD] [FIRST_PORT] | restart DIR NODE | recover DIR | stop DIR [NODE]"
command=${1:?$usage}
dir=${2:?$usage}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
provider=/usr/lib/galera/libgalera_smm.so
declare -A node_pids
nodes=(1 2 3)
# Per node: client port, group port, incremental transfer port, state transfer port.
port_kinds=(PORT GROUP_PORT IST_PORT SST_PORT)
declare -A ports
# What a restart needs of the start: the ports, the password and the group links.
parameters="$dir/cluster.env"
user_option=()
sst_user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    user_option=(--user=mysql)
    sst_user=mysql
fi
relayed_group=${GALERA_RELAYED_GROUP:-0}
sst_method=${GALERA_SST_METHOD:-rsync}
case "$sst_method" in
rsync) ;;
mariabackup)
    command -v mariabackup >/dev/null \
        || { echo "galera: GALERA_SST_METHOD=mariabackup needs the package mariadb-backup" >&2; exit 1; } ;;
*) echo "galera: GALERA_SST_METHOD is rsync or mariabackup, not $sst_method" >&2; exit 2 ;;
esac

port_taken() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# A port that nothing listens on and that this cluster does not use yet, below
# the range the system takes its outgoing connections' ports from: a node or the
# proxy started again on its port would otherwise find it taken by a client.
free_port() {
    local below=32768
    read -r below _ </proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || true
    [ "$below" -gt 21000 ] || below=32768
    for _ in $(seq 1 200); do
        local candidate=$((20000 + RANDOM % (below - 20000)))
        case " ${ports[*]} " in *" $candidate "*) continue ;; esac
        port_taken "$candidate" || { echo "$candidate"; return 0; }
    done
    echo "galera: no free port found" >&2
    return 1
}

# Each port as the caller named it (FIRST_PORT, or its variable), else a free one.
choose_ports() { # choose_ports [FIRST_PORT]
    local offset=0 name
    for node in "${nodes[@]}"; do
        for kind in "${port_kinds[@]}"; do
            name="GALERA_NODE${node}_$kind"
            ports[$name]=${!name:-${1:+$(($1 + offset))}}
            offset=$((offset + 1))
        done
    done
    ports[GALERA_PROXY_PORT]=${GALERA_PROXY_PORT:-${1:+$(($1 + offset))}}
    for name in "${!ports[@]}"; do
        [ -n "${ports[$name]}" ] || ports[$name]=$(free_port)
    done
}

port() { # port NODE KIND(0 client, 1 group, 2 incremental, 3 state transfer)
    echo "${ports[GALERA_NODE${1}_${port_kinds[$2]}]}"
}

client() { # client NODE ARGS...
    local node=$1
    shift
    mariadb --no-defaults --socket="$dir/node$node/mysqld.sock" -uroot "$@"
}

wait_for() { # wait_for SECONDS COMMAND...
    local tries=$(($1 * 5))
    shift
    for _ in $(seq 1 "$tries"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}

status_of() { # status_of NODE VARIABLE
    client "$1" -p"$password" -N -e "SHOW STATUS LIKE '$2'" | cut -f2
}

synced() { # synced NODE
    [ "$(status_of "$1" wsrep_local_state_comment)" = Synced ]
}

cluster_size_is() { # cluster_size_is NODE SIZE
    [ "$(status_of "$1" wsrep_cluster_size)" = "$2" ] && synced "$1"
}

# Where the node listens for its peers, and where they reach it.
group_host() { # group_host NODE
    if [ "$relayed_group" = 1 ]; then echo "127.0.1.$1"; else echo 127.0.0.1; fi
}
peer_host() { # peer_host NODE
    if [ "$relayed_group" = 1 ]; then echo "127.0.2.$1"; else echo 127.0.0.1; fi
}

# The node's server options, into the array options, and the folders and file they name.
node_options() { # node_options NODE
    local node=$1 folder="$dir/node$1"
    # The caller's TMPDIR may be closed to the nodes' user.
    mkdir -p "$folder/tmp"
    [ ${#user_option[@]} -eq 0 ] || chown mysql:mysql "$folder/tmp"
    # A file of the node's own keeps the state transfer's scripts, and the
    # mariabackup they run, from the machine's server configuration (which sends
    # their errors to a syslog that may not run): they log into the data folder,
    # and keep no archive of earlier logs outside it.
    # mariabackup, handed the server's command line, refuses the buffer pool's size there.
    printf '[mysqld]\ninnodb-buffer-pool-size=32M\n[sst]\nsst-syslog=-1\nsst-log-archive=0\n' >"$folder/my.cnf"
    local members=()
    for other in "${nodes[@]}"; do
        members+=("$(peer_host "$other"):$(port "$other" 1)")
    done
    local address
    address=$(IFS=,; echo "${members[*]}")
    options=(--defaults-file="$folder/my.cnf" "${user_option[@]}" --datadir="$folder/data" --tmpdir="$folder/tmp"
        --socket="$folder/mysqld.sock"
        --pid-file="$folder/mysqld.pid" --port="$(port "$node" 0)" --bind-address=127.0.0.1
        --max-connections=500
        --wsrep-on=ON --wsrep-provider="$provider" --wsrep-cluster-name=tillvane
        --wsrep-cluster-address="gcomm://$address"
        --wsrep-provider-options="gmcast.listen_addr=tcp://$(group_host "$node"):$(port "$node" 1);ist.recv_addr=127.0.0.1:$(port "$node" 2);gcache.size=32M;evs.suspect_timeout=PT3S;evs.inactive_timeout=PT5S;evs.keepalive_period=PT0.5S;evs.inactive_check_period=PT0.5S"
        --wsrep-sst-receive-address="127.0.0.1:$(port "$node" 3)" --wsrep-node-address=127.0.0.1
        --wsrep-node-incoming-address="127.0.0.1:$(port "$node" 0)" --wsrep-node-name="node$node"
        --wsrep-sst-method="$sst_method" --wsrep-sst-auth="$sst_user:"
        --binlog-format=ROW --default-storage-engine=InnoDB --innodb-autoinc-lock-mode=2)
}

start_node() { # start_node NODE [OPTION...]
    local node=$1 folder="$dir/node$1"
    shift
    node_options "$node"
    TMPDIR="$folder/tmp" mariadbd "${options[@]}" "$@" >>"$folder/server.log" 2>&1 &
    node_pids[$node]=$!
}

# The cluster position (UUID:SEQNO) up to which the stopped node's data folder
# holds the cluster's writes; empty when it holds none.
recover_position() { # recover_position NODE
    local folder="$dir/node$1" position
    node_options "$1"
    TMPDIR="$folder/tmp" mariadbd "${options[@]}" --wsrep-recover >"$folder/recover.log" 2>&1 || true
    position=$(sed -n 's/.*WSREP: Recovered position: *//p' "$folder/recover.log" | tail -n1)
    if [ -z "$position" ]; then
        echo "galera: node $1's position could not be recovered; see $folder/recover.log" >&2
        return 1
    fi
    case "$position" in *:-1) ;; *) echo "$position" ;; esac
}

# Waits like wait_for, but gives up at once when the node has died.
wait_for_node() { # wait_for_node NODE SECONDS COMMAND...
    local node=$1 tries=$(($2 * 5))
    shift 2
    for _ in $(seq 1 "$tries"); do
        "$@" >/dev/null 2>&1 && return 0
        kill -0 "${node_pids[$node]}" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

write_proxy_config() {
    {
        echo "global"
        echo "    maxconn 2000"
        # The admin socket drains a node before a planned stop (docs/cluster.md).
        echo "    stats socket $dir/haproxy.sock mode 600 level admin"
        echo "defaults"
        echo "    mode tcp"
        echo "    timeout connect 2s"
        echo "    timeout client 8h"
        echo "    timeout server 8h"
        echo "listen mariadb"
        echo "    bind 127.0.0.1:$proxy_port"
        echo "    balance leastconn"
        echo "    option mysql-check user haproxy post-41"
        echo "    option redispatch"
        echo "    retries 3"
        echo "    default-server inter 500ms fall 2 rise 2 on-marked-down shutdown-sessions"
        for node in "${nodes[@]}"; do
            echo "    server node$node 127.0.0.1:$(port "$node" 0) check"
        done
    } >"$dir/haproxy.cfg"
}

# True when PID runs PROGRAM with WORD among its arguments.
process_is() { # process_is PID PROGRAM WORD
    local arguments
    arguments=$(tr '\0' '\n' 2>/dev/null <"/proc/$1/cmdline") || return 1
    [ "$(basename "$(head -n1 <<<"$arguments")")" = "$2" ] && grep -qxF -- "$3" <<<"$arguments"
}

# Asks the process to end, and kills it when it has not after SECONDS (15).
stop_pid_file() { # stop_pid_file FILE PROGRAM WORD [SECONDS]
    [ -f "$1" ] || return 0
    local pid
    pid=$(cat "$1")
    if ! process_is "$pid" "$2" "$3"; then
        rm -f "$1"
        return 0
    fi
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 $((${4:-15} * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -9 "$pid" 2>/dev/null; then
        echo "galera: $2 ($pid) had not ended ${4:-15} s after it was asked to, and was killed" >&2
    fi
    rm -f "$1"
}

stop_node() { # stop_node NODE [SECONDS]
    stop_pid_file "$dir/node$1/mysqld.pid" mariadbd "--datadir=$dir/node$1/data" "${2:-15}"
}

node_argument() { # node_argument NODE: NODE when it names a node, else the usage
    case " ${nodes[*]} " in *" ${1:-} "*) echo "$1" ;; *) echo "$usage" >&2; return 2 ;; esac
}

node_runs() { # node_runs NODE
    [ -f "$dir/node$1/mysqld.pid" ] && process_is "$(cat "$dir/node$1/mysqld.pid")" mariadbd "--datadir=$dir/node$1/data"
}

stop_all() {
    stop_pid_file "$dir/haproxy.pid" haproxy "$dir/haproxy.cfg"
    # One at a time: the last node down, node 1, keeps the newest state and may
    # start the cluster again (recover).
    for node in 3 2 1; do
        stop_node "$node"
    done
}

# Whether DIR holds a cluster's data: a node's data folder that is not empty.
holds_data() {
    for node in "${nodes[@]}"; do
        [ -z "$(ls -A "$dir/node$node/data" 2>/dev/null)" ] || return 0
    done
    return 1
}

start_proxy() {
    if [ -f "$dir/haproxy.pid" ] && process_is "$(cat "$dir/haproxy.pid")" haproxy "$dir/haproxy.cfg"; then
        return 0
    fi
    if ! haproxy -f "$dir/haproxy.cfg" -D -p "$dir/haproxy.pid" >"$dir/haproxy.log" 2>&1; then
        echo "galera: the proxy did not start: $(tail -n 5 "$dir/haproxy.log")" >&2
        exit 1
    fi
    if ! wait_for 10 mariadb --no-defaults -h127.0.0.1 -P"$proxy_port" -uroot -p"$password" -e 'SELECT 1'; then
        echo "galera: the proxy does not answer; see $dir/haproxy.log" >&2
        exit 1
    fi
}

print_parameters() {
    for node in "${nodes[@]}"; do
        echo "GALERA_NODE${node}_PORT=$(port "$node" 0)"
    done
    echo "GALERA_PROXY_PORT=$proxy_port"
    echo "TILLVANE_TEST_DB_HOST=127.0.0.1"
    echo "TILLVANE_TEST_DB_PORT=$(port 1 0)"
    echo "TILLVANE_TEST_DB_USER=root"
    echo "TILLVANE_TEST_DB_PASSWORD=$password"
}

load_parameters() {
    [ -f "$parameters" ] || { echo "galera: no cluster was started in $dir" >&2; exit 1; }
    # As the script's own variables, not the function's.
    eval "$(sed 's/^declare /declare -g /' "$parameters")"
    proxy_port=${ports[GALERA_PROXY_PORT]}
}

# Starts the node at its recovered position (a whole copy when it has none).
start_at() { # start_at NODE POSITION [OPTION...]
    local node=$1 position=$2
    shift 2
    if [ -n "$position" ]; then
        start_node "$node" --wsrep-start-position="$position" "$@"
    else
        echo "galera: node $node holds no position to go on from; it takes a whole copy" >&2
        start_node "$node" "$@"
    fi
}

# All nodes at once, each at its position: nodes that died together form their
# last view again (pc.recovery) and go on from where the cluster stopped.
start_together() {
    for node in "${nodes[@]}"; do
        start_at "$node" "${positions[$node]}"
    done
    for node in "${nodes[@]}"; do
        wait_for_node "$node" "${GALERA_TOGETHER_SECONDS:-60}" cluster_size_is "$node" "${#nodes[@]}" || return 1
    done
}

# The node whose position is the highest starts a new view of the cluster, and
# the others join it, each taking the writes it lacks.
start_from_highest() {
    local first="" uuid="" seqno=-1
    for node in "${nodes[@]}"; do
        local position=${positions[$node]}
        [ -n "$position" ] || continue
        if [ -n "$uuid" ] && [ "${position%:*}" != "$uuid" ]; then
            echo "galera: the nodes hold different clusters' histories (${positions[*]}); nothing was started" >&2
            exit 1
        fi
        uuid=${position%:*}
        if [ "${position##*:}" -gt "$seqno" ]; then
            first=$node
            seqno=${position##*:}
        fi
    done
    if [ -z "$first" ]; then
        echo "galera: no node holds a position to go on from; nothing was started" >&2
        exit 1
    fi
    echo "galera: node $first, at the highest position $uuid:$seqno, starts the cluster" >&2
    # Galera lets only a node marked safe start the cluster: the one chosen here.
    sed -i 's/^safe_to_bootstrap:.*/safe_to_bootstrap: 1/' "$dir/node$first/data/grastate.dat"
    start_at "$first" "${positions[$first]}" --wsrep-new-cluster
    if ! wait_for_node "$first" 120 synced "$first"; then
        echo "galera: node $first did not start the cluster; see $dir/node$first/server.log" >&2
        exit 1
    fi
    for node in "${nodes[@]}"; do
        [ "$node" = "$first" ] || start_at "$node" "${positions[$node]}"
    done
    for node in "${nodes[@]}"; do
        if ! wait_for_node "$node" 600 cluster_size_is "$node" "${#nodes[@]}"; then
            echo "galera: node $node did not join; see $dir/node$node/server.log" >&2
            exit 1
        fi
    done
}

case "$command" in
start)
    if holds_data; then
        {
            echo "galera: $dir holds a cluster's data, which a new cluster would replace; nothing was done."
            echo "A cluster whose nodes all stopped (a power cut) comes back with: galera.sh recover $dir"
            echo "To start a new, empty cluster there, first delete the folder, and every database in it: rm -rf $dir"
        } >&2
        exit 1
    fi
    password=${3:-tillvane-$RANDOM$RANDOM}
    choose_ports "${4:-}"
    proxy_port=${ports[GALERA_PROXY_PORT]}
    stop_all
    for node in "${nodes[@]}"; do
        rm -rf "$dir/node$node"
        mkdir -p "$dir/node$node/data"
    done
    "$(dirname "${BASH_SOURCE[0]}")/dbserver.sh" install "$dir/node1"
    [ ${#user_option[@]} -eq 0 ] || chown -R mysql:mysql "$dir"
    (
        umask 077
        declare -p ports password relayed_group >"$parameters"
    )
    start_node 1 --wsrep-new-cluster
    if ! wait_for_node 1 30 client 1 -e "ALTER USER 'root'@'localhost' IDENTIFIED BY '$password'"; then
        echo "galera: the first node did not start; see $dir/node1/server.log" >&2
        exit 1
    fi
    # The proxy's health check logs in as a user without rights or password; a
    # donor's mariabackup logs in as the nodes' own system user, by the socket.
    client 1 -p"$password" -e "CREATE USER IF NOT EXISTS 'haproxy'@'127.0.0.1';
        CREATE USER IF NOT EXISTS '$sst_user'@'localhost' IDENTIFIED VIA unix_socket;
        GRANT RELOAD, PROCESS, LOCK TABLES, BINLOG MONITOR ON *.* TO '$sst_user'@'localhost'"
    # One joiner at a time: each takes a donor's whole state.
    for node in 2 3; do
        start_node "$node"
        if ! wait_for_node "$node" 90 cluster_size_is "$node" "$node"; then
            echo "galera: node $node did not join; see $dir/node$node/server.log" >&2
            exit 1
        fi
    done
    write_proxy_config
    start_proxy
    print_parameters
    ;;
restart)
    node=$(node_argument "${3:-}") || exit 2
    load_parameters
    peers=0
    for other in "${nodes[@]}"; do
        [ "$other" = "$node" ] || ! node_runs "$other" || peers=$((peers + 1))
    done
    if [ "$peers" -eq 0 ]; then
        echo "galera: no other node runs, so node $node has no cluster to rejoin; bring the cluster back with: galera.sh recover $dir" >&2
        exit 1
    fi
    stop_node "$node"
    position=$(recover_position "$node") || exit 1
    start_at "$node" "$position"
    if ! wait_for_node "$node" 600 synced "$node"; then
        echo "galera: node $node did not rejoin; see $dir/node$node/server.log" >&2
        exit 1
    fi
    ;;
recover)
    load_parameters
    for node in "${nodes[@]}"; do
        if node_runs "$node"; then
            echo "galera: node $node runs, so the cluster is not down; a stopped node comes back with: galera.sh restart $dir NODE" >&2
            exit 1
        fi
    done
    stop_all
    declare -A positions
    saved_views=0
    for node in "${nodes[@]}"; do
        positions[$node]=$(recover_position "$node") || exit 1
        echo "galera: node $node's recovered position: ${positions[$node]:-none}" >&2
        [ ! -f "$dir/node$node/data/gvwstate.dat" ] || saved_views=$((saved_views + 1))
    done
    if [ "$saved_views" -lt "${#nodes[@]}" ] || ! start_together; then
        [ "$saved_views" -lt "${#nodes[@]}" ] || echo "galera: the nodes did not form the cluster together" >&2
        for node in "${nodes[@]}"; do
            stop_node "$node"
        done
        start_from_highest
    fi
    start_proxy
    print_parameters
    ;;
stop)
    if [ $# -lt 3 ]; then
        stop_all
        exit 0
    fi
    node=$(node_argument "$3") || exit 2
    if ! node_runs "$node"; then
        echo "galera: node $node does not run" >&2
        exit 0
    fi
    # A clean stop lets the node leave the cluster and end its writes; on a busy
    # machine that takes longer than the whole cluster's stop allows.
    stop_node "$node" 120
    ;;
*)
    echo "$usage" >&2
    exit 2
    ;;
esac
