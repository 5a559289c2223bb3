#!/usr/bin/env bash
# Runs inside a virtual display, as the user under test: starts the installed program and, with
# an update file given, chooses File, Update, types the file's path into the real dialog, waits
# out the progress window and confirms the message; then ends the program.
#   Usage: drive_window.sh [UPDATE_FILE]
set -euo pipefail
update=${1:-}
# The program starts once the display takes connections.
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.2
done
seerlex &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# A visible window of the program with exactly this title (xdotool's own match ignores case, and
# the program's menus are named "seerlex"), waiting up to the given seconds for one.
window() {  # TITLE SECONDS
  for _ in $(seq $(($2 * 5))); do
    for w in $(xdotool search --pid "$pid" --onlyvisible --name . 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return 0; }
    done
    sleep 0.2
  done
  return 1
}

main=$(window 'Seerlex v1.10' 60)
echo "main window up"
[ -n "$update" ] || exit 0

# File, Update with the mouse and the item's letter, until the file dialog opens (a click that
# comes while the program is still starting up is not taken).
dialog=""
for _ in $(seq 20); do
  main=$(window 'Seerlex v1.10' 10)
  xdotool mousemove --window "$main" 18 8 click 1 2>/dev/null || continue
  sleep 0.5
  xdotool key --clearmodifiers u
  dialog=$(window Open 3) && break
  xdotool key --clearmodifiers Escape
done
[ -n "$dialog" ]
sleep 1
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$update"
xdotool key --clearmodifiers Return
echo "update file chosen"
# The progress window runs for about five seconds; then the message under the program's title.
message=$(window Seerlex 60)
xdotool windowfocus --sync "$message"
xdotool key --clearmodifiers Return
echo "message confirmed"
