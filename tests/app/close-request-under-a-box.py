#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A close request that comes while a box is open over the main window is not lost.

Each check runs the real program under Xvfb and openbox and sends the close
request as the title bar's close button does, through the window manager:

  without-pause   two computer seats and no pause ("Show Computer" not
                  ticked): the request, made during the game, waits until the
                  winner box is answered; then the window closes, the game
                  being over, with exit code 0 and "Delay" stored.
  under-a-warning a human's refused throw: the request, made while the
                  warning is open, brings the close question once it is
                  answered; No lets the game go on, Yes ends the program.

Usage: close-request-under-a-box.py CHECK --program PATH [--shots DIR]
Exit status 77 when Xvfb, openbox or python3-xlib is missing.
"""

import sys
import time

sys.dont_write_bytecode = True  # keep the source folder clean
import x_session  # noqa: E402
from x_session import THROW_BUTTON, Failure  # noqa: E402

ANSWER_WITHIN = 1.0  # seconds
# A stored value the program reads as no pause, and never writes back itself.
NO_PAUSE = "[Game]\nDelay=0.5\n"
BOX_TITLE = " "


def check_without_pause(session):
    session.new_game(cpu_seats=(0, 1))
    session.request_close()
    sent = time.monotonic()
    winner = session.wait_for_window(BOX_TITLE, limit=30)
    print(f"winner box {time.monotonic() - sent:.2f} s after the close request")
    session.save(session.shot(), "without-pause-winner")
    session.answer(winner)
    answered = time.monotonic()
    code = session.exit_code(10)
    print(f"program ended {time.monotonic() - answered:.2f} s after the winner box")
    if code is None:
        raise Failure("the window stays open after the winner box: the close request was lost")
    if code != 0:
        raise Failure(f"exit code {code}")
    if "Delay=0\n" not in session.settings():
        raise Failure("no Delay=0 stored by the close")


def question_after(session, warning):
    """The close question, a box other than the warning, within a second of its answer."""
    answered = time.monotonic()
    question = session.wait(lambda: (lambda w: w if w and w.id != warning.id else None)(
        session.find_window(BOX_TITLE)), ANSWER_WITHIN,
        "no close question within a second of the warning's answer", step=0.01)
    print(f"question {(time.monotonic() - answered) * 1000:.0f} ms after the warning's answer")
    return question


def check_under_a_warning(session):
    session.new_game()  # seat 1 Human, seat 2 CPU
    session.click_client(THROW_BUTTON)
    session.wait(lambda: session.table_shows_dice(session.shot()), 5, "the human's throw")
    time.sleep(0.2)  # the throw draws twice: the old places erased, then the dice
    before = session.shot()
    # Nothing put aside: the next throw is refused with a warning.
    session.click_client(THROW_BUTTON)
    warning = session.wait_for_window(BOX_TITLE)
    session.request_close()
    time.sleep(0.3)  # until the program has read the request
    session.activate(warning)
    session.key("Return")
    question = question_after(session, warning)
    session.answer(question, "Escape")  # No
    try:  # once repainted where the boxes were
        session.wait(lambda: session.shot().data == before.data, 3, "")
    except Failure:
        session.save(before, "under-a-warning-before")
        session.save(session.shot(), "under-a-warning-after")
        raise Failure("No did not leave the board as it was")
    if session.ping() is None:
        raise Failure("no answer to _NET_WM_PING after No")
    time.sleep(0.3)
    if session.find_window(BOX_TITLE):
        raise Failure("asked again after No")

    session.request_close()
    question = session.wait_for_window(BOX_TITLE, limit=ANSWER_WITHIN)
    session.activate(question)
    session.key("Return")  # Yes
    code = session.exit_code(10)
    if code != 0:
        raise Failure(f"exit code {code} after Yes")


CHECKS = {"without-pause": check_without_pause, "under-a-warning": check_under_a_warning}

if __name__ == "__main__":
    sys.exit(x_session.run_check(CHECKS, __doc__, settings={"without-pause": NO_PAUSE}))
