#!/usr/bin/env bash
# scripts/ctest-summary.sh on a throw-away build whose tests fail on purpose: the
# last lines it prints name each failed test, its failing functions and data
# rows, and where they failed. The failing tests are the throw-away build's
# own; only what the summary says decides this test.
#   failuresummary.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?source folder}
work=$(mktemp -d "${TMPDIR:-/tmp}/failuresummary-XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir "$work/src"
cat > "$work/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(failing CXX)
find_package(Qt5 REQUIRED COMPONENTS Test)
set(CMAKE_AUTOMOC ON)
add_executable(failing failing.cpp)
target_link_libraries(failing Qt5::Test)
enable_testing()
add_test(NAME rows COMMAND failing rows check passes)
add_test(NAME passing COMMAND failing passes)
add_test(NAME crashing COMMAND failing crashes)
set_tests_properties(rows passing crashing PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
CMAKE
cat > "$work/src/failing.cpp" <<'CPP'
#include <QTest>
#include <cstdlib>
class Failing : public QObject
{
    Q_OBJECT
private slots:
    void passes() { for (int i = 0; i < 2000; ++i) qDebug("a line of a long output %d", i); }
    void rows_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("good") << 1;
        QTest::newRow("bad row") << 2;
    }
    void rows()
    {
        QFETCH(int, value);
        QCOMPARE(value, 1);
    }
    void check() { QVERIFY2(false, "the second failure"); }
    void crashes() { std::abort(); }
};
QTEST_GUILESS_MAIN(Failing)
#include "failing.moc"
CPP

# The build's own errors are this test's failure; the tests' are the point.
unset CMAKE_CXX_COMPILER_LAUNCHER CTEST_PARALLEL_LEVEL
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >"$work/cmake.log" 2>&1 \
    || { cat "$work/cmake.log"; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }

status=0
"$source_dir/scripts/ctest-summary.sh" "$work/build" -j 2 >"$work/out.log" 2>&1 || status=$?
tail=$(tail -n 25 "$work/out.log")
show() { echo "$1"; echo "--- the output's last lines:"; sed 's/^/| /' <<<"$tail"; exit 1; }
[ "$status" -ne 0 ] || show "the summary hid ctest's failure"
for expected in \
    'rows (Failed)' \
    '  FAIL!  : Failing::rows(bad row) Compared values are not the same' \
    '     Actual   (value): 2' \
    '  FAIL!  : Failing::check() '"'"'false'"'"' returned FALSE. (the second failure)' \
    'crashing (Subprocess aborted)' \
    '  no FAIL! line; its last lines:'; do
    grep -Fxq -- "$expected" <<<"$tail" || show "not in the last lines: $expected"
done
[ "$(grep -Ec '^     Loc: \[.*failing\.cpp\([0-9]+\)\]$' <<<"$tail")" = 2 ] || show "not both failures' locations"
# The passing test and the passing rows are not named.
! grep -Eq '^passing$|Failing::passes|\(good\)' <<<"$tail" || show "a passing test or row is named"
# The summary comes after ctest's own report, and ends on the failed tests' names.
grep -Eqx '======== 2 failed: (rows crashing|crashing rows) ========' <(tail -n 1 <<<"$tail") \
    || show "the summary is not last"
echo "the summary names the failed tests, functions and rows last"
