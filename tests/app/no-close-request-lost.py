#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every way of closing the window brings the close question, within a second,
exactly once, ten times in a row; and the end of the desktop session keeps the
game without a question.

Each check runs the real program under Xvfb and openbox:

  ctrl-q-during-computer  Ctrl+Q while two computer seats play with pauses
  close-during-computer   the window manager's close at the same moments
  close-under-warning     the window manager's close while a warning is open
  close-under-about       the window manager's close while the About box is open
  session-end             SIGTERM, then SIGHUP, in a running game, with a box
                          open the second time: exit code 0 at once, no
                          question, the game offered again at the next start
                          and the board brought back as it was; last the X
                          server goes away: exit code 0, the game kept

After each question No lets the game go on; the last one is answered Yes.

Usage: no-close-request-lost.py CHECK --program PATH [--shots DIR]
Exit status 77 when Xvfb, openbox or python3-xlib is missing.
"""

import signal
import sys
import time

sys.dont_write_bytecode = True  # keep the source folder clean
import x_session  # noqa: E402
from x_session import NEXT_BUTTON, THROW_BUTTON, Failure  # noqa: E402

TRIES = 10
ANSWER_WITHIN = 1.0  # seconds
BOX_TITLE = " "
SHOWN_COMPUTER = "[Game]\nDelay=2\n"


def boxes(session):
    return [w for w in session.client_windows() if safe_name(w) == BOX_TITLE]


def safe_name(window):
    try:
        return window.get_wm_name()
    except Exception:  # gone meanwhile
        return None


def one_question_within_a_second(session, asked, what, other=None):
    """The close question: a box, not the box `other` that was answered."""
    def question():
        return [w for w in boxes(session) if other is None or w.id != other.id]
    session.wait(question, ANSWER_WITHIN, f"{what}: no close question within a second",
                 step=0.01)
    print(f"{what}: question after {(time.monotonic() - asked) * 1000:.0f} ms", flush=True)
    time.sleep(0.3)
    if len(boxes(session)) != 1:
        raise Failure(f"{what}: {len(boxes(session))} boxes where one question belongs")
    return boxes(session)[0]


def answer_no_then_yes(session, ask, what):
    for attempt in range(TRIES):
        asked, answered = ask()
        question = one_question_within_a_second(session, asked, f"{what} {attempt + 1}",
                                                answered)
        session.answer(question, "Escape" if attempt < TRIES - 1 else "Return")
        if attempt < TRIES - 1:
            time.sleep(0.4)
            if boxes(session):
                raise Failure(f"{what} {attempt + 1}: asked again after No")
    code = session.exit_code(10)
    if code != 0:
        raise Failure(f"{what}: exit code {code} after Yes")


def computers_playing(session):
    session.new_game(cpu_seats=(0, 1))
    time.sleep(1.0)  # inside the first computer's turn


def check_ctrl_q_during_computer(session):
    computers_playing(session)

    def ask():
        session.activate(session.window)
        session.key("q", "Control_L")
        return time.monotonic(), None
    answer_no_then_yes(session, ask, "Ctrl+Q")


def check_close_during_computer(session):
    computers_playing(session)

    def ask():
        session.request_close()
        return time.monotonic(), None
    answer_no_then_yes(session, ask, "close")


def check_close_under_warning(session):
    session.new_game()  # seat 1 Human, seat 2 CPU
    session.click_client(THROW_BUTTON)
    session.wait(lambda: session.table_shows_dice(session.shot()), 5, "the human's throw")

    def ask():
        # Nothing put aside: the throw is refused with a warning.
        session.activate(session.window)
        session.click_client(THROW_BUTTON)
        warning = session.wait_for_window(BOX_TITLE)
        session.request_close()
        time.sleep(0.3)  # until the program has read the request
        session.activate(warning)
        session.key("Return")
        return time.monotonic(), warning
    answer_no_then_yes(session, ask, "close under a warning")


def check_close_under_about(session):
    session.new_game()

    def ask():
        session.activate(session.window)
        session.key("h", "Alt_L")
        time.sleep(0.3)
        session.key("a")
        about = session.wait_for_window("Information")
        session.activate(about)
        session.request_close()
        return time.monotonic(), None
    answer_no_then_yes(session, ask, "close under the About box")


def restart(session, program):
    session.program = session.spawn([program], log="rollamo-again.log")
    session.window = session.wait_for_window("Rollamo", limit=60)


def ended_by(session, signal_number, what):
    sent = time.monotonic()
    session.program.send_signal(signal_number)
    code = session.exit_code(5)
    if code != 0:
        raise Failure(f"{what}: exit code {code}")
    print(f"{what}: ended {(time.monotonic() - sent) * 1000:.0f} ms after the signal")


def resumed_board(session, program, before, what):
    restart(session, program)
    kept = session.work / ".local" / "state" / "rollamo" / "game"
    try:
        question = session.wait_for_window(BOX_TITLE, limit=30)
    except Failure:
        # Says what the start found, for a failure that could not be made again at will.
        log = session.work / "rollamo-again.log"
        raise Failure(f"{what}: no resume question; the kept game "
                      f"{'is there' if kept.exists() else 'is missing'}, the new start said: "
                      f"{log.read_text(errors='replace')[-1500:] if log.exists() else ''}")
    session.answer(question, "Return")  # Yes
    try:
        session.wait(lambda: session.shot().data == before.data, 5, "")
    except Failure:
        session.save(before, f"{what}-before")
        session.save(session.shot(), f"{what}-after")
        raise Failure(f"{what}: the resumed board is not the board as it was")


def check_session_end(session):
    program = session.program.args[0]
    session.new_game()
    session.click_client(THROW_BUTTON)
    session.wait(lambda: session.table_shows_dice(session.shot()), 5, "the human's throw")
    time.sleep(0.3)
    before = session.shot()
    ended_by(session, signal.SIGTERM, "SIGTERM")
    resumed_board(session, program, before, "SIGTERM")

    # Under a warning now: the refused throw changed nothing.
    session.activate(session.window)
    session.click_client(THROW_BUTTON)
    session.wait_for_window(BOX_TITLE)
    ended_by(session, signal.SIGHUP, "SIGHUP under a warning")
    resumed_board(session, program, before, "SIGHUP")

    # Next Player: the turn fails, the computer's begins (with pauses) and is kept.
    kept = session.work / ".local" / "state" / "rollamo" / "game"
    session.activate(session.window)
    session.click_client(NEXT_BUTTON)
    session.wait(lambda: "current-player 1\n" in kept.read_text(), 5,
                 "the computer's turn is not kept")
    xvfb = session.processes[0]
    xvfb.terminate()
    xvfb.wait(10)
    code = session.exit_code(5)
    if code != 0:
        raise Failure(f"exit code {code} when the X server went away")
    if "current-player 1\n" not in kept.read_text():
        raise Failure("the game is not kept when the X server went away")


CHECKS = {
    "ctrl-q-during-computer": check_ctrl_q_during_computer,
    "close-during-computer": check_close_during_computer,
    "close-under-warning": check_close_under_warning,
    "close-under-about": check_close_under_about,
    "session-end": check_session_end,
}

if __name__ == "__main__":
    sys.exit(x_session.run_check(CHECKS, __doc__, settings={
        "ctrl-q-during-computer": SHOWN_COMPUTER, "close-during-computer": SHOWN_COMPUTER}))
