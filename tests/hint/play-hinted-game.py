#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one whole game of Rollamo in a real window, doing what every hint says.

A private Xvfb runs the program with an empty cache folder. Options > Computer
Strength > Expert is chosen from the keyboard, then "Game > New" keeps the offered seats
(seat 1 Human, seat 2 CPU). The two-seat strategy table starts computing in the
background, on threads below normal priority; the hint box's Cancel stops it,
and those threads must be gone afterwards, so the game is played by the
points policy on both sides. In each step of the human's turn the script presses Ctrl+H and reads
the hint from the screen alone: the gold rings on the dice to put aside and
the ring round the button to press. It right-clicks the ringed dice and
presses the ringed button, until the winner message appears.

Usage and exit status as play-whole-game.py's.
"""

import importlib.util
import sys
import time
from pathlib import Path

# The whole-game run's screen reading and program driving.
_spec = importlib.util.spec_from_file_location(
    "play_whole_game", Path(__file__).resolve().parents[1] / "newgame" / "play-whole-game.py")
whole = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(whole)
Failure = whole.Failure

GOLD = (255, 200, 0)
TABLE = (10, 10, 479, 269)  # left, top, right, bottom: where thrown dice lie
DICE_AND_SLOTS = (0, 0, 479, 331)
# A pixel of the top edge of the ring round each button.
BUTTON_RINGS = {"throw": (560, 37), "next": (560, 127)}
HUMAN_NAME = "Hinted"


def solving_threads(pid):
    """The program's threads below normal priority: those of the background computation."""
    count = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            fields = (task / "stat").read_text().rsplit(")", 1)[1].split()
        except FileNotFoundError:
            continue  # a thread that has just ended
        count += int(fields[16]) > 0  # the nice value
    return count


def gold_rings(app, screen):
    """The top-left corners of the gold rings on the table, one per marked die."""
    left, top, right, bottom = TABLE
    gold = {(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1)
            if app.pixel(screen, x, y) == GOLD}
    rings = []
    while gold:
        todo = [gold.pop()]
        ring = list(todo)
        while todo:
            x, y = todo.pop()
            for near in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if near in gold:
                    gold.remove(near)
                    todo.append(near)
                    ring.append(near)
        rings.append((min(x for x, _ in ring), min(y for _, y in ring)))
    return sorted(rings)


def ringed_button(app, screen):
    ringed = [name for name, (x, y) in BUTTON_RINGS.items() if app.pixel(screen, x, y) == GOLD]
    if len(ringed) != 1:
        raise Failure(f"the hint rings {ringed or 'no'} button(s)")
    return ringed[0]


