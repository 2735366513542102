#!/usr/bin/env bash
# Sets up a Debian or Ubuntu machine for Tonvera, builds it, and then runs
# the program (`run`), the whole test suite (`test`), just builds (`build`)
# or makes the Debian package and checks it with lintian (`package`), builds
# the fuzz targets with libFuzzer and runs each for a while (`fuzz`), or
# lays out every C++ file as .clang-format says (`format`).
# Installs only what is missing; uses sudo when not run as root; never asks.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
jobs="$(nproc 2>/dev/null || echo 2)"

# What building and running need.
build_packages=(
  cmake make g++ pkg-config
  qt6-base-dev libqt6svg6 qt6-qpa-plugins
  libfluidsynth-dev libglib2.0-dev librtmidi-dev libpulse-dev libasound2-dev libjack-jackd2-dev libdbus-1-dev
  timgm6mb-soundfont libasound2-plugins
  fonts-dejavu-core fonts-liberation
  # lupdate and lrelease (qt_add_translations), which make the translations
  # built into the program.
  qt6-l10n-tools qt6-tools-dev
  # Qt's own translations (Yes, No, Close, the context menus), which the
  # program loads from the system when it runs.
  qt6-translations-l10n
  # aubio, which tracks the pitch of an answer sung into the microphone.
  libaubio-dev
)
# What the tests need besides: a JACK server, a PulseAudio server (each test
# starts a private one), a D-Bus daemon (a private bus for RTKit's tests),
# and the private Qt headers that let a test queue
# input at the window-system level.
# dpkg-dev (dpkg-shlibdeps) and file (which CPack's DEB generator runs on
# every file it packs) also for the test that makes the package;
# clang-format-14 for the test that checks the layout of the sources;
# an X server, a window manager and a typist on its keyboard (xvfb, openbox,
# xdotool) for the test of the keys after the menu bar.
test_packages=(qt6-base-private-dev jackd2 fluidsynth pulseaudio pulseaudio-utils dbus-daemon dpkg-dev file clang-format-14
  xvfb openbox xdotool)
# A private PipeWire (its daemon and session manager; pw-cli and pw-metadata
# come with pipewire-bin) beside the private PulseAudio, for the tests and
# benchmarks that hear the synthesizer through either. Its pulse service is
# run from the tests' own configuration, not from the pipewire-pulse
# package, which would make PipeWire the desktop's sound server at the next
# login in place of a PulseAudio the user chose.
test_packages+=(pipewire pipewire-bin wireplumber)
# What building the fuzz targets with libFuzzer needs (the fuzz command).
fuzz_packages=(clang)
# What making and checking the package needs.
package_packages=(dpkg-dev file lintian)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  # jackd2 asks whether to enable real-time priorities; answer it ahead.
  echo "jackd2 jackd/tweak_rt_limits boolean false" | as_root debconf-set-selections
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${missing[@]}"
}

build() { # build DIR [cmake options...]
  local dir="$1"; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

run_tests() { # run_tests DIR
  (cd "$1" && ctest --output-on-failure -j "$jobs")
}

case "${1:-run}" in
  run)
    install_missing "${build_packages[@]}"
    build build -DTONVERA_TESTS=OFF -DTONVERA_BENCH=OFF
    exec ./build/src/tonvera
    ;;
  build)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    build build
    ;;
  test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    build build
    run_tests build
    echo "== again under AddressSanitizer and UndefinedBehaviorSanitizer =="
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DTONVERA_SANITIZE=ON -DTONVERA_BENCH=OFF
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      run_tests build-asan
    echo "== the sound back-ends again under ThreadSanitizer =="
    build build-tsan -DTONVERA_TSAN=ON -DTONVERA_BENCH=OFF
    # ThreadSanitizer's shadow memory needs a fixed layout, which address
    # randomisation with many random bits (vm.mmap_rnd_bits above 28) breaks:
    # its tests run with randomisation off. TSAN_OPTIONS come from CTest.
    (cd build-tsan && setarch "$(uname -m)" -R ctest --output-on-failure -j "$jobs")
    ;;
  package)
    install_missing "${build_packages[@]}" "${package_packages[@]}"
    # A fresh release build of the program alone, with Debian's hardening flags.
    rm -rf build-package
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      build build-package -DCMAKE_BUILD_TYPE=Release -DTONVERA_TESTS=OFF -DTONVERA_BENCH=OFF
    (cd build-package && cpack -G DEB)
    lintian --fail-on error build-package/tonvera_*.deb
    echo "Made $(ls build-package/tonvera_*.deb); install it with: sudo apt install ./$(ls build-package/tonvera_*.deb)"
    ;;
  fuzz)
    install_missing "${build_packages[@]}" "${fuzz_packages[@]}"
    cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTONVERA_FUZZ=ON -DTONVERA_TESTS=OFF -DTONVERA_BENCH=OFF >/dev/null
    cmake --build build-fuzz -j "$jobs" --target fuzz_midi_input fuzz_note_grouper fuzz_soundfont
    bash bench/fuzz/fuzz.sh build-fuzz "${2:-300}"
    ;;
  format)
    install_missing clang-format-14
    bash tools/check-format.sh --fix
    ;;
  *)
    echo "usage: tools/dev.sh [run|test|build|package|fuzz [SECONDS]|format]" >&2
    exit 2
    ;;
esac
