#!/usr/bin/env bash
# The long run of the fuzz targets: each for SECONDS (300 by default), up to
# four at a time, then per target the executions, the time run and whether
# it found a failure; in a libFuzzer build (TONVERA_FUZZ, clang) also the
# coverage at the end (libFuzzer's cov: edges and ft: features). In the
# ordinary build the seeded driver runs one seed after the other until the
# time is up. Inputs that fail are kept in OUT/<target>/ (a folder in /tmp
# unless OUT is set), as are the inputs libFuzzer found new coverage with;
# the committed corpus in fuzz/corpus/ is only read.
#
# usage: bench/fuzz/fuzz.sh BUILD_DIR [SECONDS] [TARGET...]
set -uo pipefail
build="${1:?usage: fuzz.sh BUILD_DIR [SECONDS] [TARGET...]}"
seconds="${2:-300}"
shift $(($# > 1 ? 2 : 1))
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_midi_input fuzz_note_grouper fuzz_soundfont)
out="${OUT:-$(mktemp -d /tmp/tonvera-fuzz-run-XXXXXX)}"
libfuzzer=no
grep -q '^TONVERA_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null && libfuzzer=yes
# The leaks of third-party libraries the targets reach are not ours.
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0}"
export QT_QPA_PLATFORM=offscreen JACK_NO_START_SERVER=1

echo "Fuzzing: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), libFuzzer: $libfuzzer," \
  "${seconds} s per target, output in $out"

run_libfuzzer() { # target folder log
  "$build/fuzz/$1" -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$2/" "$2/corpus" "$here/fuzz/corpus/$1" >"$3" 2>&1
}

run_driver() { # target folder log
  local seed=1 end=$((SECONDS + seconds))
  : >"$3"
  while [ $SECONDS -lt $end ]; do
    # The same seed gives the same inputs: a failed one is run again to
    # keep the input that failed, which writing every input would slow.
    "$build/fuzz/$1" --seed "$seed" >>"$3" 2>&1 || {
      "$build/fuzz/$1" --seed "$seed" --keep-last "$2/failed-seed-$seed" >/dev/null 2>&1
      return 1
    }
    seed=$((seed + 1))
  done
}

report() { # target folder log status elapsed
  local execs cov="" result=ok
  [ "$4" -eq 0 ] || result="FAILED (see $3 and $2)"
  if [ $libfuzzer = yes ]; then
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$3" | tail -1)
    cov=$(grep -E '^#[0-9]+' "$3" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+')
  else
    execs=$(awk '/inputs of seed/ { n += $1 + $5 } END { print n + 0 }' "$3")
  fi
  printf '%-18s %12s executions in %4d s  %-32s %s\n' "$1" "${execs:-?}" "$5" "$cov" "$result"
}

# Each target in the background, at most four at a time; its status and
# the time it ran go to files beside its log.
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
  mkdir -p "$out/$target/corpus"
  (
    start=$SECONDS
    if [ $libfuzzer = yes ]; then
      run_libfuzzer "$target" "$out/$target" "$out/$target.log"
    else
      run_driver "$target" "$out/$target" "$out/$target.log"
    fi
    echo "$? $((SECONDS - start))" >"$out/$target.status"
  ) &
done
wait
failed=0
for target in "${targets[@]}"; do
  read -r status elapsed <"$out/$target.status"
  [ "$status" -eq 0 ] || failed=1
  report "$target" "$out/$target" "$out/$target.log" "$status" "$elapsed"
done
exit $failed
