# SPDX-FileCopyrightText: 2026 The Rollamo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that start the real game and look at its window. It
# makes the folder work, with the game's settings under work/config and its
# cache and runtime folders beside them; on exit it ends the game (app_pid)
# and the X server (xvfb_pid) and removes work.
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$work/config"
export XDG_CACHE_HOME="$work/cache"
export XDG_STATE_HOME="$work/state"
# Nothing of the desktop this runs in: no session or accessibility bus of the
# caller's, no runtime folder shared with other runs.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
unset QT_QPA_PLATFORM
# The program's English texts, whatever language the machine speaks.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# fail TEXT: says what failed, shows the game's output (work/rollamo.log), exits.
fail() {
  echo "FAILED: $*"
  echo "program output:"
  cat "$work/rollamo.log" 2>/dev/null
  exit 1
}

# start_xvfb: starts an X server of its own, sets DISPLAY and xvfb_pid; fails
# when it does not start. Xvfb chooses a free display number itself and writes
# it once it accepts clients, so parallel runs never clash.
start_xvfb() {
  local number=
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    number=$(head -n 1 "$work/display" 2>/dev/null)
    [[ $number =~ ^[0-9]+$ ]] && break
    sleep 0.1
  done
  [[ $number =~ ^[0-9]+$ ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$number"
}

# game_window PID SECONDS: prints the game's main window once it shows, while
# process PID runs; returns 1 when it has not shown within SECONDS.
game_window() {
  local pid=$1 window=
  for _ in $(seq "$(($2 * 2))"); do
    window=$(xdotool search --onlyvisible --name '^Rollamo$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && echo "$window" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.5
  done
  return 1
}

# end_game WINDOW: chooses Game, End from the keyboard. With no game running
# the window closes without a question.
end_game() {
  xdotool windowfocus --sync "$1"
  xdotool key alt+g
  sleep 0.3
  xdotool key e
}
