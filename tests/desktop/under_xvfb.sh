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
  xvfb-run -a -s "-screen 0 1024x1024x24 -noreset" "$@" >"$log" 2>&1
  rc=$?
  if [ "$rc" -eq 0 ] || ! grep -q "no display" "$log"; then
    cat "$log"
    exit "$rc"
  fi
  echo "attempt $attempt: the display was not reachable; trying again" >&2
  sleep 1
done
cat "$log"
exit "$rc"
