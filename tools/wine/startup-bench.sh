#!/usr/bin/env bash
# Benchmarks: the panel's start and the unattended install under Wine, each
# beside its floor and beside a program that makes only the system calls it
# must make (what no implementation can avoid).
#
#   tools/wine/startup-bench.sh [ROUNDS]      (9 rounds unless told)
#
# Builds the native and win64 presets first when they are missing.  Uses the
# display in DISPLAY, or an Xvfb of its own, and a Wine prefix of its own
# (build/bench-prefix) with the suite installed by SETUP.EXE /S.
#
# Every program is started from Linux as `wine64 PROGRAM` and timed:
#   panel    until the X server maps its window (tools/xmapwatch: nothing polls
#            the program or the Wine server while it starts):
#            floorwin.exe (creates and shows a window of the panel's size),
#            panelcalls.exe, qor.exe as installed;
#   install  until it ends: copyfloor.exe (the medium's files, expanded,
#            copied with CopyFileA), setupcalls.exe (the install's calls
#            only), SETUP.EXE /S.
# in two conditions:
#   warm     a Wine session runs (server, services and desktop), as the
#            desktop does on any running Windows machine;
#   cold     Wine is not running: each program starts it (Wine start-up
#            included), as the first Windows program of a Linux session does.
# The programs take turns within each round; the medians are printed with
# the range of the runs and their ratio to the floor.
set -euo pipefail
QOR_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$QOR_TOP"
# shellcheck source=tools/setup-machine.sh
. tools/setup-machine.sh
rounds=${1:-9}

for preset in native win64; do
  if [ ! -d "build/$preset" ]; then cmake --preset "$preset" >/dev/null; fi
done
cmake --build build/native --target xmapwatch >/dev/null
cmake --build build/win64 --target qor setup medium qordrive floorwin panelcalls copyfloor setupcalls >/dev/null

# shellcheck source=tools/wine/bench-session.sh
. tools/wine/bench-session.sh
bench_environment bench-prefix
xmapwatch="$QOR_TOP/build/native/bin/xmapwatch"
keeper=""
stop_session() {
  if [ -n "$keeper" ]; then
    kill "$keeper" 2>/dev/null || true
    wait "$keeper" 2>/dev/null || true
    keeper=""
  fi
  timeout 30 "$server" -k >/dev/null 2>&1 || true
  timeout 30 "$server" -w >/dev/null 2>&1 || true
}
# A warm session: one server for the run, the desktop held up by a hidden
# window of qordrive.
start_session() {
  "$server" -p >/dev/null 2>&1 || true
  timeout -k 5 120 "$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
  timeout -k 5 3600 "$wine" "$bin/qordrive.exe" listen "Bench Keeper" Keeper 3600000 </dev/null >/dev/null 2>&1 &
  keeper=$!
  "$q" -t 60 "$bin/qordrive.exe" find "Bench Keeper" Keeper >/dev/null 2>&1 || sleep 2
}
cleanup() {
  stop_session
  [ -n "$started_xvfb" ] && qor_xvfb_stop
  return 0
}
trap cleanup EXIT

# The settings of a user who has chosen the country and scanned both bands:
# no dialog before the panel, no first scan after it.
user_settings() {
  local ini="$target/QorSFile.ini" t="$QOR_TOP/build/native/bin/initool"
  "$t" set "$ini" ZUNTO CountryCode 49 >/dev/null
  "$t" set "$ini" CHANNELLIST ALREADYSCAN TRUE >/dev/null
  "$t" set "$ini" CHANNELLISTAIR ALREADYSCAN TRUE >/dev/null
}
# The prefix: seeded like a DirectX 9 machine, the suite installed.
"$q" -t 180 cmd /c exit >/dev/null 2>&1 || true
start_session
"$q" -t 30 "$bin/qordrive.exe" reg-create HKCR 'BDATuner.ChannelTuneRequest.1\CLSID' >/dev/null
"$q" -t 30 "$bin/qordrive.exe" reg-set-string HKCU 'Software\Wine\DllOverrides' winemenubuilder.exe "" >/dev/null
timeout -k 5 180 "$wine" "$(win "$medium/SETUP.EXE")" /S "/D=$install_dir" </dev/null >/dev/null 2>&1
user_settings
stop_session

