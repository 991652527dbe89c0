#!/usr/bin/env bash
# Prints, for each test that failed in the last CTest run of a build folder,
# the lines that say why: each GoogleTest failure with the lines that explain
# it, a sanitizer's or the runtime's report, where a test near its bound
# stood, and the last lines the test printed. test.sh calls it after a
# failed run, so that the end of a long log (all that a CI page may show)
# still tells why a test failed.
# Usage: failure-digest.sh [build folder]
set -euo pipefail
LOG="${1:-build}/Testing/Temporary/LastTest.log"
[ -f "$LOG" ] || exit 0
echo "==== why the failed tests failed (from $LOG)"
awk '
  function flush(   i, shown, from) {
    if (name != "" && failed) {
      print "---- " name " (" elapsed ")"
      shown = 0
      for (i = 1; i <= count && shown < 90; ++i)
        if (i in keep) { print "  " lines[i]; ++shown }
      print "  -- its last lines:"
      from = count > 12 ? count - 11 : 1
      for (i = from; i <= count; ++i) print "  " lines[i]
    }
    name = ""; failed = 0; count = 0; inOutput = 0
    delete lines; delete keep
  }
  /^[0-9]+\/[0-9]+ Testing: / { flush(); name = $3; next }
  /^Output:$/ { inOutput = 1; next }
  /^<end of output>$/ { inOutput = 0; next }
  inOutput {
    if ($0 ~ /^-+$/) next
    lines[++count] = substr($0, 1, 300)
    if ($0 ~ /Failure$|^\[  FAILED  \]|AddressSanitizer|LeakSanitizer|runtime error|terminate called|Assertion .* failed/)
      for (j = count; j <= count + 8; ++j) keep[j] = 1
    # A test near its bound printed the stacks of its threads: the main
    # thread, printed last, tells where it stood.
    if ($0 ~ /^==== .* has run for [0-9]+ s of its/ || $0 ~ /^Thread 1 \(/)
      for (j = count; j <= count + (($0 ~ /^Thread 1/) ? 24 : 0); ++j) keep[j] = 1
    next
  }
  /^Test time = / { elapsed = $0 }
  /^Test Failed\.$/ { failed = 1 }
  END { flush() }
' "$LOG" | head -c 16000
