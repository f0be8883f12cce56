# Slow and silent servers at the configured addresses (sourced by run.sh): every
# command ends, none waits on the network past its limits, SIGTERM ends a run
# at once with its quit save. The time bounds are loose: they catch a hang.
slow_server() {  # mode: starts the server, sets server_pid and server_url
  coproc SLOW { exec python3 "$(dirname "${BASH_SOURCE[0]}")/slow-server.py" "$1"; }
  server_pid=$SLOW_PID
  read -r port <&"${SLOW[0]}"
  server_url="http://127.0.0.1:$port/x"
}
seconds_since() { echo $(($(date +%s%N) / 1000000 - $1)); }  # start in ms: milliseconds since
for mode in headers body silent; do
  slow_server "$mode"
  net="$data/net-$mode"
  mkdir -p "$net"
  printf '{"analytics_upload_url": "%s", "remote_config_url": "%s", "probe_url": "%s"}\n' \
    "$server_url" "$server_url" "$server_url" >"$net/services.json"
  start=$(($(date +%s%N) / 1000000))
  check "sim beside a $mode server" 0 timeout 30 "$exe" sim --data-dir "$net" --level 1 --turn 0.5:1.15:1.6 --json
  [ "$(seconds_since "$start")" -lt 8000 ] || { echo "FAIL sim beside a $mode server took $(seconds_since "$start") ms"; fails=$((fails + 1)); }
  start=$(($(date +%s%N) / 1000000))
  check "remote show from a $mode server" 0 timeout 60 "$exe" remote show --url "$server_url" --json --data-dir "$net"
  grep -q '"fetch":"failed"' "$data/out" || { echo "FAIL remote show from a $mode server fails"; cat "$data/out"; fails=$((fails + 1)); }
  [ "$(seconds_since "$start")" -lt 20000 ] || { echo "FAIL remote show took $(seconds_since "$start") ms"; fails=$((fails + 1)); }
  # SIGTERM while the fetch waits: over within a second or so, with the quit save.
  "$exe" remote show --url "$server_url" --data-dir "$net" >"$data/out" 2>"$data/err" &
  pid=$!
  sleep 1
  start=$(($(date +%s%N) / 1000000))
  kill -TERM "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL remote show from a $mode server outlives SIGTERM"; kill -KILL "$pid"; fails=$((fails + 1))
  fi
  wait "$pid"
  got=$?
  [ "$got" = 143 ] && grep -q "interrupted by SIGTERM" "$data/err" ||
    { echo "FAIL remote show on SIGTERM: exit $got after $(seconds_since "$start") ms"; cat "$data/err"; fails=$((fails + 1)); }
  kill "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
done
