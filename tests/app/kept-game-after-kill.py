#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A game killed with SIGKILL at random moments comes back as it was.

The real program plays a game of a Human against the computer (the computer
without pauses) under Xvfb, the human's moves made by keys and through the
dice's accessible actions. After a random number of moves and a random wait
the board is read through AT-SPI, as a screen reader reads it, and the program
is killed with SIGKILL; started again, it asks whether to resume the
interrupted game, Yes, and the board read again must be the board before the
kill: every die, slot, the turn points and each seat's score, failed turns and
turn.

Usage: kept-game-after-kill.py --program PATH
Exit status 77 when Xvfb, xdotool, dbus-run-session or pyatspi is missing.
"""

import random
import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from atspi_session import STEP_LIMIT, Program, expect, run, session, wait_until  # noqa: E402
from xvfb_display import Failure  # noqa: E402

KILLS = 12
NO_PAUSE = "[Game]\nDelay=0\n"
ON_TABLE = re.compile(r"die [1-5] showing ([1-6]), on the table$")
TURN_POINTS = re.compile(r"turn points (\d+), ")
BANK_MINIMUM = 350


def board_of(reader, app):
    """The board of this very program: a killed one may still be on the bus a while."""
    def found():
        desktop = reader.pyatspi.Registry.getDesktop(0)
        for candidate in desktop:
            try:
                if candidate is not None and candidate.name == "rollamo" and \
                        candidate.get_process_id() == app.process.pid:
                    frame = next((c for c in candidate if c and c.name == "Rollamo"), None)
                    return next((c for c in frame if c and c.name == "board"), None) \
                        if frame else None
            except Exception:  # gone meanwhile
                continue
        return None
    return wait_until("the board of the program on the accessibility bus", found, STEP_LIMIT)


def names(board):
    return [child.name for child in board]


def settled(reader, board):
    """The board's names once they stay the same for a moment."""
    previous = None
    while True:
        reader.pump(0.3)
        now = names(board)
        if now == previous:
            return now
        previous = now


def move(reader, app, board, rng, warned):
    """One move of the human on turn; the key that a warning refused is not tried again."""
    now = settled(reader, board)
    free = [i for i, name in enumerate(now[:5]) if (m := ON_TABLE.match(name)) and
            m.group(1) in "15"]
    points = int(TURN_POINTS.match(now[10]).group(1))
    if free and not warned:
        action = board[rng.choice(free)].queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Put aside"))
        print(f"  put aside at {now[10]}", flush=True)
        return None
    key = "ctrl+n" if points >= BANK_MINIMUM else "ctrl+t"
    if warned:
        key = "ctrl+t" if warned == "ctrl+n" else "ctrl+n"
    app.focus("Rollamo")
    app.xdotool("key", key)
    print(f"  {key} at {now[10]}", flush=True)
    return key


def play(reader, app, board, rng, moves):
    warned = None
    for _ in range(moves):
        key = move(reader, app, board, rng, warned)
        time.sleep(0.2)
        warned = None
        if app.message_box():
            app.answer("Return")
            warned = key
            if not human_on_turn(board) and app.process.poll() is None:
                return False  # the game is over
        reader.wait_for("the human on turn again", lambda: human_on_turn(board))
    return True


def human_on_turn(board):
    return names(board)[11].endswith(", on turn")


def new_game(app):
    app.menu(["alt+g", "n"], opens="New Game Setup")
    app.focus("New Game Setup")
    app.xdotool("key", "Return")  # the offered seats: a Human, then a CPU
    wait_until("the setup dialog to close", lambda: not app.shown("New Game Setup"), STEP_LIMIT)
    app.focus("Rollamo")


def restarted(program, env, reader):
    """The program started again, showing its resume question. On a shared machine a
    start can fail to reach the X server at all (another server taking the same display
    number); such a start, which has not touched the kept game, is tried again."""
    for attempt in range(3):
        app = Program(program, env, reader)
        if wait_until("the resume question or the program's end",
                      lambda: app.message_box() or app.process.poll() is not None, STEP_LIMIT) \
                is not True:
            return app
        print(f"the program ended at its start ({app.process.returncode}); again", flush=True)
    raise Failure("the program does not start again")


def check(program, work, pyatspi):
    rng = random.Random(25)
    with session(program, work, pyatspi, (), settings=NO_PAUSE) as (reader, first):
        app = first
        board = board_of(reader, app)
        new_game(app)
        reader.wait_for("the human on turn", lambda: human_on_turn(board))
        for kill in range(KILLS):
            if not play(reader, app, board, rng, rng.randint(1, 4)):
                new_game(app)
            time.sleep(rng.uniform(0.0, 0.5))
            before = settled(reader, board)
            app.process.kill()
            app.process.wait(timeout=10)

            app = restarted(program, app.env, reader)
            app.answer("Return")  # Yes, the default
            board = board_of(reader, app)
            after = settled(reader, board)
            print(f"kill {kill + 1}: {after[10]}; {after[11]}; {after[12]}", flush=True)
            expect(after == before, f"kill {kill + 1}: the board before the kill\n  " +
                   "\n  ".join(before) + "\nand after it\n  " + "\n  ".join(after))
            app.focus("Rollamo")
        app.end()
        print("passed")


if __name__ == "__main__":
    sys.exit(run(__doc__, check))
