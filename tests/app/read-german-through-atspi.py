#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program in German through AT-SPI, as a screen reader does.

The program runs under LANG=de_DE.UTF-8 and LANGUAGE=de in Xvfb and a private
D-Bus session. The script reads the menu bar, the menus and the buttons from
the accessible tree, starts a game from the keyboard, throws twice and reads
the warning that refuses the second throw; then it chooses Spiel > Beenden and
reads the question, whose Ja and Nein come from Qt's own German translation,
and answers Nein.

Usage: read-german-through-atspi.py --program PATH
Exit status 77 when Xvfb, xdotool, dbus-run-session or pyatspi is missing.
"""

import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from atspi_session import STEP_LIMIT, expect, run, session, wait_until  # noqa: E402

GERMAN = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de"}
MENUS = {
    "Spiel": ["Neu", "Speichern und beenden", "Beenden"],
    "Optionen": ["Computerzüge zeigen", "Statistik", "Statistik zurücksetzen", "Hausregeln...",
                 "Würfelbilanz...", "Tipp", "Computerstärke",
                 "Leicht (gewinnt 36\u00a0% gegen Klassisch)",
                 "Klassisch (gewinnt 50\u00a0% gegen Klassisch)",
                 "Stark (gewinnt 58\u00a0% gegen Klassisch)",
                 "Experte (gewinnt 59\u00a0% gegen Klassisch)", "Trainer"],
    "Hilfe": ["Inhalt", "Über Rollamo"],
}
NO_DICE_ASIDE = "Mindestens ein Würfel muss beiseitegelegt werden!"
CANCEL_GAME = "Das laufende Spiel abbrechen?"


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def named_items(accessible, role):
    return [item.name for item in descendants(accessible) if item.getRoleName() == role]


def message_box(reader, text):
    """The program's window that shows `text`, once it is on the accessibility bus."""
    def found():
        for window in reader.application() or []:
            if window is not None and text in [item.name for item in descendants(window)]:
                return window
        return None
    return reader.wait_for(f"a message box saying {text!r}", found)


def check(program, work, pyatspi):
    with session(program, work, pyatspi, (), language=GERMAN) as (reader, app):
        frame = reader.frame("Rollamo")
        bar = wait_until("the menu bar", lambda: next(
            (item for item in descendants(frame) if item.getRoleName() == "menu bar"), None))
        titles = [menu.name for menu in bar]
        print("menu bar:", titles, flush=True)
        expect(titles == list(MENUS), f"the menu bar reads {titles}")
        for menu in bar:
            items = [item.name for item in descendants(menu)
                     if item.getRoleName() in ("menu item", "check menu item")]
            print(f"{menu.name}:", items, flush=True)
            expect(items == MENUS[menu.name], f"the menu {menu.name} reads {items}")
        buttons = named_items(frame, "push button")
        expect("Würfeln" in buttons and "Nächster Spieler" in buttons, f"the buttons: {buttons}")

        # Spiel > Neu, the offered seats, OK; then two throws without a die put aside.
        app.menu(["alt+s", "n"], opens="Neues Spiel einrichten")
        app.focus("Neues Spiel einrichten")
        app.xdotool("key", "Return")
        wait_until("the setup dialog to close", lambda: not app.shown("Neues Spiel einrichten"),
                   STEP_LIMIT)
        app.focus("Rollamo")
        app.xdotool("key", "ctrl+t")
        time.sleep(0.5)
        app.xdotool("key", "ctrl+t")
        box = message_box(reader, NO_DICE_ASIDE)
        buttons = named_items(box, "push button")
        print("warning:", NO_DICE_ASIDE, buttons, flush=True)
        expect(buttons == ["OK"], f"the warning's buttons: {buttons}")
        app.answer("Return")

        # Spiel > Beenden during the game asks first, with Qt's German buttons.
        app.menu(["alt+s", "b"], opens=None)
        box = message_box(reader, CANCEL_GAME)
        buttons = named_items(box, "push button")
        print("question:", CANCEL_GAME, buttons, flush=True)
        expect(sorted(buttons) == ["Ja", "Nein"], f"the question's buttons: {buttons}")
        app.answer("Escape")
        expect(app.shown("Rollamo"), "Nein keeps the game open")
        print("passed")


if __name__ == "__main__":
    sys.exit(run(__doc__, check))
