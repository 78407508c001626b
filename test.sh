#!/usr/bin/env bash
# Builds everything and runs every test: native unit tests (plain and with
# AddressSanitizer + UndefinedBehaviorSanitizer), the Windows builds (win64
# and the 32-bit win32, which is compiled and linked only), then the Wine
# tests of the win64 programs.  Installs missing Debian packages first.
set -euo pipefail
QOR_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$QOR_TOP"
# shellcheck source=tools/setup-machine.sh
. tools/setup-machine.sh

qor_install_packages

jobs=$(nproc)
for preset in native native-asan win64 win32; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

echo "== unit tests (native)"
ctest --preset native -L unit -j "$jobs" --output-on-failure
echo "== unit tests (AddressSanitizer, UndefinedBehaviorSanitizer)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --preset native-asan -L unit -j "$jobs" --output-on-failure
echo "== fuzz targets, 20 s each (tools/fuzz.sh SECONDS for longer runs)"
tools/fuzz.sh 20

echo "== Wine tests (win64 programs)"
cleanup() { qor_wine_stop; qor_pulse_stop; qor_xvfb_stop; }
trap cleanup EXIT
qor_xvfb_start
qor_pulse_start
qor_wine_start
# A Wine test that fails is run once more: these tests drive real windows of
# several processes on a shared X server, and on a loaded machine a window
# has, rarely, come too late.  Every first failure stays in the log above
# with its output (qordrive lists the desktop's windows and processes when a
# wait ends empty-handed), and is named again at the end.
wine_log=$(mktemp)
status=0
ctest --preset native -L wine -j "$jobs" --output-on-failure --repeat until-pass:2 2>&1 | tee "$wine_log" \
  || status=$?
retried=$(grep -E 'Test +#[0-9]+: .*\*\*\*' "$wine_log" | grep -v '\*\*\*Skipped' | sed -E 's/^.*Test +#[0-9]+: ([^ ]+).*$/\1/' | sort -u || true)
rm -f "$wine_log"
if [ -n "$retried" ]; then
  echo "== Wine tests that failed an attempt (ctest's summary above says whether the second passed):"
  echo "$retried" | sed 's/^/   /'
fi
exit "$status"
