#!/usr/bin/env bash
# Runs a journey program on a desktop of its own: a virtual X server on a display number it finds
# free, a window manager on it, and the program on the xcb platform, so that focus, activation and
# mouse events come as a desktop hands them over. Skips (exit 77) where the X server or the window
# manager is not installed.
#   on_desktop.sh PROGRAM [ARGUMENTS...]
set -u
program="$1"
shift
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "on_desktop: $tool is not installed, skipped"
    exit 77
  fi
done
work="$(mktemp -d)"
xvfb=""
wm=""
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  wm="" xvfb=""
}
trap 'stop; rm -rf "$work"' EXIT
# The X server on a display number it picks, and the window manager on it, once both are up: true
# then. The window manager has taken the screen once it names its check window on the root window;
# the first window must not show before, or no one manages it.
desktop() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/display" ] || return 1
  display=":$(tr -d '[:space:]' <"$work/display")"
  DISPLAY="$display" openbox >"$work/openbox.log" 2>&1 &
  wm=$!
  managed() { DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  for _ in $(seq 600); do
    managed && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  managed
}
# A server that went as its window manager came (its display taken from it) is started again.
started=""
for attempt in 1 2 3; do
  if desktop; then
    started=1
    break
  fi
  echo "on_desktop: attempt $attempt: the desktop did not start"
  cat "$work/xvfb.log" "$work/openbox.log" 2>/dev/null
  stop
done
[ -n "$started" ] || exit 1
# Under the sanitizers: the xcb platform's plugins and drivers are unloaded before the program ends,
# and what they keep is then reported as leaks of no module that can be named or suppressed. The
# program's own memory is leak-checked by the same journeys offscreen.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" "$@"
