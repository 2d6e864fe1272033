#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Rollamo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Unpacks a built .deb into a throwaway root and starts the game from it in an
# X server of its own. Its window must show with the icon drawn from its SVG
# (which takes the SVG plugin the package depends on) and with the window
# class that the desktop entry names; Game, End must then close it with exit
# code 0. The simulator from the package must play an expert seat from the
# strategy table of the data package, without solving the game again.
# Usage: PackagedGameStarts.sh rollamo_VERSION_ARCH.deb rollamo-data_VERSION_all.deb
set -uo pipefail

deb=$1
data_deb=$2
source "$(dirname "$0")/../support/RealWindow.sh"

root=$work/root
dpkg -x "$deb" "$root" || fail "cannot unpack $deb"
dpkg -x "$data_deb" "$root" || fail "cannot unpack $data_deb"
table=$root/usr/share/games/rollamo/win-table.bin
[ -f "$table" ] || fail "no strategy table in $data_deb"
XDG_CACHE_HOME=$work/cache timeout 60 "$root/usr/games/rollamo-sim" --games 20 --summary \
  --seats expert,cpu,none,none --table "$table" >"$work/sim.log" 2>&1 ||
  fail "rollamo-sim with the packaged table: $(cat "$work/sim.log")"
if grep -q solving "$work/sim.log"; then fail "rollamo-sim solved the game again: $(cat "$work/sim.log")"; fi
program=$root/usr/games/rollamo
[ -x "$program" ] || fail "no /usr/games/rollamo in $deb"
entry=$root/usr/share/applications/io.github.rollamo.Rollamo.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "the desktop entry names no window class"

start_xvfb

timeout 60 "$program" >"$work/rollamo.log" 2>&1 &
app_pid=$!

window=$(game_window "$app_pid" 20) || fail "no window titled Rollamo"
# grep reads all of xprop's output: quitting early would fail the pipe.
xprop -id "$window" _NET_WM_ICON | grep '^_NET_WM_ICON(CARDINAL) = ' >/dev/null ||
  fail "the window has no icon"
xprop -id "$window" WM_CLASS | grep "= \"$wm_class\", " >/dev/null ||
  fail "window class $(xprop -id "$window" WM_CLASS), not $wm_class"

end_game "$window"
wait "$app_pid"
status=$?
app_pid=
[ "$status" = 0 ] || fail "exit code $status"
echo "passed: the packaged table was used, and the packaged game started, showed its window and closed"
