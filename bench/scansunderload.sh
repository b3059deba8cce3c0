#!/usr/bin/env bash
# The X-key test of scans made under the sale screen's boxes
# (tests/pos/tst_scansunderboxes.cpp), run with a busy loop on every core, as
# on a loaded till: the suite runs it on a quiet machine only. Prints each
# row's counts (box | gap | scans made | lines stored | stored elsewhere) and
# the rows that failed.
#
#   bench/scansunderload.sh BUILD_DIR [busy loops, default: one per core]
#
# The test's database server comes from TILLVANE_TEST_DB_* as for the suite.
set -euo pipefail

build=${1:?usage: scansunderload.sh BUILD_DIR [LOOPS]}
loops=${2:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
test="$build/bin/test_pos_scansunderboxes"
[ -x "$test" ] || test=$(find "$build" -name test_pos_scansunderboxes -type f -perm -u+x | head -n 1)
[ -x "$test" ] || { echo "scansunderload.sh: no test_pos_scansunderboxes in $build" >&2; exit 1; }

busy=()
stop() { [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true; }
trap stop EXIT
for _ in $(seq "$loops"); do
    (while :; do :; done) &
    busy+=($!)
done
sleep 5
echo "load before the run: $(cut -d' ' -f1-3 /proc/loadavg) with $loops busy loops on $(nproc) cores"

log=$(mktemp)
status=0
QT_QPA_PLATFORM=xcb QTEST_FUNCTION_TIMEOUT=1800000 \
    "$here/../tests/support/ondisplay.sh" "$test" >"$log" 2>&1 || status=$?
stop
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
grep -o 'counts: .*' "$log" || true
grep -E '^FAIL!' "$log" || true
grep -E '^Totals:' "$log" || true
rm -f "$log"
exit $status
