#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Follows a game by ear: the real program as the real Orca speaks it.

A private D-Bus session and Xvfb run the program, Orca with its debug file and
speech-dispatcher with its dummy module. A game of Ann (human) and Cee
(computer, shown playing) starts by keys, the first field of the setup heard
by its name. Orca must say whose turn it is;
the faces of a throw within 2 s of Ctrl+T, as the board names them; the turn
points after a die is put aside; the end of Ann's turn and then Cee's turn
step by step, each throw and put-aside, its result and that Ann is on turn
again; the turn points and the score board on T and S; and in the help the line
the caret moves to after Down and the link Tab selects.

Usage: follow-game-with-orca.py --program PATH
Exit status 77 when Xvfb, xdotool, dbus-run-session, pyatspi, Orca or
speech-dispatcher is missing.
"""

import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from atspi_session import SKIP, STEP_LIMIT, Failure, expect, run, session, wait_until  # noqa: E402
from orca_session import NOTICE, Orca, missing  # noqa: E402

SETUP = "New Game Setup"
# Show Computer on; the setup dialog offers the names.
SETTINGS = "[Game]\nDelay=2\nPlayer1=Ann\nPlayer2=Cee\n"
THROWN = re.compile(r"Thrown: ([1-6](?:, [1-6])*)\.( Nothing scores\.)?")
DIE_NAME = re.compile(r"die ([1-5]) showing ([1-6]), on the table")
RESULT = re.compile(r"Cee (scores \d+, total \d+|loses \d+ points)\.|"
                    r"Cee's turn fails; failed turns left \d\.")
# How soon a throw must be heard.
THROW_LIMIT = 2.0
# The winner's box, as Orca reads it.
WINNER = "...and the winner after "
# A computer wins at once in about 0.6 % of its turns; a few new games make that harmless.
GAMES_TRIED = 3


def faces_on_table(board):
    return sorted(int(face) for child in list(board)[:5] if child
                  for _, face in DIE_NAME.findall(child.name))


def human_turn(app, reader, orca, board):
    """Ann throws, puts a counting die aside when there is one and passes the turn."""
    app.focus("Rollamo")
    orca.new()
    app.xdotool("key", "ctrl+t")
    pressed = time.monotonic()
    line = orca.wait_notice("the throw", THROWN.search, limit=STEP_LIMIT)
    heard_after = time.monotonic() - pressed
    print(f"  (heard {heard_after:.2f} s after Ctrl+T)", flush=True)
    expect(heard_after <= THROW_LIMIT, f"the throw was heard {heard_after:.2f} s after Ctrl+T")
    thrown = THROWN.search(line)
    faces = sorted(int(face) for face in thrown.group(1).split(", "))
    on_table = reader.wait_for("the dice on the table", lambda: faces_on_table(board) or None)
    expect(faces == on_table, f"heard {faces}, the board shows {on_table}")
    scores = thrown.group(2) is None
    expect(scores == (1 in faces or 5 in faces or any(faces.count(f) >= 3 for f in faces)
                      or faces in ([1, 2, 3, 4, 5], [2, 3, 4, 5, 6])),
           f"{line!r} wrong about what scores")
    if scores:
        counting = next(i for i, child in enumerate(list(board)[:5])
                        if DIE_NAME.search(child.name)
                        and int(DIE_NAME.search(child.name).group(2)) in (1, 5)) \
            if (1 in faces or 5 in faces) else None
        if counting is not None:
            action = board[counting].queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Put aside"))
            points = 100 if "showing 1" in board[counting].name else 50
            orca.wait_notice("the turn points after the put-aside",
                          lambda said: said == f"Turn points {points}, not enough.")
    app.focus("Rollamo")
    app.xdotool("key", "ctrl+n")
    orca.wait_notice("the end of Ann's turn", lambda said: said.startswith(
        "Ann's turn fails; failed turns left 4.") and said.endswith("Cee's turn."))


def computer_turn(orca):
    """Cee's turn, shown: throws and put-asides one by one, then the result and Ann's turn.
    False when Cee won the game at once (four 1s or five of a kind in one throw), which ends
    it in the winner's box with no turn for Ann."""
    steps = []

    def step(line):
        if line.startswith(WINNER):
            return True
        if not line.startswith(NOTICE):
            return False
        steps.append(line[len(NOTICE):])
        return line.endswith("Ann's turn.")
    end = orca.wait_for("Cee's turn to its end", step, limit=120.0)
    if end.startswith(WINNER):
        return False
    end = end[len(NOTICE):]
    expect(RESULT.search(end), f"no result of Cee's turn in {end!r}")
    throws = [said for said in steps if THROWN.fullmatch(said)]
    asides = [said for said in steps if said.startswith("Put aside: ")]
    expect(throws, f"no throw of Cee's heard: {steps}")
    expect(asides or "Nothing scores." in throws[-1], f"no put-aside of Cee's heard: {steps}")
    for aside in asides:
        expect(re.fullmatch(r"Put aside: [1-6](, [1-6])*\. Turn points \d+, "
                            r"(enough to bank|not enough)\.", aside), aside)
    return True


