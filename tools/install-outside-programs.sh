#!/usr/bin/env bash
# Puts the stand-ins for programs that come from outside the suite into a
# test or demo Wine prefix, where a user's own installations would have put
# them (never into a user's system: the suite's installer does not ship
# them):
#   - the Teletext program, C:\Program Files\Teletext\Teletext.ex_, with
#     win.ini [Teletext] TeletextDir naming its directory;
#   - the simple MAPI library MAPI32.DLL in the system directory (loaded as
#     native, so that it is used instead of Wine's own), the user's mail
#     program for the file list's E-mail;
#   - a picture viewer registered for ".bmp" behind the shell's "open" verb.
#
#   tools/install-outside-programs.sh BIN_DIR    (WINEPREFIX names the prefix)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=${1:?usage: install-outside-programs.sh BIN_DIR}
export WINEPREFIX=${WINEPREFIX:-$top/build/wineprefix}
q="$top/tools/wine/qwine"
d="$bin/qordrive.exe"

teletext="$WINEPREFIX/drive_c/Program Files/Teletext"
mkdir -p "$teletext"
cp "$bin/Teletext.exe" "$teletext/Teletext.ex_"
"$q" -t 60 "$d" winini-set Teletext TeletextDir 'C:\Program Files\Teletext' >/dev/null

cp "$bin/MAPI32.DLL" "$WINEPREFIX/drive_c/windows/system32/MAPI32.DLL"
"$q" -t 60 "$d" reg-set-string HKCU 'Software\Wine\DllOverrides' mapi32 native >/dev/null

viewer="$WINEPREFIX/drive_c/Program Files/Picture Viewer"
mkdir -p "$viewer"
cp "$bin/PictureViewer.exe" "$viewer/PictureViewer.exe"
"$q" -t 60 "$d" reg-set-string HKCR '.bmp' - GlimvaleTest.Picture >/dev/null
"$q" -t 60 "$d" reg-set-string HKCR 'GlimvaleTest.Picture\shell\open\command' - \
  '"C:\Program Files\Picture Viewer\PictureViewer.exe" "%1"' >/dev/null
