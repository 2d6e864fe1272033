#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window answers while computer seats play, with "Show Computer" ticked.

Each check runs the real program under Xvfb and openbox:

  answers    two computer seats: during their turns the window answers the
             window manager's ping within a second, a window moved over the
             board or the help window and away leaves it as it was, and a close request
             gets its question within a second; No lets the game go on, Yes
             ends the program with exit code 0 and "Delay" stored.
  clicks     a human after a computer: clicks on "Throw Dice" during the
             computer's pauses throw neither for the computer nor, later,
             for the human.
  new-game   a new game with a computer on seat 1 is on the screen in the
             computer's first pause: the new names, and nothing left of the
             setup dialog or of the game before.

Usage: window-during-computer-turns.py CHECK --program PATH [--shots DIR]
Exit status 77 when Xvfb, openbox or python3-xlib is missing.
"""

import re
import sys
import time

sys.dont_write_bytecode = True  # keep the source folder clean
import x_session  # noqa: E402
from x_session import NEXT_BUTTON, THROW_BUTTON, Failure  # noqa: E402

ANSWER_WITHIN = 1.0  # seconds
# A computer's pause lasts more than a second; what a test does inside one
# stays well below that.
INSIDE_A_PAUSE = 0.8
# Clicks start no later than this after the change that began the pause, and
# none is sent later than CLICKS_END_WITHIN, so that they reach the program
# well inside it even when the machine is busy.
CLICKS_BEGIN_WITHIN = 0.5
CLICKS_END_WITHIN = 0.7
# A command may draw more than once (the end of a turn: the dice table, then the
# score board); the board counts as drawn once it has stayed the same this long.
SETTLED_FOR = 0.15
MAGENTA = (255, 0, 255)  # the covering window's colour, used nowhere in the program


def two_computers(session):
    session.new_game(cpu_seats=(0, 1))
    session.wait(lambda: session.table_shows_dice(session.shot()), 10, "the computer never threw")


def next_change(session, before, limit):
    """The first shot that differs from before and the time of the last one that
    did not, or None and the time it gave up."""
    end = time.monotonic() + limit
    unchanged = time.monotonic()
    while unchanged < end:
        shot = session.shot()
        if shot.data != before.data:
            return shot, unchanged
        unchanged = time.monotonic()
        time.sleep(0.02)
    return None, unchanged


def settled(session, shot, limit=5.0):
    """The board once it has stayed as it is for SETTLED_FOR seconds."""
    end = time.monotonic() + limit
    since = time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.05)
        later = session.shot()
        if later.data != shot.data:
            shot, since = later, time.monotonic()
        elif time.monotonic() - since >= SETTLED_FOR:
            return shot
    raise Failure("the board never stood still")


def check_pings(session):
    slowest = 0.0
    for _ in range(8):
        took = session.ping(limit=ANSWER_WITHIN)
        if took is None:
            raise Failure("no answer to _NET_WM_PING within a second")
        slowest = max(slowest, took)
        time.sleep(0.3)
    print(f"slowest ping answer: {slowest * 1000:.1f} ms")


def check_cover(session, area, name):
    """A window over area and away: the same picture there once repainted."""
    x, y, width, height = area
    for attempt in range(6):
        before = session.shot(area)
        started = time.monotonic()
        session.cover((x + width // 8, y + height // 3, width * 3 // 4, height * 2 // 3))
        time.sleep(0.25)
        after = session.shot(area)
        within_pause = time.monotonic() - started < INSIDE_A_PAUSE
        if after.data == before.data:
            return
        session.save(before, f"cover-{name.replace(' ', '-')}-{attempt}-before")
        session.save(after, f"cover-{name.replace(' ', '-')}-{attempt}-after")
        if after.has(MAGENTA, (0, 0, width - 1, height - 1)) and within_pause:
            raise Failure(f"the covering window's picture stays on the {name}")
    raise Failure(f"the {name} never came back whole after a window moved over it")


def wait_for_question(session):
    asked = time.monotonic()
    question = session.wait(lambda: session.find_window(" "), ANSWER_WITHIN,
                            "no close question within a second", step=0.01)
    print(f"question after {(time.monotonic() - asked) * 1000:.0f} ms")
    return question


def open_help(session):
    session.activate(session.window)
    session.key("h", "Alt_L")
    time.sleep(0.3)
    session.key("c")
    return session.wait_for_window("Rollamo Help")


def visible_part(session, window):
    """What the main window leaves visible of a window beside it, on the screen."""
    x, y, width, height = session.geometry(window)
    main_x, _, main_width, _ = session.geometry(session.window)
    left = max(x, main_x + main_width + 10)
    right = min(x + width, session.d.screen().width_in_pixels)
    return left, y + 40, right - left, height - 80


def ended_with_a_winner(session):
    """Whether the game of the computers has ended. Four 1s or five of a kind in one
    throw win it at the end of any round; before a close request, the winner's box
    is the only one that may be up. It is answered."""
    box = session.find_window(" ")
    if box:
        session.answer(box)
        print("the computers' game has ended; a new one")
    return box is not None


def check_answers(session):
    help_window = open_help(session)
    for _ in range(3):
        two_computers(session)
        try:
            check_pings(session)
            check_cover(session, session.client_area(), "board")
            check_cover(session, visible_part(session, help_window), "help window")
        except Failure:
            if not ended_with_a_winner(session):
                raise
            continue
        if not ended_with_a_winner(session):
            break
    else:
        raise Failure("three games of the computers in a row ended at once")

    session.request_close()
    question = wait_for_question(session)
    session.answer(question, "Escape")  # No
    if next_change(session, session.shot(), 6)[0] is None:
        raise Failure("the computers did not play on after No")
    if session.ping() is None:
        raise Failure("no answer to _NET_WM_PING after No")

    session.request_close()
    question = wait_for_question(session)
    session.activate(question)
    session.key("Return")  # Yes
    code = session.exit_code(10)
    if code != 0:
        raise Failure(f"exit code {code} after Yes")
    if "Delay=2" not in session.settings():
        raise Failure("no Delay=2 stored")


def lost_games(session):
    """How many games against the computer the statistics count as lost."""
    found = re.search(r"^Single Lost=(\d+)", session.settings(), re.MULTILINE)
    return int(found.group(1)) if found else 0


def computer_won(session, lost_before, fault):
    """Whether a box is up because the computer has won. Four 1s or five of a kind
    in one throw win the game at the end of the round, in any turn; the box that
    says so is the only one that may come up. It is answered, and the statistics
    then count the game as lost. Any other box: Failure(fault)."""
    box = session.find_window(" ")
    if not box:
        return False
    session.answer(box)
    end = time.monotonic() + 5
    while time.monotonic() < end:
        if lost_games(session) > lost_before:
            print("the computer won the game; a new one")
            return True
        time.sleep(0.1)
    raise Failure(fault)


def clicks_in_computer_turn(session, lost_before):
    """Clicks "Throw Dice" in each pause of the computer's turn: how many pauses,
    and whether the computer won the game in it."""
    shot = session.shot()
    clicked_pauses = 0
    while not session.on_turn(shot, 0):
        # Every change the computer draws is followed by a pause: click in it,
        # and nothing may change until the pause is over.
        changed, not_yet_drawn = next_change(session, shot, 5)
        if changed is None:
            if computer_won(session, lost_before, "a box came up at the end of the computer's turn"):
                return clicked_pauses, True
            raise Failure("the computer's turn stands still")
        # A throw draws twice (the old places erased, then the dice), the end of
        # the turn too: read the board once all of it is on the screen.
        shot = settled(session, changed)
        if session.on_turn(shot, 0):
            break
        if time.monotonic() - not_yet_drawn > CLICKS_BEGIN_WITHIN:
            continue  # too late in this pause: the clicks could land after the turn
        clicks = 0
        while clicks < 3 and time.monotonic() - not_yet_drawn < CLICKS_END_WITHIN:
            session.click_client(THROW_BUTTON)
            clicks += 1
            time.sleep(0.05)
        clicked_in = time.monotonic() - not_yet_drawn
        pause_left = not_yet_drawn + INSIDE_A_PAUSE - time.monotonic()
        during, _ = next_change(session, shot, pause_left)
        if during is not None:
            session.save(shot, "clicks-before")
            session.save(during, "clicks-during")
            raise Failure("the board changed inside the computer's pause after clicks")
        clicked_pauses += 1
        if computer_won(session, lost_before,
                        f"a warning came up during the computer's turn ({clicks} clicks,"
                        f" the last {clicked_in:.2f} s after the board changed)"):
            return clicked_pauses, True
    return clicked_pauses, False


def check_clicks(session):
    clicked_pauses = 0
    game_over = True
    for _ in range(8):
        if game_over:
            session.new_game()  # seat 1 Human, seat 2 CPU
        lost = lost_games(session)
        session.click_client(THROW_BUTTON)
        session.wait(lambda: session.table_shows_dice(session.shot()), 5, "the human's throw")
        # Nothing put aside: the turn fails and the computer plays.
        session.click_client(NEXT_BUTTON)
        session.wait(lambda: session.on_turn(session.shot(), 1), 5, "the computer is not on turn")
        pauses, game_over = clicks_in_computer_turn(session, lost)
        clicked_pauses += pauses
        if not game_over:
            time.sleep(1.0)
            shot = session.shot()
            if session.table_shows_dice(shot):
                session.save(shot, "clicks-after")
                raise Failure("a click from the computer's turn threw for the human")
            game_over = computer_won(session, lost, "a warning came up after the computer's turn")
        if clicked_pauses >= 3:
            return
    raise Failure(f"only {clicked_pauses} pauses were clicked in")


def check_new_game(session):
    session.new_game(names=["Ann", "Ben"])
    old = session.shot()
    session.new_game(cpu_seats=(0,), names=["Quincy", "Wanda"], confirm_cancel=True)
    begun = time.monotonic()
    time.sleep(0.2)
    seen = session.shot()
    # Every pixel of the window painted afresh, still in the same pause.
    session.cover(session.geometry(session.window), seconds=0.1)
    time.sleep(0.2)
    repainted = session.shot()
    read_in = time.monotonic() - begun
    session.save(seen, "new-game-seen")
    session.save(repainted, "new-game-repainted")
    if seen.data != repainted.data:
        raise Failure("the board in the computer's first pause is not the whole new board"
                      f" (read in {read_in:.2f} s of a pause of at least one)")
    if session.table_shows_dice(seen):
        raise Failure("dice on the table before the computer's first throw")
    if not session.on_turn(seen, 0):
        raise Failure("seat 1 is not shown on turn")
    score_board = (10, 350, 619, 429)
    if seen.region(*score_board) == old.region(*score_board):
        raise Failure("the score board of the game before is still shown")


CHECKS = {"answers": check_answers, "clicks": check_clicks, "new-game": check_new_game}


if __name__ == "__main__":
    sys.exit(x_session.run_check(CHECKS, __doc__))
