#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sets up and plays games by keys and a screen reader alone, through AT-SPI.

A private D-Bus session and Xvfb run the program with its accessibility bridge
on. Game > New opens by keys; the script reads the setup dialog's whole tree
(every field and radio button named by its seat and kind, the headings tied to
them), types two names, makes seat 2 a Human with the arrow keys, each step
found by the keyboard focus the reader reports, and starts the game with
Enter. The board's items then name the seats as set up. Ctrl+H must be spoken
as a notification, with the dice named as the board names them, while the
keyboard stays with the game; putting the advised dice aside and throwing
leaves them kept aside and no longer showing, and the coach's word on the
throw is spoken too. A second game of two computer
seats without pauses runs to its end, after which no seat reads as on turn;
and F1 opens the help, a frame named with its title around the page.

Usage: play-by-reader-through-atspi.py --program PATH
Exit status 77 when Xvfb, xdotool, dbus-run-session or pyatspi is missing.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from atspi_session import STEP_LIMIT, Failure, expect, run, session, wait_until  # noqa: E402

EVENTS = ("object:state-changed:focused", "object:state-changed:showing",
          "object:state-changed:checked")
SETUP = "New Game Setup"
KINDS = ("Human", "CPU", "None")
# No pauses: a game of computer seats runs to its end at once. The coach on.
SETTINGS = "[Game]\nDelay=0\nCoach=1\n"
DIE_NAME = re.compile(r"die ([1-5]) showing ([1-6])")
# Children of the board: five dice, five slots, the turn points, four seats.
FIRST_SEAT = 11


def tree(accessible, depth=0):
    """(depth, accessible) of the accessible and everything below it, in order."""
    found = [(depth, accessible)]
    for child in accessible:
        if child is not None:
            found += tree(child, depth + 1)
    return found


def related(accessible, pyatspi, kind):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == kind:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def check_setup_dialog(reader, pyatspi):
    """Reads the dialog as a reader lists it; returns its accessible by name."""
    dialog = reader.frame(SETUP)
    print("the setup dialog as read:", flush=True)
    named = {}
    for depth, item in tree(dialog):
        states = [s for s, has in (("focused", pyatspi.STATE_FOCUSED),
                                   ("checked", pyatspi.STATE_CHECKED)) if reader.has(item, has)]
        labels = related(item, pyatspi, pyatspi.RELATION_LABEL_FOR)
        line = f"{item.getRoleName()} {item.name!r}"
        if states:
            line += " [" + ", ".join(states) + "]"
        if labels:
            line += f" label for {labels}"
        print("  " * (depth + 1) + line, flush=True)
        named[item.name] = item
    expect(dialog.getRoleName() == "dialog", f"the dialog reads as {dialog.getRoleName()}")
    offered = {1: "Human", 2: "CPU", 3: "None", 4: "None"}
    for seat in range(1, 5):
        field = named.get(f"Seat {seat} name")
        expect(field is not None and field.getRoleName() == "text", f"seat {seat}'s name field")
        for kind in KINDS:
            button = named.get(f"Seat {seat}: {kind}")
            expect(button is not None and button.getRoleName() == "radio button",
                   f"seat {seat}'s {kind} button")
            expect(reader.has(button, pyatspi.STATE_CHECKED) == (offered[seat] == kind),
                   f"seat {seat}: {kind} read as checked wrongly")
    expect(reader.has(named["Seat 1 name"], pyatspi.STATE_FOCUSED), "the focus starts in seat 1")
    for heading, control in (("Human", "Seat 1: Human"), ("CPU", "Seat 1: CPU"),
                             ("None", "Seat 1: None")):
        expect(related(named[heading], pyatspi, pyatspi.RELATION_LABEL_FOR) == [control],
               f"the heading {heading!r} is not tied to {control!r}")
    # A reader would call the field by the heading, "Name", not "Seat 1 name".
    expect(related(named["Seat 1 name"], pyatspi, pyatspi.RELATION_LABELLED_BY) == [],
           "seat 1's field is labelled by its heading")
    expect(not any(item.name == "" and item.getRoleName() in ("text", "radio button")
                   for _, item in tree(dialog)), "a field or radio button without a name")
    return named


def focused_in(reader, pyatspi, frame):
    return next((item.name for _, item in tree(frame)
                 if reader.has(item, pyatspi.STATE_FOCUSED) and item.getRoleName() != "dialog"),
                None)


def tab_to(app, reader, pyatspi, dialog, name):
    """Tab until the reader says that `name` has the focus."""
    for _ in range(20):
        if focused_in(reader, pyatspi, dialog) == name:
            return
        before = focused_in(reader, pyatspi, dialog)
        app.xdotool("key", "Tab")
        reader.wait_for("the focus to move on",
                        lambda: focused_in(reader, pyatspi, dialog) not in (None, before))
    raise Failure(f"Tab did not reach {name!r}")


