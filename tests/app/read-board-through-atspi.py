#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the board of the running program through AT-SPI, as a screen reader does.

A private D-Bus session and Xvfb run the program with its accessibility bridge
on. The script starts a game from the keyboard, throws with Ctrl+T and reads
the dice, slots, turn points and seats from the accessible tree; then it takes
the board's focus with Tab, marks the focused die with Space, puts it aside
with Enter and reads the tree again, listening for the events that tell a
screen reader of each change; last it puts the next die aside through its
accessible action. The faces read after the throw decide what the
slot and the turn points must say then.

Usage: read-board-through-atspi.py --program PATH
Exit status 77 when Xvfb, xdotool, dbus-run-session or pyatspi is missing.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from atspi_session import STEP_LIMIT, expect, run, session, wait_until  # noqa: E402

EVENTS = ("object:property-change:accessible-name", "object:state-changed:focused",
          "object:state-changed:checked")


DIE_ON_TABLE = re.compile(r"die [1-5] showing ([1-6]), on the table$")


def check(program, work, pyatspi):
    with session(program, work, pyatspi, EVENTS) as (reader, app):
        board = reader.board()

        # Game > New, the offered seats (a Human, then a CPU), OK.
        app.menu(["alt+g", "n"], opens="New Game Setup")
        app.focus("New Game Setup")
        app.xdotool("key", "Return")
        wait_until("the setup dialog to close", lambda: not app.shown("New Game Setup"),
                   STEP_LIMIT)
        app.focus("Rollamo")
        app.xdotool("key", "ctrl+t")

        def names_now():
            return [name for name, _, _, _ in reader.read(board)]
        reader.wait_for("the five dice on the table",
                        lambda: all(DIE_ON_TABLE.match(name) for name in names_now()[:5]))

        tree = reader.read(board)
        names = [name for name, _, _, _ in tree]
        print("after the throw:", *names, sep="\n  ", flush=True)
        dice = [DIE_ON_TABLE.match(name) for name in names[:5]]
        expect(all(role == "push button" for _, role, _, _ in tree[:10]), "dice and slots are buttons")
        expect(names[5:10] == [f"slot {n}, empty" for n in range(1, 6)], f"slots: {names[5:10]}")
        expect(names[10] == "turn points 0, not enough", f"turn points: {names[10]}")
        expect(re.match(r".+, score 0, failed turns left 5, on turn$", names[11]), names[11])
        expect(re.match(r".+, score 0, failed turns left 5$", names[12]), names[12])
        expect([showing for _, _, _, showing in tree[13:15]] == [False, False],
               "the empty seats are not on the score board")
        expect(names[15:17] == ["Throw Dice", "Next Player"], f"the buttons: {names[15:]}")

        def focused_now():
            return [index for index, (_, _, has, _) in enumerate(reader.read(board)) if has]

        # Tab from the throw button over the other button into the board.
        reader.events.clear()
        app.xdotool("key", "Tab", "Tab")
        focused = reader.wait_for("the focus on a die", lambda: (
            lambda now: now if len(now) == 1 and now[0] < 5 else None)(focused_now()))
        first = focused[0]
        reader.wait_for("the focus event for the die",
                        lambda: names[first] in reader.named("object:state-changed:focused"))

        # Space marks the die, as a click does.
        reader.events.clear()
        app.xdotool("key", "space")
        marked = names[first] + ", marked"
        reader.wait_for(f"the die read as {marked!r}", lambda: names_now()[first] == marked)
        reader.wait_for("the event that tells of the mark",
                        lambda: marked in reader.named("object:state-changed:checked"))

        # Enter puts it aside, as a double click does.
        reader.events.clear()
        app.xdotool("key", "Return")
        face = int(dice[first].group(1))
        reader.wait_for("the die put aside",
                        lambda: names_now()[first] == f"die {first + 1} showing {face}, put aside")
        tree = reader.read(board)
        after = [name for name, _, _, _ in tree]
        print("after Enter on the focused die:", *after, sep="\n  ", flush=True)
        expect(after[5] == f"slot 1, die {first + 1} showing {face}", f"slot 1: {after[5]}")
        points = {1: 100, 5: 50}.get(face, 0)
        expect(after[10] == f"turn points {points}, not enough", f"turn points: {after[10]}")
        for name in (after[first], after[5]):
            reader.wait_for(f"the event that tells of {name!r}",
                            lambda: name in reader.named("object:property-change:accessible-name"))
        now = [index for index, (_, _, has, _) in enumerate(tree) if has]
        expect(len(now) == 1 and now[0] != first and DIE_ON_TABLE.match(after[now[0]]),
               f"the focus did not go on to a die on the table: {now}")

        # A tool that acts for the player puts the next die aside through its action.
        second = now[0]
        action = board[second].queryAction()
        offered = [action.getName(i) for i in range(action.nActions)]
        expect(offered == ["Press", "Put aside"], f"the die's actions: {offered}")
        action.doAction(offered.index("Put aside"))
        second_face = int(DIE_ON_TABLE.match(after[second]).group(1))
        reader.wait_for("the second die in slot 2",
                        lambda: names_now()[6] == f"slot 2, die {second + 1} showing {second_face}")
        print("passed")


if __name__ == "__main__":
    sys.exit(run(__doc__, check))
