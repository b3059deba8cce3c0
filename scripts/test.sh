#!/usr/bin/env bash
# Builds the program and its tests and runs the whole suite against a private,
# throw-away MariaDB server. Exits with the suite's result.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TILLVANE_TEST_BUILD_DIR:-$root/build-tests}
jobs=${TILLVANE_JOBS:-$(nproc)}

"$root/scripts/install-deps.sh"

# The compiler cache serves any clone: paths are taken relative to the clone, and
# the precompiled headers' time stamps do not count.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# A cluster node certifies every commit with the other nodes: its tests take longer.
timeout=300
[ "${TILLVANE_TEST_GALERA:-0}" != 1 ] || timeout=600

# Line tables only: enough for a failing test's backtrace, and far less for the
# compiler to write and the linker to read than full debug information.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DTILLVANE_BUILD_TESTS=ON -DTILLVANE_TEST_TIMEOUT="$timeout" >/dev/null
cmake --build "$build" -j "$jobs"

# TILLVANE_TEST_DAY="2028-02-29 12:00:00" runs the server and the suite with the
# clock moved to that moment (libfaketime; the clock then goes on from there), to
# show that no test depends on the day it runs. The monotonic clock is left alone
# (timers and thread waits keep working).
moved() { "$@"; }
if [ -n "${TILLVANE_TEST_DAY:-}" ]; then
    moved() {
        LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 FAKETIME="@$TILLVANE_TEST_DAY" \
            FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_FORCE_MONOTONIC_FIX=0 "$@"
    }
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tillvane-tests-XXXXXX")
cleanup() {
    "$root/scripts/dbserver.sh" stop "$scratch/db" || true
    [ ! -d "$scratch/galera" ] || "$root/scripts/galera.sh" stop "$scratch/galera" || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A port of its own, so a server already running on the machine is left alone;
# another try on another port when that one is taken. With TILLVANE_TEST_GALERA=1
# the suite runs against the first node of a three-node Galera cluster instead
# (scripts/galera.sh), with the cluster's defaults: ids stepped by the cluster
# size, write conflicts between nodes reported at commit.
password="tillvane-$RANDOM$RANDOM"
if [ "${TILLVANE_TEST_GALERA:-0}" = 1 ]; then
    # The nodes run as mysql, who must reach their folder.
    chmod 711 "$scratch"
    parameters=$("$root/scripts/galera.sh" start "$scratch/galera" "$password")
else
    for attempt in 1 2 3; do
        port=$((20000 + RANDOM % 20000))
        if parameters=$(moved "$root/scripts/dbserver.sh" start "$scratch/db" "$port" "$password"); then
            break
        fi
        "$root/scripts/dbserver.sh" stop "$scratch/db" || true
        [ "$attempt" -lt 3 ] || { echo "test.sh: the private database server did not start" >&2; exit 1; }
    done
fi
eval "$parameters"
export TILLVANE_TEST_DB_HOST TILLVANE_TEST_DB_PORT TILLVANE_TEST_DB_USER TILLVANE_TEST_DB_PASSWORD

mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/tmp" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp"
export QT_QPA_PLATFORM=offscreen

# What failed is printed last, so that a log cut before its end still names it.
# Two tests for each job at rest: most of them wait most of their run
# (tests/CMakeLists.txt). A test starts only while the machine's load stays below
# the number of jobs (ctest's --test-load), so that on a machine doing other work
# the tests run on the cores it leaves free instead of each getting a slice of
# every core and running past its time limit. ctest alone would start none while
# the others' load stays that high: ctest-loadfloor.c keeps two running whatever
# the load. TILLVANE_TEST_LOAD and TILLVANE_TEST_FLOOR set the two.
export TILLVANE_TEST_LOAD=${TILLVANE_TEST_LOAD:-$jobs} TILLVANE_TEST_FLOOR=${TILLVANE_TEST_FLOOR:-2}
cc -shared -fPIC -O2 -o "$build/ctest-loadfloor.so" "$root/scripts/ctest-loadfloor.c" -ldl
TILLVANE_CTEST_PRELOAD="$build/ctest-loadfloor.so" moved "$root/scripts/ctest-summary.sh" "$build" \
    -j "$((2 * jobs))" --test-load "$TILLVANE_TEST_LOAD"
