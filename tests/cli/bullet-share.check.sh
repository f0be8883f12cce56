# scripts/bullet-share counts samples of `perf script` as Debian's perf 6.1 prints
# them (a blank before each sample's time, tab-indented frames): of five samples
# three have a Bullet frame, and of the three inside the level's span, two.
printf '2.0 3.0\n' >"$data/spans"
printf '%s\n' \
  ' 1.500000: ' $'\t    7f00aa btDiscreteDynamicsWorld::stepSimulation (/usr/lib/x86_64-linux-gnu/libBulletDynamics.so.3.24)' \
  $'\t    55aa00 main (/work/build/app/strikeline)' '' \
  ' 2.250000: ' $'\t    7f00bb btVector3::dot (/usr/lib/x86_64-linux-gnu/libLinearMath.so.3.24)' '' \
  ' 2.500000: ' $'\t    15389 _dl_relocate_object (/usr/lib/x86_64-linux-gnu/ld-linux-x86-64.so.2)' '' \
  ' 2.750000: ' $'\t    7f00cc btCollisionWorld::rayTest (/usr/lib/x86_64-linux-gnu/libBulletCollision.so.3.24)' '' \
  ' 4.000000: ' $'\t    55aa10 Runtime::Step (/work/build/app/strikeline)' >"$data/perf-script"
share="$(bash "$(dirname "$0")/../../scripts/bullet-share" --count "$data/spans" <"$data/perf-script")"
want='5 samples, 60.0 % with a Bullet frame
the levels alone (start press to end view): 3 samples, 66.7 % with a Bullet frame'
if [ "$share" = "$want" ]; then
  echo "ok   bullet-share counts perf 6.1 samples"
else
  echo "FAIL bullet-share counts perf 6.1 samples:"; echo "$share"; fails=$((fails + 1))
fi