def set_up(app, reader, pyatspi, names, kinds):
    """In the open dialog: types names {seat: name} and sets kinds {seat: kind} by keys."""
    dialog = reader.frame(SETUP)
    controls = {item.name: item for _, item in tree(dialog)}
    for seat, name in names.items():
        tab_to(app, reader, pyatspi, dialog, f"Seat {seat} name")
        app.xdotool("key", "ctrl+a")
        app.xdotool("type", "--delay", "50", name)
        field = controls[f"Seat {seat} name"].queryText()
        reader.wait_for(f"{name!r} in seat {seat}'s field",
                        lambda: field.getText(0, -1) == name)
    for seat, kind in kinds.items():
        # Tab stops at the seat's chosen kind; the arrows choose another.
        chosen = next(k for k in KINDS
                      if reader.has(controls[f"Seat {seat}: {k}"], pyatspi.STATE_CHECKED))
        tab_to(app, reader, pyatspi, dialog, f"Seat {seat}: {chosen}")
        steps = KINDS.index(kind) - KINDS.index(chosen)
        for _ in range(abs(steps)):
            app.xdotool("key", "Right" if steps > 0 else "Left")
        target = controls[f"Seat {seat}: {kind}"]
        reader.wait_for(f"seat {seat}: {kind} checked",
                        lambda: reader.has(target, pyatspi.STATE_CHECKED))
        expect(focused_in(reader, pyatspi, dialog) == f"Seat {seat}: {kind}",
               "the focus follows the chosen kind")


def board_names(reader, board):
    return [name for name, _, _, _ in reader.read(board)]


def notifications(reader):
    """What the reader was told as notifications since its events were cleared."""
    return [event.source.name for event in reader.events
            if event.type == "object:state-changed:showing" and event.detail1 == 1
            and event.source and event.source.getRoleName() == "notification"]


def check_coach(reader):
    """After a throw of the player's, the coach's word on it is spoken, the dice
    it names named as the board names them."""
    said = reader.wait_for("the coach spoken as a notification", lambda: [
        text for text in notifications(reader) if text.startswith("Coach: ")])[-1]
    print("the coach as spoken:", said, flush=True)
    if said != "Coach: best move.":
        expect(re.search(r"best was to put aside die [1-5] showing [1-6]", said) is not None,
               f"the coach names the dice as the board does: {said}")


def check_hint(app, reader, pyatspi, board):
    """Ctrl+H is spoken; the dice it names are the board's. Returns the dice to put aside."""
    app.focus("Rollamo")
    reader.events.clear()
    app.xdotool("key", "ctrl+h")

    def notified():
        return notifications(reader)
    spoken = reader.wait_for("the hint spoken as a notification", notified)[-1]
    print("the hint as spoken:", spoken.replace("\n", " | "), flush=True)
    names = board_names(reader, board)
    meant = [(int(number) - 1, int(face)) for number, face in
             DIE_NAME.findall(spoken.split("\n")[0])]
    for die, face in meant:
        expect(names[die].startswith(f"die {die + 1} showing {face}"),
               f"the hint names die {die + 1} with {face}, the board reads {names[die]!r}")
    expect(spoken.startswith("Put aside die") or spoken.startswith("Nothing here scores."),
           spoken)
    expect(reader.has(reader.frame("Rollamo"), pyatspi.STATE_ACTIVE),
           "the game window keeps the keyboard")

    # Asked again with the box up, it is said again.
    reader.events.clear()
    app.xdotool("key", "ctrl+h")
    again = reader.wait_for("the hint spoken again", notified)
    expect(again[-1] == spoken, f"said again differently: {again}")
    return [die for die, _ in meant], "Nothing" in spoken


