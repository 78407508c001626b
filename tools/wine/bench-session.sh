# The Wine session of the benchmarks under tools/wine, sourced after
# tools/setup-machine.sh with QOR_TOP set.
#
#   bench_environment PREFIX-NAME
#
# uses build/PREFIX-NAME as the Wine prefix and the display in DISPLAY or
# an Xvfb of its own (started_xvfb is then set: the caller's clean-up stops
# it); sets bin, medium, wine, server, q, target, install_dir, panel_class
# and panel_title, and gives win (a Linux path as Wine sees it).
#
#   bench_session PREFIX-NAME
#
# (the channel and files benchmarks) adds one Wine server held up by a
# hidden window for the whole run, and the panel installed by hand without
# the TV window program; panel is the pid of a panel the caller starts,
# stopped by stop_panel and at exit.  Gives drive, timed, stop_panel, stats
# and ratio.

# drive ARGS...: qordrive, its output without carriage returns.
drive() { "$q" -t 60 "$bin/qordrive.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# timed ARGS...: what a timing subcommand printed, "-" when it failed.
timed() { drive "$@" || echo -; }

stop_panel() {
  if [ -n "$panel" ]; then
    drive command "$panel_class" "$panel_title" 32772 0 >/dev/null || true
    drive gone "$panel_class" "$panel_title" 15000 >/dev/null || true
    local i
    for i in $(seq 100); do kill -0 "$panel" 2>/dev/null || break; sleep 0.1; done
    kill "$panel" 2>/dev/null || true
    wait "$panel" 2>/dev/null || true
    panel=""
  fi
}

bench_cleanup() {
  stop_panel
  if [ -n "$keeper" ]; then
    kill "$keeper" 2>/dev/null || true
    wait "$keeper" 2>/dev/null || true
  fi
  timeout 30 "$server" -k >/dev/null 2>&1 || true
  [ -n "$started_xvfb" ] && qor_xvfb_stop
  return 0
}

# stats VALUES...: "median [lowest-highest]" of the runs that gave a time.
stats() {
  printf '%s\n' "$@" | grep -E '^[0-9]+$' | sort -n |
    awk '{v[NR]=$1} END {if (NR) printf "%s [%s-%s]", v[int((NR+1)/2)], v[1], v[NR]; else printf "-"}'
}
ratio() { awk -v a="${1%% *}" -v b="${2%% *}" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }

bench_environment() {
  bin="$QOR_TOP/build/win64/bin"
  medium="$QOR_TOP/build/win64/medium"
  export WINEPREFIX="$QOR_TOP/build/$1"
  qor_wine_env
  wine=/usr/lib/wine/wine64
  server=/usr/lib/wine/wineserver64
  q="$QOR_TOP/tools/wine/qwine"
  target="$WINEPREFIX/drive_c/Program Files/TV Drovan"
  install_dir='C:\Program Files\TV Drovan'
  panel_class="Kestrova Glimvale"
  panel_title="Panel"
  started_xvfb=""
  if [ -z "${DISPLAY:-}" ]; then
    qor_xvfb_start
    started_xvfb=1
  fi
}

# win PATH: the Linux path as Wine's drive Z: shows it.
win() { printf 'Z:%s' "$(printf '%s' "$1" | tr '/' '\\')"; }

bench_session() {
  bench_environment "$1"
  keeper="" panel=""
  trap bench_cleanup EXIT
  # One Wine session for the run, its desktop held up by a hidden window.
  qor_wine_start
  timeout -k 5 3600 "$wine" "$bin/qordrive.exe" listen "Bench Keeper" Keeper 3600000 </dev/null >/dev/null 2>&1 &
  keeper=$!
  drive wait "Bench Keeper" Keeper 60000 >/dev/null || sleep 2
  "$QOR_TOP/tools/install-by-hand.sh" "$bin" >/dev/null
  # Without the TV window program: where a benchmark needs a TV window,
  # qordrive plays it.
  rm -f "$target/video.ex_"
}
