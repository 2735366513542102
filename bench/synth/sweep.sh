#!/bin/sh
# Runs bench_synth_latency over fixed PulseAudio buffer sizes and the ALSA route,
# idle, with as many busy processes as cores (a build beside the program)
# and with twice as many, and prints the summary lines.
# usage: sweep.sh BUILD_DIR [EXTRA_BENCH_OPTIONS...]
bench="$1/bench/synth/bench_synth_latency"
shift
extra="$*"
cores=$(nproc)
run() {
    echo "== $*"
    "$bench" "$@" | grep -E "^(Note-on|First note|Glitches|CPU)"
}
for load in 0 "$cores" $((cores * 2)); do
    for sizes in "512 128" "768 256" "1024 256" "1536 512"; do
        set -- $sizes
        run --output pulse --pulse-buffer "$1" --pulse-request "$2" --pulse-max "$1" --stress "$load" $extra
    done
    run --output alsa --alsa-period 256 --alsa-periods 3 --stress "$load" $extra
done
