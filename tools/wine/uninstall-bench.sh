#!/usr/bin/env bash
# The unattended uninstall beside the least it can do, in one run:
#   tools/wine/uninstall-bench.sh [ROUNDS]      (9 rounds unless told)
# Its own prefix (build/uninstall-bench-prefix), a warm Wine session (one
# server and a desktop held up by a hidden window), its own Xvfb unless
# DISPLAY is set.  Each round installs the suite with SETUP.EXE /S and times
# "UNINSTAL.EXE /S /D=dir" (the system directory's copy, as Add/Remove
# Programs runs it), then installs again and times uninstallcalls.exe (the
# same calls and nothing else), until each program ends.  Medians and
# ranges in ms.
set -u
QOR_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$QOR_TOP" || exit 1
# shellcheck source=tools/setup-machine.sh
. tools/setup-machine.sh
rounds=${1:-9}

cmake --build build/win64 --target setup medium qordrive uninstallcalls >/dev/null
# shellcheck source=tools/wine/bench-session.sh
. tools/wine/bench-session.sh
bench_environment uninstall-bench-prefix
keeper=""
cleanup() {
  [ -n "$keeper" ] && { kill "$keeper" 2>/dev/null; wait "$keeper" 2>/dev/null; }
  timeout 30 "$server" -k >/dev/null 2>&1 || true
  [ -n "$started_xvfb" ] && qor_xvfb_stop
  return 0
}
trap cleanup EXIT

"$q" -t 180 cmd /c exit >/dev/null 2>&1 || true
"$server" -p >/dev/null 2>&1 || true
timeout -k 5 3600 "$wine" "$bin/qordrive.exe" listen "Bench Keeper" Keeper 3600000 </dev/null >/dev/null 2>&1 &
keeper=$!
"$q" -t 60 "$bin/qordrive.exe" find "Bench Keeper" Keeper >/dev/null 2>&1 || sleep 2
"$q" -t 30 "$bin/qordrive.exe" reg-create HKCR 'BDATuner.ChannelTuneRequest.1\CLSID' >/dev/null
"$q" -t 30 "$bin/qordrive.exe" reg-set-string HKCU 'Software\Wine\DllOverrides' winemenubuilder.exe "" >/dev/null

now_ms() { local t=$EPOCHREALTIME; echo "${t/./}" | sed 's/...$//'; }
install() {
  timeout -k 5 180 "$wine" "$(win "$medium/SETUP.EXE")" /S "/D=$install_dir" </dev/null >/dev/null 2>&1
  sleep 1
}
# ended PROGRAM [ARGS]: ms until the program ends.
ended() {
  local s e
  s=$(now_ms)
  timeout -k 5 300 "$wine" "$@" </dev/null >/dev/null 2>&1 || true
  e=$(now_ms)
  sleep 1
  echo $((e - s))
}
stats() {
  printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {printf "%d [%d-%d]", v[int((NR+1)/2)], v[1], v[NR]}'
}
u=() c=()
for r in $(seq "$rounds"); do
  install
  u+=("$(ended 'C:\windows\system32\UNINSTAL.EXE' /S "/D=$install_dir")")
  install
  c+=("$(ended "$(win "$bin/uninstallcalls.exe")" "$install_dir")")
  echo "round $r: UNINSTAL.EXE /S ${u[-1]}  uninstallcalls ${c[-1]}"
done
su=$(stats "${u[@]}") sc=$(stats "${c[@]}")
mu=${su%% *} mc=${sc%% *}
echo "median [range]: uninstallcalls $sc  UNINSTAL.EXE /S $su ($(awk -v a="$mu" -v b="$mc" 'BEGIN {printf "%.2f", a / b}') x)"
