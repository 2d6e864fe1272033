#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every window of the real program lies whole on the screen, at a scale factor.

The program runs under Xvfb and openbox on a screen of the given size, with
QT_SCALE_FACTOR set. The main window keeps its place (90, 43, scaled) where it
fits there and lies on the screen everywhere; so do New Game Setup, the
statistics, the about box, Help and a question box. Then a game of a person
against a computer is set up and thrown, and Ctrl+H shows the hint: its box
lies on the screen, off the dice, the slots, the buttons and the turn points,
and off the seats' columns of the score board, also as it changes with the
progress row of the strategy table's computation. On the screen the game
nearly fills, the same in a game of four seats.

Usage: windows-on-screen.py WxH@SCALE --program PATH [--shots DIR], with one
of the SCREENS.
Exit status 77 when Xvfb, openbox or python3-xlib is missing.
"""

import sys
import time

sys.dont_write_bytecode = True  # keep the source folder clean
import x_session  # noqa: E402
from x_session import CLIENT_SIZE, Failure, X  # noqa: E402

WINDOW_PLACE = (90, 43)
# In the client area: the slots and the turn points end at row 331; the
# score board's columns of seats 0 and 1 are columns -5 to 314, from row 349
# down, each seat's 160 wide.
SLOTS_BOTTOM = 331
SEATS = (-5, 349, 314, 429)
SEAT_PITCH = 160
# Where the game fills the screen, the box is checked in a game of four too.
CROWDED = "1280x1024@2"


def frame(session, window):
    """The window with the window manager's frame: x, y, width, height."""
    x, y, width, height = session.geometry(window)
    extents = window.get_full_property(session.atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
    left, right, top, bottom = extents.value if extents else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def framed(session, window):
    """The frame once the window manager has put it round the window."""
    atom = session.atom("_NET_FRAME_EXTENTS")
    session.wait(lambda: window.get_full_property(atom, X.AnyPropertyType), 10,
                 "the window manager does not frame the window")
    time.sleep(0.3)  # the program may move it once it knows its frame
    return frame(session, window)


def on_screen(session, area):
    width, height = (int(n) for n in session.screen.split("x"))
    x, y, w, h = area
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def expect_on_screen(session, title):
    window = session.wait_for_window(title)
    area = framed(session, window)
    if not on_screen(session, area):
        raise Failure(f"{title!r} at {area} is not whole on the {session.screen} screen")
    print(f"{title!r}: {area}")
    return window, area


def check_dialogs(session):
    def menu(key, *steps):
        session.activate(session.window)
        session.key(key, "Alt_L")
        time.sleep(0.4)
        for step in steps:
            session.key(step)
            time.sleep(0.1)

    menu("g", "n")
    expect_on_screen(session, "New Game Setup")
    session.key("Escape")
    session.wait(lambda: not session.find_window("New Game Setup"), 10, "setup dialog stays")

    menu("o", "Down", "Return")
    stats, _ = expect_on_screen(session, "Single Player Statistics")
    session.activate(stats)
    session.key("Return")

    menu("h", "a")
    about, _ = expect_on_screen(session, "Information")
    session.activate(about)
    session.key("Return")

    session.activate(session.window)
    session.key("F1")
    expect_on_screen(session, "Rollamo Help")

    menu("o", "Down", "Down", "Return")
    question, _ = expect_on_screen(session, " ")
    session.activate(question)
    session.key("Escape")
    session.wait(lambda: not session.find_window(" "), 10, "the question stays")


def client_origin(session, scale):
    """The client area's top-left corner: it is the window's bottom part."""
    x, y, _, height = session.geometry(session.window)
    return x, y + height - round(CLIENT_SIZE[1] * scale)


def keys_until(session, key, done, failure):
    """Presses Ctrl and the key until done(); a key that comes while the window
    is still busy may be lost."""
    for _ in range(5):
        session.activate(session.window)
        session.key(key, "Control_L")
        try:
            return session.wait(done, 3, failure)
        except Failure:
            pass
    raise Failure(failure)


def check_hint(session, scale, cpu_seats, name, replacing=False):
    session.new_game(cpu_seats=cpu_seats, confirm_cancel=replacing, scale=scale)
    left, top = client_origin(session, scale)
    table = tuple(round(n * scale) for n in x_session.TABLE)
    table_area = (left + table[0], top + table[1], table[2] - table[0], table[3] - table[1])
    keys_until(session, "t", lambda: session.shot(table_area).has(x_session.WHITE,
                                                                   (0, 0, table_area[2] - 1,
                                                                    table_area[3] - 1)),
               "Ctrl+T throws no dice")
    box = keys_until(session, "h", lambda: session.find_window("Hint"), "Ctrl+H shows no hint")
    keep_clear_bottom = top + round((SLOTS_BOTTOM + 1) * scale)
    game = frame(session, session.window)
    keep_clear = (game[0], game[1], game[2], keep_clear_bottom - game[1])
    seated = 1 + len(cpu_seats)
    seats = (left + round(SEATS[0] * scale), top + round(SEATS[1] * scale),
             round((SEAT_PITCH * seated) * scale), round((SEATS[3] - SEATS[1] + 1) * scale))
    width, height = (int(n) for n in session.screen.split("x"))

    def check(area, when):
        print(f"hint box {when}: {area}")
        if not on_screen(session, area):
            raise Failure(f"the hint box {when} at {area} is not whole on the screen")
        if overlaps(area, seats):
            raise Failure(f"the hint box {when} at {area} covers the seats' scores {seats}")
        if overlaps(area, keep_clear):
            raise Failure(f"the hint box {when} at {area} covers the dice, slots, buttons or"
                          f" turn points {keep_clear}")

    # The progress row may come with the computation's first report, after
    # the box has shown: the box is checked as it changes, for some seconds.
    seen = set()
    end = time.monotonic() + 4
    try:
        while time.monotonic() < end:
            area = framed(session, box) if not seen else frame(session, box)
            if area not in seen:
                check(area, f"in a game of {seated} as shown {len(seen) + 1}.")
                seen.add(area)
            time.sleep(0.1)
    finally:
        session.save(session.shot((0, 0, width, height)), name)


# The screens, as WxH@scale.
SCREENS = ("1280x1024@2", "1920x1200@2", "800x600@1", "3840x2160@3")


def screen_and_scale(name):
    size, scale = name.split("@")
    return size, float(scale)


def prepare(name, session):
    session.screen, scale = screen_and_scale(name)
    session.env["QT_SCALE_FACTOR"] = str(scale)


def check(session):
    scale = float(session.env["QT_SCALE_FACTOR"])
    area = framed(session, session.window)
    print(f"main window: {area}")
    if not on_screen(session, area):
        raise Failure(f"the main window at {area} is not whole on the screen")
    place = tuple(round(n * scale) for n in WINDOW_PLACE)
    fits = on_screen(session, place + area[2:])
    if fits and area[:2] != place:
        raise Failure(f"the main window at {area[:2]}, not at {place}, though it fits there")
    check_dialogs(session)
    check_hint(session, scale, (1,), "hint")
    if f"{session.screen}@{scale:g}" == CROWDED:
        check_hint(session, scale, (1, 2, 3), "hint-four-seats", replacing=True)


if __name__ == "__main__":
    sys.exit(x_session.run_check({name: check for name in SCREENS}, __doc__, prepare=prepare))
