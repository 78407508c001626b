#!/usr/bin/env bash
# Benchmark: filling the captured files list under Wine, beside its floor.
#
#   tools/wine/files-bench.sh [ROUNDS [CAPTURES]]   (9 rounds of 500 captures unless told)
#
# Configures the win64 preset and builds what it runs first.  Uses the
# display in DISPLAY, or an Xvfb of its own, and a Wine prefix of its own
# (build/files-bench-prefix) with the panel installed by hand, without the
# TV window program.
#
# The capture directory holds CAPTURES recordings (kvNNN.mpg) with their
# 160 x 120 thumbnails (kvNNN.bmp, as the TV window writes them), and one
# snapshot kv0000.bmp more, first in the list.
#   open     WM_COMMAND 40117 sent to the panel until its handler returns:
#            the panel changes shape, creates the list window and fills it
#            (once, the first opening);
#   refill   the snapshot selected and WM_COMMAND 32777 (Delete) sent until
#            the handler returns: the snapshot is deleted and the list
#            emptied and filled again with the CAPTURES items (thumbnails
#            loaded and scaled); the snapshot is written again between
#            rounds;
#   floor    qordrive files-floor: a popup list view with an 88 x 60 image
#            list that finds the same kv*.bmp files, loads them scaled and
#            inserts an item for each, nothing else, until filled;
# taking turns in each round.  Medians with the range, in microseconds.
set -euo pipefail
QOR_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$QOR_TOP"
# shellcheck source=tools/setup-machine.sh
. tools/setup-machine.sh
rounds=${1:-9}
captures=${2:-500}

if [ ! -d build/win64 ]; then cmake --preset win64 >/dev/null; fi
cmake --build build/win64 -j2 --target qor video KvTV qordrive initool mapi_standin picture_viewer zolvane_standin >/dev/null

# shellcheck source=tools/wine/bench-session.sh
. tools/wine/bench-session.sh
bench_session files-bench-prefix
capture="$WINEPREFIX/drive_c/BenchCapture"
capture_win='C:\BenchCapture'

# The captures: one 160 x 120 24-bit thumbnail of colour bars, copied.
rm -rf "$capture"
mkdir -p "$capture"
python3 - "$capture/kv0000.bmp" <<'PY'
import struct, sys
w, h = 160, 120
bars = [(191,191,191),(191,191,0),(0,191,191),(0,191,0),(191,0,191),(191,0,0),(0,0,191)]
stride = (w * 3 + 3) & ~3
rows = []
for y in range(h):
    row = bytearray()
    for x in range(w):
        r, g, b = bars[x * 7 // w] if y < h * 58 // 100 else (16, 16, 16)
        row += bytes((b, g, r))
    rows.append(bytes(row) + b"\0" * (stride - w * 3))
pixels = b"".join(reversed(rows))
header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(header + info + pixels)
PY
head -c 65536 /dev/zero >"$capture/recording.tmp"
for n in $(seq -w 1 "$captures"); do
  cp "$capture/kv0000.bmp" "$capture/kv$n.bmp"
  cp "$capture/recording.tmp" "$capture/kv$n.mpg"
done
rm "$capture/recording.tmp"
cp "$capture/kv0000.bmp" "$QOR_TOP/build/files-bench-snapshot.bmp"

printf '[ZuntoCrossbar]\r\nInputSource=4\r\n[ZUNTO]\r\nCountryCode=1\r\nCodePos=0\r\nMinair=1\r\nMaxair=69\r\n[CHANNELLISTAIR]\r\nALREADYSCAN=TRUE\r\n2=TRUE\r\n[TVTuner]\r\nTVChannelAir=2\r\n[vemla]\r\nCaptureFile=%s\r\n' \
  "$capture_win" >"$target/QorSFile.ini"
timeout -k 5 1800 "$wine" "$target/qor.exe" </dev/null >/dev/null 2>&1 &
panel=$!
drive wait "$panel_class" "$panel_title" 60000 >/dev/null
sleep 1
drive command "$panel_class" "$panel_title" 40113 0 >/dev/null  # no TV window will answer
sleep 0.3

items=$((10#$captures + 1))
echo "== file list of $items captures with thumbnails: us"
open=$(timed time-command "$panel_class" "$panel_title" 40117 0)
read -r ofill _ ocount < <(timed files-floor "$capture_win") || true
echo "first open: $open (floor $ofill for $ocount files)"
listed=$({ drive owned-list "$panel_class" "$panel_title" || true; } | tail -n +2 | grep -c . || true)
echo "items in the list: $listed"
r_=() f_=() fp_=()
for r in $(seq "$rounds"); do
  cp "$QOR_TOP/build/files-bench-snapshot.bmp" "$capture/kv0000.bmp"
  # Back to a list with the snapshot first (announced with 40124).
  "$q" -t 60 "$bin/initool.exe" set 'C:\Program Files\TV Drovan\QorSFile.ini' vemla AddItem kv0000.bmp \
    >/dev/null 2>&1 || true
  drive command "$panel_class" "$panel_title" 40124 0 >/dev/null
  sleep 0.5
  drive owned-list-select "$panel_class" "$panel_title" 0 >/dev/null
  r_+=("$(timed time-command "$panel_class" "$panel_title" 32777 0)")
  sleep 0.3
  read -r fill paint count < <(timed files-floor "$capture_win") || true
  f_+=("${fill:--}") fp_+=("${paint:--}")
  sleep 0.3
  echo "round $r: refill ${r_[-1]}  floor ${f_[-1]} (painted ${fp_[-1]}, $count files)"
done
sr=$(stats "${r_[@]}") sf=$(stats "${f_[@]}") sp=$(stats "${fp_[@]}")
echo "median [range] us: refill $sr  floor $sf (painted $sp)  refill/floor $(ratio "$sr" "$sf") x"
