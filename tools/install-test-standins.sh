#!/usr/bin/env bash
# Puts the stand-ins for the user's own programs into a test or demo Wine
# prefix (never into a user's system; the installer does not ship them):
# the simple MAPI library MAPI32.DLL in the system directory (loaded as
# native, so that it is used instead of Wine's own), and a picture viewer
# registered for ".bmp" behind the shell's "open" verb.
#
#   tools/install-test-standins.sh BIN_DIR    (WINEPREFIX names the prefix)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=${1:?usage: install-test-standins.sh BIN_DIR}
export WINEPREFIX=${WINEPREFIX:-$top/build/wineprefix}

cp "$bin/MAPI32.DLL" "$WINEPREFIX/drive_c/windows/system32/MAPI32.DLL"
viewer="$WINEPREFIX/drive_c/Program Files/Picture Viewer"
mkdir -p "$viewer"
cp "$bin/PictureViewer.exe" "$viewer/PictureViewer.exe"

q="$top/tools/wine/qwine"
d="$bin/qordrive.exe"
"$q" -t 60 "$d" reg-set-string HKCU 'Software\Wine\DllOverrides' mapi32 native >/dev/null
"$q" -t 60 "$d" reg-set-string HKCR '.bmp' - GlimvaleTest.Picture >/dev/null
"$q" -t 60 "$d" reg-set-string HKCR 'GlimvaleTest.Picture\shell\open\command' - \
  '"C:\Program Files\Picture Viewer\PictureViewer.exe" "%1"' >/dev/null
