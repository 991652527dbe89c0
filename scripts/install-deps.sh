#!/usr/bin/env bash
# Installs the Debian packages Velkari needs to build, run and test.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools libqt6network6 libgl-dev
  portaudio19-dev libasound2-dev libsndfile1-dev libsamplerate0-dev libpugixml-dev librtmidi-dev
  jackd2 libjack-jackd2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # FFTW: only the yardstick of the FFT benchmark and tests; the program does not link it.
  libfftw3-dev
  # The fonts drawn for the Windows families the dialogs and views name:
  # Liberation Sans, Serif and Mono have the metrics of Arial, Times New Roman
  # and Courier New. DejaVu for characters they lack.
  fonts-liberation2 fonts-dejavu-core
  locales
  xvfb libx11-dev libxtst-dev libxext-dev libxi-dev codeblocks
  # A window manager on the tests' Xvfb: the focus handed back to the
  # program's window is tested under one, as users have one.
  openbox gdb
  # The desktop's accessibility interface (AT-SPI 2): libatspi to build
  # against; the bus launcher and registry, and a D-Bus daemon, for the
  # tests' own session bus.
  libatspi2.0-dev at-spi2-core dbus-daemon
)

# The tests of numbers in files run under a locale whose decimal separator is
# a comma; Debian ships its definition in "locales" but compiles it on demand.
ensure_comma_locale() {
  if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    return 0
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "warning: need root (or sudo) to generate the de_DE.UTF-8 locale; its tests will be skipped" >&2; return 0
    fi
  fi
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 ||
    echo "warning: could not generate the de_DE.UTF-8 locale; its tests will be skipped" >&2
}

# With --fuzz also what the libFuzzer targets need (scripts/fuzz.sh): clang
# and its runtime libraries, libFuzzer among them.
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  ensure_comma_locale
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "error: need root (or sudo) to install: ${missing[*]}" >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
# jackd2 asks whether to enable real-time priority; answer no without a prompt.
echo "jackd2 jackd/tweak_rt_limits boolean false" | $SUDO debconf-set-selections 2>/dev/null || true
if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}"; then
  echo "apt-get install failed; refreshing the package lists and trying once more" >&2
  $SUDO apt-get update || { echo "error: apt-get update failed" >&2; exit 1; }
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}" || {
    echo "error: could not install: ${missing[*]}" >&2; exit 1; }
fi
ensure_comma_locale