# The floor copies what the installer installs: the medium, expanded.
files="$QOR_TOP/build/win64/bench-files"
rm -rf "$files"
cp -r "$medium" "$files"
for f in "$files"/*_; do
  if [ "$(head -c 4 "$f")" = "SZDD" ]; then
    msexpand <"$f" >"${f%_}e"
    rm "$f"
  fi
done

now_ms() { local t=$EPOCHREALTIME; echo "${t/./}" | sed 's/...$//'; }
# gone PATTERN: waits (5 s at most) until no process matches.
gone() {
  local i
  for i in $(seq 100); do pgrep -f "$1" >/dev/null || return 0; sleep 0.05; done
}
# shown TITLE CLASS CLOSE PATTERN PROGRAM [ARGS]: ms until the window maps.
shown() {
  local title=$1 cls=$2 close=$3 pattern=$4 ms
  shift 4
  ms=$("$xmapwatch" -t 60 "$title" "$wine" "$@" 2>/dev/null || echo "-")
  sleep 0.2
  if [ "$close" = 0 ]; then
    "$wine" "$bin/qordrive.exe" post "$cls" "$title" 16 0 0 </dev/null >/dev/null 2>&1 || true
  else
    "$wine" "$bin/qordrive.exe" post "$cls" "$title" 273 "$close" 0 </dev/null >/dev/null 2>&1 || true
  fi
  gone "$pattern"
  sleep 1  # the server and the desktop settle before the next start
  echo "$ms"
}
# ended PROGRAM [ARGS]: ms until the program ends.
ended() {
  local s e
  s=$(now_ms)
  timeout -k 5 180 "$wine" "$@" </dev/null >/dev/null 2>&1 || true
  e=$(now_ms)
  pkill -f 'remote.exe' 2>/dev/null || true
  sleep 1
  echo $((e - s))
}
# stats VALUES...: "median [lowest-highest]" of the runs that gave a time.
stats() {
  printf '%s\n' "$@" | grep -v '^-$' | sort -n |
    awk '{v[NR]=$1} END {if (NR) printf "%s [%s-%s]", v[int((NR+1)/2)], v[1], v[NR]; else printf "-"}'
}
ratio() { awk -v a="${1%% *}" -v b="${2%% *}" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }

panel_round() {
  f+=("$(shown Floor "Floor Window" 0 'floorwin.exe' "$(win "$bin/floorwin.exe")" 547 176)")
  [ "$1" = cold ] && stop_session
  c+=("$(shown Calls "Panel Calls" 0 'panelcalls.exe' "$(win "$bin/panelcalls.exe")" "$install_dir")")
  [ "$1" = cold ] && stop_session
  p+=("$(shown Panel "Kestrova Glimvale" 32772 'QOR.exe|video.ex_' "$install_dir\\QOR.exe")")
  [ "$1" = cold ] && stop_session
  echo "round $r: floorwin ${f[-1]}  panelcalls ${c[-1]}  qor ${p[-1]}"
}
install_round() {
  rm -rf "$WINEPREFIX/drive_c/floorcopy" "$WINEPREFIX/drive_c/setupcalls"
  f+=("$(ended "$(win "$bin/copyfloor.exe")" "$(win "$files")" 'C:\floorcopy')")
  [ "$1" = cold ] && stop_session
  c+=("$(ended "$(win "$bin/setupcalls.exe")" "$(win "$medium")" 'C:\setupcalls')")
  [ "$1" = cold ] && stop_session
  p+=("$(ended "$(win "$medium/SETUP.EXE")" /S "/D=$install_dir")")
  [ "$1" = cold ] && stop_session
  echo "round $r: copyfloor ${f[-1]}  setupcalls ${c[-1]}  setup ${p[-1]}"
}
summary() {
  local sf sc sp
  sf=$(stats "${f[@]}") sc=$(stats "${c[@]}") sp=$(stats "${p[@]}")
  echo "median [range]: $1 $sf  $2 $sc ($(ratio "$sc" "$sf") x)  $3 $sp ($(ratio "$sp" "$sf") x)"
}

for what in panel install; do
  for mode in warm cold; do
    f=() c=() p=()
    if [ "$what" = panel ]; then echo "== panel: ms until the window is shown, $mode"
    else echo "== unattended install: ms until the program ends, $mode"; fi
    [ "$mode" = warm ] && start_session
    for r in $(seq "$rounds"); do
      [ "$mode" = cold ] && stop_session
      "${what}_round" "$mode"
    done
    stop_session
    if [ "$what" = panel ]; then summary floorwin panelcalls qor; else summary copyfloor setupcalls setup; fi
  done
done
# The installs brought the settings file back to its shipped state.
user_settings
