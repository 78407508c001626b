#!/usr/bin/env bash
# Puts the stand-ins for programs that come from outside the suite into a
# Wine prefix, where a user's own installations would have put them (the
# suite's installer never installs them):
#   - the Teletext program, C:\Program Files\Teletext\Teletext.ex_, with
#     win.ini [Teletext] TeletextDir naming its directory.
#
#   tools/install-outside-programs.sh BIN_DIR    (WINEPREFIX names the prefix)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=${1:?usage: install-outside-programs.sh BIN_DIR}
: "${WINEPREFIX:?WINEPREFIX names the prefix}"
q="$top/tools/wine/qwine"

teletext="$WINEPREFIX/drive_c/Program Files/Teletext"
mkdir -p "$teletext"
cp "$bin/Teletext.exe" "$teletext/Teletext.ex_"
"$q" -t 60 "$bin/qordrive.exe" winini-set Teletext TeletextDir 'C:\Program Files\Teletext' >/dev/null