def new_game(app, orca):
    app.menu(["alt+g", "n"], opens=SETUP)
    app.focus(SETUP)
    orca.new()
    app.xdotool("key", "Return")
    wait_until("the setup dialog to close", lambda: not app.shown(SETUP), STEP_LIMIT)
    orca.wait_notice("whose turn it is", lambda said: said == "Ann's turn.")


def check_help(app, reader, orca, pyatspi):
    """F1 opens the help; Down reads the line the caret moves to, Tab the link it selects."""
    app.focus("Rollamo")
    app.xdotool("key", "F1")
    page = reader.frame("Rollamo Help")[0]
    text = page.queryText()
    app.focus("Rollamo Help")
    reader.wait_for("the focus in the page", lambda: reader.has(page, pyatspi.STATE_FOCUSED))
    # The page's first line is said with its focus; Down must come after.
    orca.wait_for("the help page", lambda said: "document frame" in said)
    orca.new()
    app.xdotool("key", "Down")
    reader.wait_for("the caret on the second line", lambda: text.caretOffset > 0)
    caret = text.caretOffset
    line = text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip()
    whole = text.getText(0, -1)
    paragraph = whole[whole.rfind("\n", 0, caret) + 1:].split("\n")[0].strip()
    expect(line and len(line) < len(paragraph), f"the line at the caret is its paragraph: {line!r}")
    orca.wait_for(f"the line {line!r} after Down", lambda said: said.strip() == line)
    app.xdotool("key", "Tab")
    reader.wait_for("a link selected", lambda: text.getNSelections() == 1)
    start, end = text.getSelection(0)
    link = text.getText(start, end).strip()
    orca.wait_for(f"the link {link!r} after Tab", lambda said: said.strip() == link)


def check(program, work, pyatspi):
    lacking = missing()
    if lacking:
        print(f"skipped: {lacking} is not installed")
        raise SystemExit(SKIP)
    with session(program, work, pyatspi, ("object:state-changed:showing",),
                 SETTINGS) as (reader, app):
        orca = Orca(app.env, work)
        try:
            board = reader.board()
            app.menu(["alt+g", "n"], opens=SETUP)
            app.focus(SETUP)
            orca.wait_for("seat 1's field by its name",
                          lambda said: said.startswith("Seat 1 name"))
            orca.new()
            app.xdotool("key", "Return")
            wait_until("the setup dialog to close", lambda: not app.shown(SETUP), STEP_LIMIT)
            orca.wait_notice("whose turn it is", lambda said: said == "Ann's turn.")

            for attempt in range(GAMES_TRIED):
                print("Ann's turn:", flush=True)
                human_turn(app, reader, orca, board)
                print("Cee's turn:", flush=True)
                if computer_turn(orca):
                    break
                print("Cee won at once; a new game", flush=True)
                app.answer("Return")
                new_game(app, orca)
            else:
                raise Failure(f"Cee won at once in {GAMES_TRIED} games")

            print("the reading keys:", flush=True)
            app.focus("Rollamo")
            app.xdotool("key", "t")
            orca.wait_notice("the turn points", lambda said: said == "Turn points 0, not enough.")
            app.xdotool("key", "s")
            orca.wait_notice("the score board", lambda said: re.fullmatch(
                r"Ann, score \d+, failed turns left \d, on turn\. "
                r"Cee, score \d+, failed turns left \d\.", said))

            print("the help:", flush=True)
            check_help(app, reader, orca, pyatspi)
        finally:
            orca.end()
    print("passed")


if __name__ == "__main__":
    sys.exit(run(__doc__, check))
