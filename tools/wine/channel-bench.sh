#!/usr/bin/env bash
# Benchmarks: opening the channel list window and one channel step of the
# panel under Wine, each beside its floor.
#
#   tools/wine/channel-bench.sh [ROUNDS [STEPS]]   (15 opens, 50 steps unless told)
#
# Configures the win64 preset and builds what it runs first.  Uses the
# display in DISPLAY, or an Xvfb of its own, and a Wine prefix of its own
# (build/channel-bench-prefix) with the panel installed by hand, without the
# TV window program: qordrive plays the TV window where one is needed.
#
# The channel list: a fully scan list of 3,000 entries (every fifth named).
#   open     WM_COMMAND 40316 sent to the panel, until its handler returns
#            (the panel changes shape, shows the list window and fills it
#            before it returns); the list is closed again (40316, timed too)
#            between rounds;
#   floor    qordrive listview-floor: a popup list view with an image list
#            and the same number of items, nothing else, until filled (the
#            ratio) and until painted (the panel paints after its handler);
# taking turns in each round.  Then the same over a list of 10 entries: the
# open less the fill.
# The channel step: WM_COMMAND 40008 posted to the panel until the tune
# command reaches the TV window (qordrive step-bench), STEPS times, over
#   air69        an air list of 69 channels, all listed;
#   air69-10th   the same range, every tenth channel listed (the walk reads
#                ten keys a step);
#   cable125     a cable list of 125 channels, all listed;
#   full3000     the fully scan list of 3,000 entries;
# beside the floor (qordrive step-floor: a window that starts the same 1 ms
# timer and posts the tune command, reading nothing), and the cost of one
# read and one write of a key of that settings file through the system's
# profile functions (qordrive profile-bench).
# Medians with the range of the runs, in microseconds.
set -euo pipefail
QOR_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$QOR_TOP"
# shellcheck source=tools/setup-machine.sh
. tools/setup-machine.sh
rounds=${1:-15}
steps=${2:-50}

if [ ! -d build/win64 ]; then cmake --preset win64 >/dev/null; fi
cmake --build build/win64 -j2 --target qor video KvTV qordrive >/dev/null

# shellcheck source=tools/wine/bench-session.sh
. tools/wine/bench-session.sh
bench_session channel-bench-prefix
ini="$target/QorSFile.ini"
ini_win='C:\Program Files\TV Drovan\QorSFile.ini'

# settings CASE: the settings file of a user who has chosen the country and
# scanned; CASE air69 | air69-10th | cable125 | full3000 | full10.
settings() {
  local what=$1 source=4 full=FALSE all=3000 every=1
  case $what in
    air69) ;;
    air69-10th) every=10 ;;
    cable125) source=3 ;;
    full3000) full=TRUE ;;
    full10) full=TRUE all=10 ;;
  esac
  awk -v source="$source" -v full="$full" -v all="$all" -v every="$every" 'BEGIN {
    ORS = "\r\n"
    print "[ZuntoCrossbar]"; print "InputSource=" source
    print "[ZUNTO]"; print "CountryCode=1"; print "CodePos=0"
    print "Minair=1"; print "Maxair=69"; print "Min=1"; print "Max=125"
    print "[vemla]"; print "UseFullScan=" full
    print "[TVTuner]"; print "TVChannelAir=1"; print "TVChannelCable=1"; print "FMChannel=875"
    print "[CHANNELLISTAIR]"; print "ALREADYSCAN=TRUE"
    for (n = 1; n <= 69; n++) print n "=" (n % every == 0 ? "TRUE" : "FALSE")
    print "[CHANNELLIST]"; print "ALREADYSCAN=TRUE"
    for (n = 1; n <= 125; n++) print n "=TRUE"
    print "[FREQCHLIST]"; print "ALLCH=" all; print "SCANDONE=TRUE"; print "CHANNELNOW=1"
    for (n = 1; n <= all; n++) print n "=" (45250000 + 62500 * n)
    print "[FREQCHLISTNAME]"
    for (n = 5; n <= all; n += 5) print n "=Station " n
  }' >"$ini"
}

