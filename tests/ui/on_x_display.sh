#!/usr/bin/env bash
# Runs a command on an X display of its own: a virtual X server (Xvfb) that starts before it and ends with it,
# on the first free display number, so that several such commands run side by side. The window tests then run
# on Qt's X platform (xcb), as the program does on a desktop.
#   tests/ui/on_x_display.sh <command> [arguments...]
set -euo pipefail
number_file="$(mktemp)"
trap 'rm -f "$number_file"; [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true' EXIT
# -displayfd: the server picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
server=$!
for _ in $(seq 1 200); do
  [ -s "$number_file" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$number_file" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
# No session bus either: nothing on the test's display needs one, and Qt's X platform would try to reach or start
# one (its libdbus keeps a block to the end, which the leak check of the sanitizer build reports).
DISPLAY=":$(head -n1 "$number_file")" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$@"
