#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Rollamo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real program in an X server of its own, the way a person sees it:
# waits for its window and checks board pixels on a screenshot; starts a game
# against the computer and sees the computer's throw on the screen while its
# turn is still running; then chooses Game, End from the keyboard (Alt+G, E),
# confirms, and expects exit code 0 with "Delay" stored.
# Usage: RollamoUnderXvfb.sh path/to/rollamo
set -uo pipefail

program=$1
skip=77

for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit $skip
  fi
done

source "$(dirname "$0")/../support/RealWindow.sh"
start_xvfb

timeout 150 "$program" >"$work/rollamo.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Rollamo$' | head -n 1)
[ -n "$window" ] || fail "no window titled Rollamo"
sleep 1 # let the first paint reach the server

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X" = 90 ] && [ "$Y" = 43 ] || fail "window at $X,$Y, not 90,43"
[ "$WIDTH" = 632 ] || fail "window $WIDTH wide, not 632"
# The client area is the bottom 434 rows, below the menu bar.
client_top=$((Y + HEIGHT - 434))

import -window root "$work/shot.png" || fail "no screenshot"

# Client pixel, as "r,g,b".
pixel() {
  convert "$work/shot.png" -format "%[fx:int(255*p{$((X + $1)),$((client_top + $2))}.r)],%[fx:int(255*p{$((X + $1)),$((client_top + $2))}.g)],%[fx:int(255*p{$((X + $1)),$((client_top + $2))}.b)]" info:
}
expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "pixel $1,$2 is $got, expected $3 ($4)"
}
green=0,128,0
lime=0,255,0
black=0,0,0
expect_pixel 5 5 $green "table"
expect_pixel 48 278 $lime "top edge of slot 0"
expect_pixel 21 300 $black "left edge of slot 0"
expect_pixel 48 305 $green "inside slot 0"
expect_pixel 300 349 $black "board frame, outer line of the top bar"
expect_pixel 300 351 $lime "board frame, top bar"
expect_pixel 300 400 $green "empty score board"
expect_pixel 628 430 $green "beyond the board"

# Client rectangle, as "left right top bottom", holds some pixel of the colour.
region_has() {
  convert "$work/shot.png" -crop "$(($2 - $1 + 1))x$(($4 - $3 + 1))+$((X + $1))+$((client_top + $3))" \
    +repage -format %c histogram:info:- | grep -q "$5"
}
table_shows_dice() { region_has 10 479 10 269 '#FFFFFF'; }
# The name of the seat on turn is written in white; seat n's column is 160 n + 75.
on_turn() { region_has $((160 * $1 + 45)) $((160 * $1 + 105)) 360 376 '#FFFFFF'; }
click_client() { xdotool mousemove $((X + $1)) $((client_top + $2)) click 1; }

# Screenshots until the condition holds, for at most 10 s.
shows_within_10s() {
  for _ in $(seq 40); do
    import -window root "$work/shot.png"
    "$@" && return 0
    sleep 0.25
  done
  return 1
}
human_threw() { table_shows_dice && on_turn 0; }

# Alt+G, then the command's letter, and prints the window it opens. A menu key
# that comes while the window is still busy may be lost, so the menu is tried
# again.
game_menu() { # letter title
  local attempt opened
  for attempt in 1 2 3; do
    xdotool windowfocus --sync "$window"
    xdotool key alt+g
    sleep 0.3
    xdotool key "$1"
    opened=$(timeout 10 xdotool search --sync --onlyvisible --name "$2" | head -n 1)
    if [ -n "$opened" ]; then
      echo "$opened"
      return 0
    fi
    xdotool key Escape Escape
  done
  return 1
}

# The setup dialog offers seat 1 Human, seat 2 CPU; Enter presses its OK.
dialog=$(game_menu n '^New Game Setup$') || fail "no setup dialog"
xdotool windowfocus --sync "$dialog"
xdotool key Return
for _ in $(seq 40); do
  xdotool search --onlyvisible --name '^New Game Setup$' >/dev/null || break
  sleep 0.25
done

click_client 560 60 # Throw Dice
shows_within_10s human_threw || fail "no dice on the table after seat 1's throw"

# Next Player with nothing put aside: the turn fails and the computer plays,
# pausing two seconds between its steps without returning to the event loop.
click_client 560 150
seen=
for _ in $(seq 40); do
  sleep 0.25
  import -window root "$work/shot.png"
  if on_turn 1 && table_shows_dice; then
    seen=1
    break
  fi
done
[ -n "$seen" ] || fail "the computer's throw never showed during its turn"

# What the screen shows, for a failure's message.
board_state() {
  local seat on=none
  for seat in 0 1; do on_turn $seat && on="seat $((seat + 1))"; done
  echo "on turn: $on; dice on the table: $(table_shows_dice && echo yes || echo no)"
}

ini="$XDG_CONFIG_HOME/rollamo/rollamo.ini"

# Answers the box titled with a blank with Enter, again while it stays, and
# returns once the window titled $1 is gone.
answer_until_gone() { # title box
  xdotool windowfocus --sync "$2"
  for _ in $(seq 40); do
    xdotool key Return
    sleep 0.5
    xdotool search --onlyvisible --name "$1" >/dev/null || return 0
  done
  return 1
}

# A computer turn that throws again and again takes a while. The only box that
# may come up in it tells of the computer's win: four 1s or five of a kind in
# one throw win the game at once. The statistics count the game as the human's
# loss once that box is answered; any other box is a fault.
won=
for _ in $(seq 240); do
  sleep 0.25
  import -window root "$work/shot.png"
  box=$(xdotool search --onlyvisible --name '^ $' | head -n 1)
  if [ -n "$box" ]; then
    state=$(board_state)
    answer_until_gone '^ $' "$box" || fail "the box in the computer's turn stays open"
    grep -q '^Single Lost=1\r\?$' "$ini" 2>/dev/null ||
      fail "a box came up during the computer's turn ($state)"
    won=1
    break
  fi
  on_turn 0 && break
done
[ -n "$won" ] || on_turn 0 || fail "the computer's turn did not end after a minute ($(board_state))"

if [ -n "$won" ]; then
  echo "the computer won in its first turn"
  # With no game running, End closes the window without asking.
  end_game "$window"
else
  # During a game, End asks first (a box titled with a blank); Enter answers Yes.
  question=$(game_menu e '^ $') || fail "Game, End did not ask"
  answer_until_gone '^Rollamo$' "$question"
fi

wait "$app_pid"
status=$?
app_pid=
[ "$status" = 0 ] || fail "exit code $status"

grep -q '^Delay=2\r\?$' "$ini" 2>/dev/null || fail "no Delay=2 in $ini"
echo "passed"