# start_panel CASE: the panel on those settings, waiting for no TV window.
start_panel() {
  settings "$1"
  timeout -k 5 1800 "$wine" "$target/qor.exe" </dev/null >/dev/null 2>&1 &
  panel=$!
  drive wait "$panel_class" "$panel_title" 60000 >/dev/null
  sleep 1
  # The panel started the TV window program, which is not there: it waits
  # for no answer.
  drive command "$panel_class" "$panel_title" 40113 0 >/dev/null
  sleep 0.3
}

ms() { awk -v v="$1" 'BEGIN { printf "%.1f", v / 1000 }'; }

# open_bench CASE ITEMS: rounds of open, close, floor.
open_bench() {
  local what=$1 items=$2 o=() c=() f=() fp=() r so sc sf sp fill paint
  start_panel "$what"
  echo "== channel list of $items entries: us (open = 40316 until filled, close = 40316 again)"
  for r in $(seq "$rounds"); do
    o+=("$(timed time-command "$panel_class" "$panel_title" 40316 0)")
    sleep 0.3
    c+=("$(timed time-command "$panel_class" "$panel_title" 40316 0)")
    sleep 0.3
    read -r fill paint < <(timed listview-floor "$items") || true
    f+=("${fill:--}") fp+=("${paint:--}")
    sleep 0.3
    echo "round $r: open ${o[-1]}  close ${c[-1]}  floor ${f[-1]} (painted ${fp[-1]})"
  done
  # The list as the panel filled it: one item per entry.
  drive command "$panel_class" "$panel_title" 40316 0 >/dev/null
  sleep 0.5
  local listed shown
  shown=$({ drive owned-list "$panel_class" "$panel_title" || true; } | tail -n +2)
  listed=$(printf '%s\n' "$shown" | grep -c . || true)
  listed="$listed ($(printf '%s\n' "$shown" | sed -n '1p;5p;$p' | paste -sd ' ' -))"
  drive command "$panel_class" "$panel_title" 40316 0 >/dev/null
  stop_panel
  so=$(stats "${o[@]}") sc=$(stats "${c[@]}") sf=$(stats "${f[@]}") sp=$(stats "${fp[@]}")
  echo "items in the list: $listed"
  echo "median [range] us: open $so  close $sc  floor $sf (painted $sp)  open/floor $(ratio "$so" "$sf") x"
}

# step_bench CASE SECTION KEY: the steps, then one key's read and write.
step_bench() {
  local what=$1 s f p
  start_panel "$what"
  if drive find "Kestrova Zunto" Tv >/dev/null; then
    echo "a TV window runs: not measured" >&2
    stop_panel
    return 1
  fi
  mapfile -t s < <(timed step-bench "$panel_class" "$panel_title" 40008 "$steps")
  stop_panel
  p=$(timed profile-bench "$ini_win" "$2" "$3" 200)
  echo "step $what: median [range] us $(stats "${s[@]}")  ($(ratio "$(stats "${s[@]}")" "$floor_step") x floor)  key $2/$3: $p"
}

open_bench full3000 3000
open_bench full10 10

echo "== channel step (40008 until the tune command arrives): us"
timeout -k 5 600 "$wine" "$bin/qordrive.exe" step-floor 600000 </dev/null >/dev/null 2>&1 &
floor_pid=$!
drive wait "Step Floor" Floor 60000 >/dev/null
mapfile -t fs < <(timed step-bench "Step Floor" Floor 40008 "$steps")
drive post "Step Floor" Floor 16 0 0 >/dev/null || true
wait "$floor_pid" 2>/dev/null || true
floor_step=$(stats "${fs[@]}")
echo "step floor: median [range] us $floor_step"
step_bench air69 CHANNELLISTAIR 30
step_bench air69-10th CHANNELLISTAIR 30
step_bench cable125 CHANNELLIST 60
step_bench full3000 FREQCHLIST 1500
