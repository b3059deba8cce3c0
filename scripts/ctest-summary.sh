#!/usr/bin/env bash
# Runs ctest in a build folder and, when tests failed, prints last what failed:
# each failed test with its failing functions and data rows, and the first lines
# of each failure up to its location. A CI log cut anywhere before its end still
# names them. Exits with ctest's status.
#   ctest-summary.sh BUILD_DIR [ctest arguments...]
set -uo pipefail

build=${1:?build folder}
shift
cd "$build" || exit 1

# A failed test's whole output is kept for the summary: ctest's default keeps
# only its first 300 kB, and a long test's failure may come after that.
mkdir -p Testing/Temporary
report=Testing/Temporary/ctest-report.log
# TILLVANE_CTEST_PRELOAD: a library ctest alone loads first (scripts/test.sh).
preload=${TILLVANE_CTEST_PRELOAD:+$TILLVANE_CTEST_PRELOAD${LD_PRELOAD:+:$LD_PRELOAD}}
LD_PRELOAD=${preload:-${LD_PRELOAD:-}} ctest --output-on-failure --test-output-size-failed 50000000 "$@" 2>&1 |
    tee "$report"
status=${PIPESTATUS[0]}
[ "$status" -ne 0 ] || exit 0

# ctest's own list of failed tests: "  12 - name (Failed)" under its heading.
failed=$(sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]* - \(.*\) (\(.*\))$/\1\t\2/p' "$report")
echo
echo "======== What failed ========"
if [ -z "$failed" ]; then
    echo "ctest ended with status $status and named no failed test."
    echo "======== ctest status $status ========"
    exit "$status"
fi
# From each failed test's output in ctest's log: its FAIL! lines and what
# follows them up to the location (at most 8 lines a failure, 30 failures a
# test); a test that failed without one (stopped at its time limit, crashed
# outside Qt Test's reach) shows its last lines instead.
awk -v failed="$failed" '
    BEGIN {
        n = split(failed, list, "\n")
        for (i = 1; i <= n; ++i) { split(list[i], parts, "\t"); reason[parts[1]] = parts[2] }
    }
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
    $0 == "Output:" && (name in reason) {
        print name " (" reason[name] ")"
        inside = 1; getline; count = 0; failures = 0; taken = 0; next
    }
    inside && $0 == "<end of output>" {
        if (failures == 0) {
            print "  no FAIL! line; its last lines:"
            for (i = (count > 8 ? count - 7 : 1); i <= count; ++i) print "    " last[i % 8]
        } else if (failures > 30) {
            print "  ... and " (failures - 30) " more failures"
        }
        inside = 0; delete reason[name]; next
    }
    inside {
        ++count; last[count % 8] = $0
        if ($0 ~ /^FAIL!  :/) { ++failures; taken = (failures <= 30) ? 8 : 0 }
        if (taken > 0) {
            print "  " $0; --taken
            if ($0 ~ /^ *Loc: \[/) taken = 0
        }
    }
    END { for (left in reason) print left " (" reason[left] "): its output is not in " FILENAME }
' Testing/Temporary/LastTest.log
echo "======== $(wc -l <<<"$failed") failed: $(cut -f1 <<<"$failed" | tr '\n' ' ')========"
exit "$status"