class HintedGame:
    def __init__(self, app):
        self.app = app
        self.hints = 0
        self.turns = 0
        self.box = None
        self.winner_shot = None

    def messages(self):
        """Visible windows of the program other than the main window and the hint box."""
        return [(w, g) for w, g in self.app.other_windows() if w != self.box]

    def check_box_clear_of_dice(self):
        x, y, width, height = self.app.window_geometry(self.box)
        ox, oy = self.app.origin
        left, top, right, bottom = DICE_AND_SLOTS
        if x <= ox + right and ox + left < x + width and y <= oy + bottom and oy + top < y + height:
            raise Failure(f"the hint box at {x},{y} {width}x{height} covers the dice")

    def hint(self):
        """Presses Ctrl+H and reads the hint: the ringed dice and the button."""
        self.app.xdotool("key", "ctrl+h")
        screen = self.app.still_screen()
        self.hints += 1
        if self.hints == 3:
            self.app.save_shot("hint")
        return gold_rings(self.app, screen), ringed_button(self.app, screen)

    def play_turn(self):
        """One turn of the human; True when the game has ended after it."""
        self.turns += 1
        rings, button = self.hint()
        if rings or button != "throw":
            raise Failure("before the first throw the hint is not simply to throw")
        self.app.click(whole.THROW_BUTTON)
        while True:
            self.app.still_screen()
            rings, button = self.hint()
            for x, y in rings:
                self.app.click((x + whole.DIE_SIZE // 2, y + whole.DIE_SIZE // 2), button=3)
            screen = self.app.still_screen()
            if gold_rings(self.app, screen):
                raise Failure("the rings stayed after the dice were moved")
            aside = [face for face in whole.slot_faces(self.app, screen) if face]
            if len(aside) != len(rings):
                raise Failure(f"{len(rings)} dice ringed, the slots show {aside}")
            if button == "next":
                break
            self.app.click(whole.THROW_BUTTON)
        self.app.click(whole.NEXT_BUTTON)
        return self.after_next_player()

    def after_next_player(self):
        # The computer's turn runs inside the click; it may end the game.
        self.app.still_screen()
        messages = self.messages()
        if not messages:
            if not whole.Game(self.app).human_on_turn(self.app.still_screen()):
                raise Failure("the human is not on turn after the computer's turn")
            return False
        window, geometry = messages[0]
        self.winner_shot = self.app.save_shot("winner-message", geometry)
        self.app.xdotool("windowfocus", "--sync", window)
        self.app.xdotool("key", "Return")
        self.app.still_screen()
        if self.messages():
            raise Failure("the winner message did not close, or another box followed")
        return True


def cancel_table(app, game):
    """Cancels the background computation from the hint box's keyboard."""
    game.box = app.wait_for_window("^Hint$")
    app.still_screen()
    app.save_shot("table-computing")
    if not solving_threads(app.process.pid):
        raise Failure("no computation runs after Expert was chosen in a two-seat game")
    # Cancel is the one control of the box that takes the keyboard.
    app.xdotool("windowfocus", "--sync", game.box)
    app.xdotool("key", "space")
    end = time.monotonic() + 60
    while solving_threads(app.process.pid):
        if time.monotonic() > end:
            raise Failure("the computation did not end after Cancel")
        time.sleep(0.1)
    app.save_shot("table-cancelled")
    app.xdotool("windowfocus", "--sync", app.window)


def play(args, work, shots):
    config = work / "config"
    (config / "rollamo").mkdir(parents=True)
    # Without the computer's pauses a game takes seconds, not minutes.
    (config / "rollamo" / "rollamo.ini").write_text("[Game]\nDelay=0\n")
    (work / "cache").mkdir()

    xvfb, env = whole.start_xvfb(args.display, work)
    env["XDG_CACHE_HOME"] = str(work / "cache")
    app = None
    try:
        app = whole.Rollamo(env, args.program, config, shots)
        app.still_screen()

        app.choose_from_menu("o", "c x", lambda: "Strength=Expert" in app.settings(),
                             "choosing Computer Strength, Expert stored no Strength=Expert",
                             shot="options-menu")
        app.still_screen()

        app.choose_from_menu("g", "n", lambda: app.shown_window("^New Game Setup$"),
                             "Game > New showed no setup dialog")
        app.still_screen()
        app.xdotool("type", "--delay", "20", HUMAN_NAME)
        app.xdotool("key", "Return")
        app.still_screen()

        game = HintedGame(app)
        cancel_table(app, game)
        game.check_box_clear_of_dice()

        deadline = time.monotonic() + args.timeout
        while not game.play_turn():
            if time.monotonic() > deadline:
                raise Failure(f"no winner after {game.turns} turns of the human")
        app.save_shot("game-over")

        won, lost = whole.recorded_games(app)
        if won + lost != 1:
            raise Failure(f"the statistics do not show the game against the expert:\n"
                          f"{app.settings()}")
        whole.end_through_menu(app)
        print(f"game over after {game.turns} turns and {game.hints} hints of the human, "
              f"who {'won' if won else 'lost'}")
    finally:
        whole.stop(app, xvfb)


if __name__ == "__main__":
    sys.exit(whole.main(play, __doc__, timeout=240))
