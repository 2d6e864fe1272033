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

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from xvfb_display import Failure, start_xvfb  # noqa: E402

SKIP = 77
IN_SESSION = "--in-private-session"
# How long one step may take: the sanitizer build on a machine that runs every test at once
# is slow, and no step may wait for ever.
STEP_LIMIT = 30.0


def wait_until(what, check, limit=10.0):
    end = time.monotonic() + limit
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


class Reader:
    """The program's accessible tree, read through pyatspi."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.events = []
        for kind in ("object:property-change:accessible-name", "object:state-changed:focused",
                     "object:state-changed:checked"):
            pyatspi.Registry.registerEventListener(self.events.append, kind)

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "rollamo":
                return app
        return None

    def frame(self, title, limit=STEP_LIMIT):
        app = wait_until("the program on the accessibility bus", self.application, limit)
        return wait_until(f"the window {title!r}",
                          lambda: next((c for c in app if c and c.name == title), None), limit)

    def board(self):
        frame = self.frame("Rollamo")
        return wait_until("the board", lambda: next((c for c in frame if c and c.name == "board"), None))

    def wait_active(self, title):
        """Waits until the program itself takes the window as active: keys sent before then
        may reach no widget on a busy machine."""
        frame = self.frame(title)
        self.wait_for(f"the window {title!r} to be active",
                      lambda: frame.getState().contains(self.pyatspi.STATE_ACTIVE))

    def pump(self, seconds=0.0):
        """Lets the events sent so far reach the listeners."""
        from gi.repository import GLib
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def wait_for(self, what, check, limit=STEP_LIMIT):
        """Waits for the program to answer a key, taking in its events meanwhile."""
        def pumped():
            self.pump()
            return check()
        return wait_until(what, pumped, limit)

    def read(self, board):
        """(name, role, focused, showing) of each child of the board."""
        states = self.pyatspi
        return [(child.name, child.getRoleName(),
                 child.getState().contains(states.STATE_FOCUSED),
                 child.getState().contains(states.STATE_SHOWING)) for child in board]

    def named(self, kind):
        return [event.source.name for event in self.events if event.type == kind and event.source]


DIE_ON_TABLE = re.compile(r"die [1-5] showing ([1-6]), on the table$")


def expect(condition, message):
    if not condition:
        raise Failure(message)


def check(args, work, pyatspi):
    xvfb, env = start_xvfb(None, work)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    app = None
    try:
        reader = Reader(pyatspi)  # also starts the accessibility bus for the program to find
        app = subprocess.Popen([args.program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)

        def xdotool(*words):
            return subprocess.run(["xdotool", *words], env=env, capture_output=True, text=True,
                                  check=True).stdout

        def shown(title):
            listed = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                    env=env, capture_output=True, text=True).stdout.split()
            return listed[0] if listed else None

        def window(title, limit=STEP_LIMIT):
            return wait_until(f"the window {title!r} on the screen", lambda: shown(title), limit)

        def focus(title):
            xdotool("windowfocus", "--sync", window(title))
            reader.wait_active(title)

        board = reader.board()

        # Game > New, the offered seats (a Human, then a CPU), OK. A menu key that comes
        # while the menu bar is still busy may be lost, so the menu is tried again.
        for attempt in range(3):
            focus("Rollamo")
            xdotool("key", "alt+g")
            time.sleep(0.3)
            xdotool("key", "n")
            try:
                window("New Game Setup", limit=10.0)
                break
            except Failure:
                if attempt == 2:
                    raise
                print("the menu did not open the setup dialog; trying again", flush=True)
                xdotool("key", "Escape", "Escape")
        focus("New Game Setup")
        xdotool("key", "Return")
        wait_until("the setup dialog to close", lambda: not shown("New Game Setup"), STEP_LIMIT)
        focus("Rollamo")
        xdotool("key", "ctrl+t")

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
        xdotool("key", "Tab", "Tab")
        focused = reader.wait_for("the focus on a die", lambda: (
            lambda now: now if len(now) == 1 and now[0] < 5 else None)(focused_now()))
        first = focused[0]
        reader.wait_for("the focus event for the die",
                        lambda: names[first] in reader.named("object:state-changed:focused"))

        # Space marks the die, as a click does.
        reader.events.clear()
        xdotool("key", "space")
        marked = names[first] + ", marked"
        reader.wait_for(f"the die read as {marked!r}", lambda: names_now()[first] == marked)
        reader.wait_for("the event that tells of the mark",
                        lambda: marked in reader.named("object:state-changed:checked"))

        # Enter puts it aside, as a double click does.
        reader.events.clear()
        xdotool("key", "Return")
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
    finally:
        if app and app.poll() is None:
            app.terminate()
            app.wait(timeout=10)
        xvfb.terminate()
        xvfb.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument(IN_SESSION, action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "dbus-run-session"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            return SKIP
    try:
        import pyatspi
    except ImportError:
        print("skipped: pyatspi is not installed")
        return SKIP
    if not args.in_private_session:
        # A session bus of its own: the accessibility bus and registry start in it. Their
        # sockets go in a runtime folder of its own too, or they would default to one under
        # the home folder that every other run of this test shares.
        with tempfile.TemporaryDirectory() as runtime:
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
            return subprocess.run(["dbus-run-session", "--", sys.executable, __file__, IN_SESSION,
                                   "--program", args.program], env=env).returncode
    with tempfile.TemporaryDirectory() as temp:
        try:
            check(args, Path(temp), pyatspi)
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