def check_kept_dice_not_showing(app, reader, pyatspi, board):
    """Puts aside the dice the hint names and throws: they are kept, and not drawn."""
    for _ in range(10):
        dice, nothing = check_hint(app, reader, pyatspi, board)
        for die in dice:
            action = board[die].queryAction()
            action.doAction([action.getName(i) for i in range(action.nActions)].index("Put aside"))
            reader.wait_for(f"die {die + 1} put aside",
                            lambda: board_names(reader, board)[die].endswith("put aside"))
        if nothing:
            app.xdotool("key", "ctrl+n")  # the turn fails; the next one begins
        reader.events.clear()
        app.xdotool("key", "ctrl+t")
        if not nothing:
            check_coach(reader)
        if nothing or len(dice) == 5:
            # All five on the table again: nothing kept to look at.
            reader.wait_for("a new throw", lambda: all(" on the table" in n
                                                       for n in board_names(reader, board)[:5]))
            continue
        reader.wait_for("the dice kept aside",
                        lambda: all(board_names(reader, board)[d].endswith("kept aside")
                                    for d in dice))
        tree_now = reader.read(board)
        print("after the throw:", *[f"{n} (showing {s})" for n, _, _, s in tree_now[:5]],
              sep="\n  ", flush=True)
        for die in range(5):
            expect(tree_now[die][3] != (die in dice), f"die {die + 1} showing {tree_now[die][3]}")
        for die in dice:
            reader.wait_for(f"the reader told that die {die + 1} no longer shows", lambda: any(
                event.type == "object:state-changed:showing" and event.detail1 == 0
                and event.source and event.source.name == tree_now[die][0]
                for event in reader.events))
        return
    raise Failure("no throw with dice to keep in ten tries")


def check(program, work, pyatspi):
    with session(program, work, pyatspi, EVENTS, SETTINGS) as (reader, app):
        board = reader.board()
        before = reader.read(board)
        print("before the first game:", *[f"{n} (showing {s})" for n, _, _, s in before[:5]],
              sep="\n  ", flush=True)
        expect(not any(showing for _, _, _, showing in before[:5]), "undrawn dice read as showing")

        app.menu(["alt+g", "n"], opens=SETUP)
        app.focus(SETUP)
        check_setup_dialog(reader, pyatspi)
        set_up(app, reader, pyatspi, {1: "Ann"}, {2: "None"})
        app.xdotool("key", "Return")
        wait_until("the setup dialog to close", lambda: not app.shown(SETUP), STEP_LIMIT)

        seats = reader.wait_for("the seats set up", lambda: (
            lambda names: names if names[FIRST_SEAT].startswith("Ann") else None)(
                board_names(reader, board))[FIRST_SEAT:FIRST_SEAT + 4])
        print("the seats:", *seats, sep="\n  ", flush=True)
        expect(seats == ["Ann, score 0, failed turns left 5, on turn", "seat 2, empty",
                         "seat 3, empty", "seat 4, empty"], f"the seats: {seats}")
        expect(not any(s for _, _, _, s in reader.read(board)[:5]), "dice showing before a throw")

        app.focus("Rollamo")
        app.xdotool("key", "ctrl+t")
        reader.wait_for("the five dice on the table",
                        lambda: all(" on the table" in n for n in board_names(reader, board)[:5]))
        check_kept_dice_not_showing(app, reader, pyatspi, board)

        # Two computer seats without pauses: the game runs to its end inside the command.
        app.menu(["alt+g", "n"], opens=None)
        app.answer("Return")  # yes, cancel the game in progress
        app.window(SETUP)
        app.focus(SETUP)
        set_up(app, reader, pyatspi, {}, {1: "CPU", 2: "CPU"})
        app.xdotool("key", "Return")
        wait_until("the setup dialog to close", lambda: not app.shown(SETUP), STEP_LIMIT)
        app.answer("Return")  # the winner's message
        over = reader.wait_for("the game to end with a winner at 10000 or more", lambda: (
            lambda seats: seats if any(int(re.search(r"score (-?\d+)", s).group(1)) >= 10000
                                       for s in seats) else None)(
                board_names(reader, board)[FIRST_SEAT:FIRST_SEAT + 2]), limit=120)
        print("after the game:", *over, sep="\n  ", flush=True)
        expect(not any(seat.endswith("on turn") for seat in over), "a seat on turn after the game")

        # F1: the help, a frame with its title, the page inside it.
        app.focus("Rollamo")
        reader.events.clear()
        app.xdotool("key", "F1")
        help_frame = reader.frame("Rollamo Help")
        expect(help_frame.getRoleName() == "frame", f"the help reads as {help_frame.getRoleName()}")
        page = help_frame[0]
        text = page.queryText()
        print("the help:", help_frame.getRoleName(), repr(help_frame.name), ">",
              page.getRoleName(), repr(page.name), f"{text.characterCount} characters", flush=True)
        expect(page.getRoleName() == "document frame", f"the page reads as {page.getRoleName()}")
        expect("Contents" in text.getText(0, -1), "the page's text")
        reader.wait_for("the focus in the page", lambda: reader.has(page, pyatspi.STATE_FOCUSED))
        reader.wait_for("the reader told of the focus in the page", lambda: any(
            event.type == "object:state-changed:focused" and event.detail1 == 1 and event.source
            and event.source.getRoleName() == "document frame" for event in reader.events))
        print("passed")


if __name__ == "__main__":
    sys.exit(run(__doc__, check))
