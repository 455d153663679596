#!/usr/bin/env bash
# Processor time of the interactive programs while they wait for a key, run by hand; not
# a test. Each program runs in an 80 x 25 pane of a tmux server of its own (the viewer
# also on a virtual X server, in its window) and is brought to the place measured; then
# its utime + stime (/proc/PID/stat) and its voluntary context switches (wake-ups) are
# read over the measured time:
#   menus          orva-pc at its menus, the logo passed
#   open menu      the File menu pulled down
#   file dialog    the kit's file dialog (Graphics, Load)
#   launch window  NMR, Normal Lorentz Spectrum on the engine's AB.FRE: the tool's form
#   editor         vaskpad on AB.ORV
#   viewer         the spectrum viewer in its window on Xvfb (Graphics, Load of AB.XYP)
#   viewer, F4     its coordinate display, which follows the mouse (polls it)
#   bench/idle_cpu.sh [bin directory, default build/bin] [seconds, default 10]
set -euo pipefail

bin=$(realpath -- "${1:-"$(dirname "${BASH_SOURCE[0]}")/../build/bin"}")
seconds=${2:-10}
here=$(dirname "$(realpath -- "${BASH_SOURCE[0]}")")
work=$(mktemp -d)
runs=0
socket="idlecpu$$-$runs"
xvfb_pid=
cleanup() {
  tmux -L "$socket" kill-server 2> /dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2> /dev/null || true; fi
  rm -rf -- "$work"
}
trap cleanup EXIT
cd -- "$work"

# The engine's line list and spectrum of the AB example, for the tool and the viewer.
cp -- "$here/../examples/AB.ORV" .
printf "'AB.ORV'\r\n'AB.LST'\r\n'AB.SCR'\r\n'AB.XYP'\r\n'AB.FRE'\r\n" > ORVA.CON
ORVA_SCREEN=headless ORVA_KEYS='' "$bin/orva" > /dev/null

tm() { tmux -L "$socket" "$@"; }
send() { tm send-keys -t idle "$@"; }
# Polls the pane for a text, at most 30 s.
wait_for() {
  for _ in $(seq 1 300); do
    if tm capture-pane -p -t idle 2> /dev/null | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  echo "not seen: $1" >&2
  tm capture-pane -p -t idle >&2 || true
  exit 1
}
# Polls the pane until a text has gone, at most 30 s.
wait_gone() {
  for _ in $(seq 1 300); do
    if ! tm capture-pane -p -t idle | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  echo "still seen: $1" >&2
  exit 1
}
# Starts a program in a fresh pane of a server of its own, with the given environment
# words first.
start() {
  tm kill-server 2> /dev/null || true
  runs=$((runs + 1))
  socket="idlecpu$$-$runs"
  rm -rf -- .config
  tm new-session -d -s idle -x 80 -y 25 \
    "cd '$work' && exec env -u ORVA_SCREEN -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME='$work/.config' LANG=C.UTF-8 $*"
}
# utime + stime of the pane's program over the measured time, and its wake-ups.
measure() {
  local what=$1 pid stat0 stat1 cs0 cs1 hz
  pid=$(tm display-message -p -t idle '#{pane_pid}')
  sleep 1  # what the last key started is over
  hz=$(getconf CLK_TCK)
  stat0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  cs0=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status")
  sleep "$seconds"
  stat1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  cs1=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status")
  awk -v w="$what" -v t=$((stat1 - stat0)) -v hz="$hz" -v s="$seconds" -v c=$((cs1 - cs0)) \
    'BEGIN { printf "%-14s %6.2f %% of a core  %7.1f wake-ups/s\n", w, 100 * t / hz / s, c / s }'
}

shell_at_menus() {
  start "$@" "'$bin/orva-pc'"
  wait_for "ORVA-PC, V1.0E  940708"
  send Space
  wait_for "Press Alt or F10 for Menu."
}

shell_at_menus
measure "menus"
send F10 Enter
wait_for "Exit      Alt+F4"
measure "open menu"
send Escape
wait_gone "Exit      Alt+F4"
send F10 Right Right Right Enter
wait_for "Load and display previously saved NMR spectra."
send l
wait_for "Select Lorentz spectrum to load"
measure "file dialog"

send Escape
wait_gone "Select Lorentz spectrum to load"
send F10 Right Right Right Right Enter
wait_for "Start ORVA generator."
send l
wait_for "AB.FRE"
send Enter
wait_for "Editing..."
measure "launch window"

printf 'AB.ORV\r\n' > VASKPAD.INI
start "'$bin/vaskpad'"
wait_for "AB QUARTET"
measure "editor"

if command -v Xvfb > /dev/null; then
  display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  shell_at_menus DISPLAY=":$display"
  send F10 Right Right Right Enter
  wait_for "Load and display previously saved NMR spectra."
  send l
  wait_for "Select Lorentz spectrum to load"
  send Enter
  wait_for "The spectrum is shown in its own window."
  measure "viewer"
  send F4  # typed in the terminal, which the viewer reads beside its window
  sleep 1
  measure "viewer, F4"
else
  echo "viewer: Xvfb is not installed"
fi
