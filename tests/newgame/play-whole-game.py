#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Rollamo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays one whole game of Rollamo in a real window, through mouse and keyboard only.

A private Xvfb runs the program. "Game > New" names seat 1 "Tester" and keeps
the offered kinds (seat 1 Human, seat 2 CPU). The scripted human reads the dice
from screenshots of the board, puts aside the best set of counting dice with
right clicks, and ends the turn once it holds 350 points. The computer plays
its own turns without pauses. The run succeeds when the winner message has
appeared and the statistics in the settings file show the game.

Usage: play-whole-game.py [--program PATH] [--display :N] [--shots DIR] [--timeout S]
Without --display (or ROLLAMO_XVFB_DISPLAY), Xvfb picks a free display itself.
Exit status 77 when Xvfb, xdotool or ImageMagick is missing.
"""

import argparse
import itertools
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

# Board places, in pixels of the main window's client area.
THROW_BUTTON = (560, 60)
NEXT_BUTTON = (560, 150)
DIE_SIZE = 50
DIE_PLACES_X = range(10, 430)  # every place ScatterDice can give a die
DIE_PLACES_Y = range(10, 220)
SLOT_INNER = [(96 * j + 23, 280) for j in range(5)]
SEAT1_SCORE_AREA = (19, 357, 170, 419)  # left, top, right, bottom
MIN_TURN_POINTS = 350

GREEN = (0, 128, 0)
BLACK = (0, 0, 0)
DARK_GREY = (128, 128, 128)
LIGHT_GREY = (192, 192, 192)
WHITE = (255, 255, 255)
BLACK_PIXELS_PER_PIP = 41

HUMAN_NAME = "Tester"
STILL_FOR = 0.15  # seconds without a change on the screen before it is read


def run(*args, env=None, check=True):
    done = subprocess.run(args, env=env, capture_output=True, text=True)
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(args)} failed: {done.stderr.strip()}")
    return done.stdout


class Screen:
    """A screenshot of the whole X screen, read pixel by pixel."""

    def __init__(self, env):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=env,
                              capture_output=True, check=True).stdout
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if not match:
            raise Failure("unreadable screenshot")
        self.width = int(match.group(1))
        self.pixels = data[match.end():]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


class Rollamo:
    def __init__(self, env, program, config, shots):
        self.env = env
        self.config = config
        self.shots = shots
        # Its error output stays visible: sanitizer reports and Qt warnings.
        self.process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL)
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Rollamo$").split()[0]
        self.origin = self.client_origin()
        self.shot_number = 0

    def xdotool(self, *args, check=True):
        return run("xdotool", *args, env=self.env, check=check)

    def window_geometry(self, window):
        text = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=") for line in text.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def client_origin(self):
        # The client area starts below the menu bar, with the board's green.
        x, y, _, height = self.window_geometry(self.window)
        screen = self.still_screen()
        for row in range(y, y + height):
            if screen.at(x + 2, row) == GREEN:
                return x, row
        raise Failure("no board in the main window")

    def click(self, place, button=1):
        x, y = place
        self.xdotool("mousemove", str(self.origin[0] + x), str(self.origin[1] + y),
                     "click", str(button))

    def still_screen(self, limit=10.0):
        """Waits until the screen has stopped changing and returns it."""
        previous = Screen(self.env)
        changed = time.monotonic()
        while True:
            time.sleep(0.05)
            current = Screen(self.env)
            now = time.monotonic()
            if current.pixels != previous.pixels:
                changed = now
            elif now - changed >= STILL_FOR:
                return current
            if now - changed > limit:
                raise Failure("the screen does not settle")
            previous = current

    def pixel(self, screen, x, y):
        return screen.at(self.origin[0] + x, self.origin[1] + y)

    def save_shot(self, name, area=None):
        self.shot_number += 1
        path = self.shots / f"{self.shot_number:03d}-{name}.png"
        args = ["import", "-window", "root"]
        if area:
            x, y, w, h = area
            args += ["-crop", f"{w}x{h}+{x}+{y}"]
        subprocess.run(args + [str(path)], env=self.env, check=True)
        return path

    def other_windows(self):
        """Visible top-level windows of the program besides the main window."""
        found = self.xdotool("search", "--onlyvisible", "--pid", str(self.process.pid), check=False)
        windows = []
        for window in found.split():
            if window == self.window:
                continue
            geometry = self.window_geometry(window)
            if geometry[2] > 20 and geometry[3] > 20:
                windows.append((window, geometry))
        return windows

    def wait_for_window(self, name, limit=10.0):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            found = self.shown_window(name)
            if found:
                return found
            time.sleep(0.05)
        raise Failure(f"no window {name!r}")

    def settings(self):
        path = self.config / "rollamo" / "rollamo.ini"
        return path.read_text() if path.exists() else ""

    def choose_from_menu(self, menu, command, done, what, shot=None, limit=10.0):
        """Alt and the menu's letter, then the command's letter (or the letters, blank
        apart, of a submenu and its command), until done() gives a value,
        which it returns. A menu key that comes while the window is still busy may be lost,
        so the menu is tried again; shot names a screenshot of the open menu."""
        for attempt in range(3):
            self.xdotool("windowfocus", "--sync", self.window)
            self.xdotool("key", f"alt+{menu}")
            self.still_screen()
            if shot and attempt == 0:
                self.save_shot(shot)
            self.xdotool("key", *command.split())
            end = time.monotonic() + limit
            while time.monotonic() < end:
                value = done()
                if value:
                    return value
                time.sleep(0.05)
            self.xdotool("key", "Escape", "Escape", check=False)
        raise Failure(what)

    def shown_window(self, name):
        found = self.xdotool("search", "--onlyvisible", "--name", name, check=False).split()
        return found[0] if found else None


def die_at(app, screen, x, y):
    """The face of the die whose image starts at (x, y), or None."""
    p = lambda dx, dy: app.pixel(screen, x + dx, y + dy)
    if not (p(3, 0) == BLACK and p(2, 0) == GREEN and p(0, 7) == BLACK and p(1, 7) == DARK_GREY
            and p(2, 7) == LIGHT_GREY and p(4, 7) == WHITE):
        return None
    black = sum(p(dx, dy) == BLACK for dx in range(5, 45) for dy in range(5, 45))
    face, rest = divmod(black, BLACK_PIXELS_PER_PIP)
    if rest != 0 or not 1 <= face <= 6:
        raise Failure(f"a die at ({x}, {y}) with {black} black pixels")
    return face


def table_dice(app, screen):
    dice = []
    for y in DIE_PLACES_Y:
        for x in DIE_PLACES_X:
            if app.pixel(screen, x + 3, y) == BLACK:
                face = die_at(app, screen, x, y)
                if face:
                    dice.append((x, y, face))
    return dice


def slot_faces(app, screen):
    return [die_at(app, screen, x, y) for x, y in SLOT_INNER]


def score(faces):
    """Points of a set of dice put aside, and whether every one of them counts."""
    counts = [0] * 7
    for face in faces:
        counts[face] += 1
    points = 0
    if all(counts[f] == 1 for f in range(1, 6)) or all(counts[f] == 1 for f in range(2, 7)):
        return 2000, True
    for n, value in ((5, 100000), (4, 10000), (3, 1000)):
        if counts[1] == n:
            points += value
            counts[1] = 0
    for n, factor in ((5, 10000), (4, 1000), (3, 100)):
        for face in range(2, 7):
            if counts[face] == n:
                points += face * factor
                counts[face] = 0
    points += 100 * counts[1] + 50 * counts[5]
    return points, sum(counts[f] for f in (2, 3, 4, 6)) == 0


def best_aside(dice):
    """The dice worth most when put aside together, all of them counting; fewer on a tie."""
    best, best_points = [], 0
    for size in range(1, len(dice) + 1):
        for chosen in itertools.combinations(dice, size):
            points, all_count = score([face for _, _, face in chosen])
            if all_count and points > best_points:
                best, best_points = list(chosen), points
    return best, best_points


class Game:
    def __init__(self, app):
        self.app = app
        self.turns = 0
        self.winner_shot = None

    def check_no_message(self, when):
        windows = self.app.other_windows()
        if windows:
            shot = self.app.save_shot("unexpected-message", windows[0][1])
            raise Failure(f"a message box {when}: see {shot}")

    def human_on_turn(self, screen):
        left, top, right, bottom = SEAT1_SCORE_AREA
        return any(self.app.pixel(screen, x, y) == WHITE
                   for y in range(top, bottom + 1, 2) for x in range(left, right + 1))

    def play_turn(self):
        """One turn of the human; True when the game has ended after it."""
        self.turns += 1
        turn_total = 0
        self.app.click(THROW_BUTTON)
        while True:
            screen = self.app.still_screen()
            self.check_no_message("after a throw")
            dice = table_dice(self.app, screen)
            if self.turns == 3 and turn_total == 0:
                self.app.save_shot("mid-game")
            chosen, points = best_aside(dice)
            if not chosen:
                break  # nothing counts: the turn fails
            for x, y, _ in chosen:
                self.app.click((x + DIE_SIZE // 2, y + DIE_SIZE // 2), button=3)
            screen = self.app.still_screen()
            aside = sorted(f for f in slot_faces(self.app, screen) if f)
            if aside != sorted(face for _, _, face in chosen):
                raise Failure(f"slots show {aside}, put aside {chosen}")
            if len(table_dice(self.app, screen)) != len(dice) - len(chosen):
                raise Failure("the dice put aside are still on the table")
            if len(chosen) < len(dice) and turn_total + points >= MIN_TURN_POINTS:
                break
            turn_total += points
            self.app.click(THROW_BUTTON)
        self.app.click(NEXT_BUTTON)
        return self.after_next_player()

    def after_next_player(self):
        # The computer's turn runs inside the click; it may end the game.
        screen = self.app.still_screen()
        windows = self.app.other_windows()
        if not windows:
            if not self.human_on_turn(screen):
                raise Failure("the human is not on turn after the computer's turn")
            return False
        window, geometry = windows[0]
        self.winner_shot = self.app.save_shot("winner-message", geometry)
        self.app.save_shot("winner-message-screen")
        if "[Statistics]" in self.app.settings():
            raise Failure("statistics were written before the winner message was closed")
        self.app.xdotool("windowfocus", "--sync", window)
        self.app.xdotool("key", "Return")
        self.app.still_screen()
        if self.app.other_windows():
            raise Failure("the winner message did not close, or another box followed")
        return True


def play(args, work, shots):
    config = work / "config"
    (config / "rollamo").mkdir(parents=True)
    # Without the computer's pauses a game takes seconds, not minutes.
    (config / "rollamo" / "rollamo.ini").write_text("[Game]\nDelay=0\n")

    xvfb, env = start_xvfb(args.display, work)
    app = None
    try:
        app = Rollamo(env, args.program, config, shots)
        app.save_shot("start")

        dialog = app.choose_from_menu("g", "n", lambda: app.shown_window("^New Game Setup$"),
                                      "Game > New showed no setup dialog")
        app.still_screen()
        app.save_shot("new-game-dialog", app.window_geometry(dialog))
        app.xdotool("type", "--delay", "20", HUMAN_NAME)
        app.xdotool("key", "Return")
        app.still_screen()
        if app.other_windows():
            raise Failure("the setup dialog is still open")
        if f"Player1={HUMAN_NAME}" not in app.settings():
            raise Failure("the name typed was not stored")

        game = Game(app)
        deadline = time.monotonic() + args.timeout
        while not game.play_turn():
            if time.monotonic() > deadline:
                raise Failure(f"no winner after {game.turns} turns of the human")
        app.save_shot("game-over")

        won, lost = recorded_games(app)
        if won + lost != 1:
            raise Failure(f"the statistics do not show one game:\n{app.settings()}")
        end_through_menu(app)
        print(f"game over after {game.turns} turns of the human, who {'won' if won else 'lost'}")
        if args.shots:
            print(f"winner message: {game.winner_shot}")
        print(app.settings().strip())
    finally:
        stop(app, xvfb)


def recorded_games(app):
    """Games won and lost by the human, as the statistics in the settings file have them."""
    settings = app.settings()
    counts = []
    for key in ("Single Won", "Single Lost"):
        match = re.search(rf"^{key}=(\d+)$", settings, re.M)
        counts.append(int(match.group(1)) if match else 0)
    return tuple(counts)


def end_through_menu(app):
    """With no game running, "Game > End" closes the window without a question."""
    app.choose_from_menu("g", "e", lambda: app.process.poll() is not None,
                         "Game > End did not close the program")
    status = app.process.returncode
    if status != 0:
        raise Failure(f"the program ended with status {status}")


def stop(app, xvfb):
    if app and app.process.poll() is None:
        app.process.terminate()
        app.process.wait(timeout=10)
    xvfb.terminate()
    xvfb.wait(timeout=10)


def main(play_game=play, description=__doc__, timeout=600):
    """Runs play_game(args, work folder, screenshot folder) with the common options."""
    parser = argparse.ArgumentParser(description=description.splitlines()[0])
    parser.add_argument("--program", default=str(Path(__file__).resolve().parents[2] / "build/app/rollamo"))
    parser.add_argument("--display", default=os.environ.get("ROLLAMO_XVFB_DISPLAY"),
                        help="X display for Xvfb, such as :58")
    parser.add_argument("--shots", help="folder for the screenshots (kept)")
    parser.add_argument("--timeout", type=float, default=timeout)
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            return 77
    with tempfile.TemporaryDirectory() as temp:
        work = Path(temp)
        shots = Path(args.shots) if args.shots else work / "shots"
        shots.mkdir(parents=True, exist_ok=True)
        try:
            play_game(args, work, shots)
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            if not args.shots:
                print("(run with --shots DIR to keep the screenshots)", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
