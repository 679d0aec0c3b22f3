#!/usr/bin/env bash
# The real program in a real window: under a virtual X server it starts, takes a click and
# exits cleanly on SIGTERM; without a sound card it plays silent; without a display it says so
# and exits non-zero.
set -uo pipefail
juego=${1:?usage: ventana.sh PATH_TO_GAME}
tmp=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null; rm -rf "$tmp"' EXIT
falla() { echo "ventana: $*" >&2; [ -f "$tmp/err" ] && sed 's/^/  stderr: /' "$tmp/err" | tail -20 >&2; exit 1; }

# No display at all.
if env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 XDG_DATA_HOME="$tmp/d0" \
    timeout 20 "$juego" >"$tmp/out" 2>"$tmp/err"; then
  falla "started without a display"
fi
grep -qi "display" "$tmp/err" || falla "no message about the missing display"

# A virtual display, no sound card.
num=$((90 + RANDOM % 100))
Xvfb ":$num" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$num" ] && break; sleep 0.1; done
export DISPLAY=":$num"
ALSOFT_DRIVERS=null XDG_DATA_HOME="$tmp/d1" "$juego" >"$tmp/out" 2>"$tmp/err" &
pid=$!
ventana=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
[ -n "$ventana" ] || falla "no window appeared"
sleep 2
kill -0 "$pid" 2>/dev/null || falla "the game died after opening its window"
xdotool mousemove --window "$ventana" 640 360 click 1
sleep 1
kill -0 "$pid" 2>/dev/null || falla "the game died on a click"
kill -TERM "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; falla "did not exit on SIGTERM"; }
wait "$pid"; rc=$?
[ "$rc" -eq 0 ] || falla "exit code $rc after SIGTERM"
[ -f "$tmp/d1/aventura/data.db" ] || falla "no save was made in the data folder"
echo "ventana: window opened, took a click, exited cleanly"
