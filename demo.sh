#!/usr/bin/env bash
# The main job: builds the suite and its distribution medium, installs it
# into a private Wine prefix (build/demo-prefix) with SETUP.EXE /S, and
# starts the installed control panel with the TV window stand-in, which
# simulates a broadcast (scans, test card).  With a display (DISPLAY set and
# answering) the panel opens there for you to use; without one it runs under
# an Xvfb of its own, answers the first start's questions (country, first
# channel scan) as a user would, opens the channel list, and saves
# screenshots under build/screenshots/, printing their paths.
set -euo pipefail
QOR_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$QOR_TOP"
# shellcheck source=tools/setup-machine.sh
. tools/setup-machine.sh
qor_install_packages

echo "== building"
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$(nproc)" >/dev/null

export WINEPREFIX=$QOR_TOP/build/demo-prefix
own_display=0
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  qor_xvfb_start
  own_display=1
fi
cleanup() { qor_wine_stop; qor_pulse_stop; [ "$own_display" = 1 ] && qor_xvfb_stop; true; }
trap cleanup EXIT
qor_pulse_start
qor_wine_start

qwine=tools/wine/qwine
drive=build/win64/bin/qordrive.exe
# A new prefix's user folders lead into the real home directory: keep the
# installer's desktop shortcut inside the prefix.
for link in "$WINEPREFIX"/drive_c/users/*/*; do
  [ -L "$link" ] && rm "$link" && mkdir -p "$link"
done
# What a system with DirectX 9 has: the BDA tuning key the installer checks.
"$qwine" -t 30 "$drive" reg-create HKCR 'BDATuner.ChannelTuneRequest.1\CLSID' >/dev/null
"$qwine" -t 30 "$drive" reg-set-string HKCU 'Software\Wine\DllOverrides' winemenubuilder.exe "" >/dev/null

echo "== installing with SETUP.EXE /S from build/win64/medium"
medium=$QOR_TOP/build/win64/medium
log=$QOR_TOP/build/demo-setup.log
rm -f "$log"
winlog="Z:$(printf '%s' "$log" | tr / '\\')"
# The destination goes last and takes the rest of the command line.
"$qwine" -t 300 "$medium/SETUP.EXE" /S "/LOG=$winlog" /D=C:\\Program Files\\TV Drovan
echo "   setup log: $log ($(wc -l < "$log") lines), for example:"
grep -m 6 -i -E 'copied|install|registry|win.ini' "$log" | sed 's/^/      /' || true
unix_dir="$WINEPREFIX/drive_c/Program Files/TV Drovan"
# The demo's stand-ins for the user's mail program and picture viewer.
tools/install-test-standins.sh build/win64/bin
# Program Manager opens the new group's folder window; close it, as a user
# would, so that it does not cover the panel.
"$qwine" -t 30 "$drive" wait - "TV Drovan" 5000 >/dev/null 2>&1 && \
  "$qwine" -t 20 "$drive" post - "TV Drovan" 16 0 0 >/dev/null 2>&1 || true

if [ "$own_display" = 0 ]; then
  echo "== starting the panel on $DISPLAY (close it from its tray menu, or Ctrl+C here)"
  "$qwine" -t 86400 "$unix_dir/qor.exe"
  exit 0
fi

echo "== starting the panel under Xvfb ($DISPLAY)"
shots=$QOR_TOP/build/screenshots
mkdir -p "$shots"
"$qwine" -t 300 "$unix_dir/qor.exe" >/dev/null 2>&1 &
qor_pid=$!

# A first start asks for the country: show the dialog, then take its OK.
if "$qwine" -t 40 "$drive" wait "#32770" - 30000 >/dev/null; then
  sleep 1
  import -window root "$shots/demo-country.png"
  echo "   country dialog: $shots/demo-country.png"
  "$qwine" -t 20 "$drive" command "#32770" - 1 0 >/dev/null
fi
"$qwine" -t 40 "$drive" wait "Kestrova Glimvale" Panel 30000 >/dev/null
# On a first start the panel starts the TV window and, 6 s later, offers the
# first channel scan of the band: take its OK, as a user would.
if "$qwine" -t 40 "$drive" wait "#32770" AutoScan 30000 >/dev/null; then
  import -window root "$shots/demo-scan-question.png"
  echo "   scan question: $shots/demo-scan-question.png"
  "$qwine" -t 20 "$drive" command "#32770" AutoScan 1 0 >/dev/null
fi
# The TV window simulator scans the band (a few seconds) and reports the
# end; the panel then shows the channel it tuned.
sleep 8
# The channel list beside the panel, and the TV window with its test card.
"$qwine" -t 20 "$drive" command "Kestrova Glimvale" Panel 40316 0 >/dev/null
"$qwine" -t 20 "$drive" show "Kestrova Zunto" Tv 5 >/dev/null || true
sleep 2
import -window root "$shots/demo-panel.png"
echo "   panel with the channel list and the TV window: $shots/demo-panel.png"
echo "   channels found by the scan (the list window's items):"
"$qwine" -t 20 "$drive" owned-list "Kestrova Glimvale" Panel | sed -n '2,9p' | sed 's/^/      /'
echo "   settings written by the panel:"
sed 's/\r$//;s/^/      /' "$unix_dir/QorSFile.ini" | head -n 20
echo "      ..."
"$qwine" -t 20 "$drive" command "Kestrova Glimvale" Panel 32772 0 >/dev/null || true
wait "$qor_pid" || true
echo "== done"
