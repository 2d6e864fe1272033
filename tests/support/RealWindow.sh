# SPDX-FileCopyrightText: 2026 The Rollamo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that start the real game and look at its window.

# start_xvfb FOLDER: starts an X server of its own, sets DISPLAY and xvfb_pid;
# returns 1 when it did not start. Xvfb chooses a free display number itself
# and writes it once it accepts clients, so parallel runs never clash.
start_xvfb() {
  local folder=$1 number=
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    number=$(head -n 1 "$folder/display" 2>/dev/null)
    [[ $number =~ ^[0-9]+$ ]] && break
    sleep 0.1
  done
  [[ $number =~ ^[0-9]+$ ]] || return 1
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
