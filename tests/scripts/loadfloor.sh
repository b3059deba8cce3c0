#!/usr/bin/env bash
# scripts/ctest-loadfloor.c under ctest's --test-load, as scripts/test.sh runs it:
# a throw-away project's two tests each wait for the other to run beside it. At a
# limit of 2, ctest alone starts them together only on a machine whose load is
# 0, and none on one above 2; the floor of two starts them together whatever
# the load. The library stays with ctest: the tests do not load it.
#   loadfloor.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?source folder}
work=$(mktemp -d "${TMPDIR:-/tmp}/loadfloor-XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src" "$work/running"
cat > "$work/src/meet.sh" <<'SH'
# Marks itself running, then waits (a minute at most) until another test runs.
running=$1
touch "$running/$2"
case ":${LD_PRELOAD:-}:" in *loadfloor*) echo "the tests were given the library"; exit 1 ;; esac
for _ in $(seq 1 600); do
    [ "$(ls "$running" | wc -l)" -lt 2 ] || exit 0
    sleep 0.1
done
echo "$2 ran alone"
exit 1
SH
cat > "$work/src/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(meeting NONE)
enable_testing()
add_test(NAME first COMMAND sh $work/src/meet.sh $work/running first)
add_test(NAME second COMMAND sh $work/src/meet.sh $work/running second)
CMAKE
cmake -S "$work/src" -B "$work/build" >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; exit 1; }
cc -shared -fPIC -O2 -o "$work/ctest-loadfloor.so" "$source_dir/scripts/ctest-loadfloor.c" -ldl

# ctest would wait for ever were the load above the limit and no test started:
# the run's own limit ends it.
TILLVANE_TEST_LOAD=2 TILLVANE_TEST_FLOOR=2 TILLVANE_CTEST_PRELOAD="$work/ctest-loadfloor.so" \
    timeout 240 "$source_dir/scripts/ctest-summary.sh" "$work/build" -j 2 --test-load 2 >"$work/out.log" 2>&1 || {
    cat "$work/out.log"
    exit 1
}
echo "both tests ran together"
