#!/usr/bin/env bash
# Runs a command under a fresh Xvfb display. Two xvfb-run -a started at the
# same moment can race for one display number; a run that could not reach
# its display ("no display") is tried again, any other result stands. The
# server keeps running between clients (-noreset): a test that connects just
# as the last window closed would otherwise meet a server resetting itself.
set -u
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
for attempt in 1 2 3; do
  # Shown as it comes: a run that ctest stops at its timeout still leaves what it printed.
  xvfb-run -a -s "-screen 0 1024x1024x24 -noreset" "$@" 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  if [ "$rc" -eq 0 ] || ! grep -q "no display" "$log"; then
    exit "$rc"
  fi
  echo "attempt $attempt: the display was not reachable; trying again" >&2
  sleep 1
done
exit "$rc"
