#!/usr/bin/env bash
# Benchmarks: the panel's start against the floor window, and the unattended
# install against the floor copier, in a Wine prefix of their own.
#
#   tools/wine/startup-bench.sh [ROUNDS]     (needs DISPLAY; build the win64 preset first)
#
# The prefix (build/bench-prefix) is made once and seeded like a DirectX 9
# machine; a hidden window of qordrive keeps Wine's desktop up throughout, as the
# desktop is on any real machine (without it the first window program of a
# run also pays for starting the desktop).
#
# Panel: startbench starts the program 9 times per round and takes the time
# until its window is visible; floorwin.exe only creates and shows a window
# of the panel's size.  Install: SETUP.EXE /S from the medium into the
# prefix, against copyfloor.exe copying the medium's files with CopyFileA,
# each timed from the Linux side with Wine's start-up included.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
rounds=${1:-3}
: "${DISPLAY:?an X display is needed}"
bin="$top/build/win64/bin"
medium="$top/build/win64/medium"
export WINEPREFIX="$top/build/bench-prefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
q="$top/tools/wine/qwine"
wine=/usr/lib/wine/wine64
win() { printf 'Z:%s' "$(printf '%s' "$1" | tr '/' '\\')"; }
target="$WINEPREFIX/drive_c/Program Files/TV Drovan"

"$q" -t 180 cmd /c exit >/dev/null 2>&1
/usr/lib/wine/wineserver64 -p 2>/dev/null || true
"$q" -t 30 "$bin/qordrive.exe" reg-create HKCR 'BDATuner.ChannelTuneRequest.1\CLSID' >/dev/null
"$q" -t 30 "$bin/qordrive.exe" reg-set-string HKCU 'Software\Wine\DllOverrides' winemenubuilder.exe "" >/dev/null

"$q" -t 900 "$bin/qordrive.exe" listen "Bench Keeper" Keeper 880000 >/dev/null 2>&1 &
keeper=$!
stop_helpers() {
  pkill -f 'remote.exe' 2>/dev/null || true
  pkill -f 'explorer.exe C:' 2>/dev/null || true
}
cleanup() {
  "$q" -t 20 "$bin/qordrive.exe" post "Bench Keeper" Keeper 16 0 0 >/dev/null 2>&1 || true
  kill "$keeper" 2>/dev/null || true
  wait "$keeper" 2>/dev/null || true
  stop_helpers
}
trap cleanup EXIT
"$q" -t 60 "$bin/qordrive.exe" find "Bench Keeper" Keeper >/dev/null || sleep 2

seconds() { # runs "$@" and prints the wall time in seconds
  local s e
  s=$(date +%s.%N)
  "$@" >/dev/null 2>&1 </dev/null || true
  e=$(date +%s.%N)
  echo "$e - $s" | bc
}

echo "== unattended install (seconds)"
for r in $(seq "$rounds"); do
  rm -rf "$WINEPREFIX/drive_c/floorcopy"
  f=$(seconds timeout 60 "$wine" "$(win "$bin/copyfloor.exe")" "$(win "$medium")" 'C:\floorcopy')
  s=$(seconds timeout 120 "$wine" "$(win "$medium/SETUP.EXE")" /S '/D=C:\Program Files\TV Drovan')
  sleep 2
  stop_helpers
  echo "round $r: copyfloor $f  setup $s"
done

# The panel as installed, with a country chosen so that no dialog comes first.
"$top/build/native/bin/initool" set "$target/QorSFile.ini" ZUNTO CountryCode 49 >/dev/null
median() { "$q" -t 300 "$bin/startbench.exe" 9 "$@" 2>/dev/null | sed -n 's/^median //p'; }
echo "== window shown (median of 9, ms)"
for r in $(seq "$rounds"); do
  f=$(median "Floor Window" Floor 0 "$(win "$bin/floorwin.exe") 547 176")
  p=$(median "Kestrova Glimvale" Panel 32772 '"C:\Program Files\TV Drovan\QOR.exe"')
  echo "round $r: floorwin $f  qor $p"
done
