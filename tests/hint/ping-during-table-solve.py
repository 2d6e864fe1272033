#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How long the game window takes to answer while the strategy table is computed.

A long-running check, not part of the ctest run: it lasts as long as the whole
two-seat solve. The real program runs under Xvfb and openbox with an empty
cache folder and Expert Computer ticked; a new game of a human and a computer
starts the solve in the background. Until the table is ready, and a few
seconds after, the script sends the window manager's ping (_NET_WM_PING) every
few milliseconds and times each answer. Meanwhile the human throws, asks for
a hint (Ctrl+H) and ends the turn without points, so that the computer plays
its turns, with its pauses, between; a game that ends is started again. It
prints the slowest answers and exits 1 when one took longer than --limit.

Usage: ping-during-table-solve.py --program PATH [--limit MS] [--after S]
Exit status 77 when Xvfb, openbox or python3-xlib is missing.
"""

import argparse
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "app"))
import x_session  # noqa: E402
from x_session import NEXT_BUTTON, THROW_BUTTON, Failure, Session  # noqa: E402

PING_EVERY = 0.005  # seconds between an answer and the next ping
NO_ANSWER = 5.0  # seconds after which a ping counts as lost
STEP_EVERY = 1.0  # seconds between the human's steps
SETTINGS = "[Game]\nDelay=2\nExpert=1\n"
BOX_TITLE = " "


class Human:
    """Steps of a human who never scores: throw, ask for a hint, end the turn."""

    STEPS = ("throw", "hint", "next")

    def __init__(self, session):
        self.session = session
        self.step = 0
        self.turns = 0
        self.games = 1

    def act(self):
        s = self.session
        winner = s.find_window(BOX_TITLE)
        if winner:
            s.activate(winner)
            s.key("Return")
            s.wait(lambda: not s.find_window(BOX_TITLE), 5, "the winner box stays")
            s.new_game(confirm_cancel=False)
            self.games += 1
            self.step = 0
            return
        if self.step == 0 and not s.on_turn(s.shot(), 0):
            return  # the computer plays
        name = self.STEPS[self.step]
        if name == "throw":
            s.click_client(THROW_BUTTON)
        elif name == "hint":
            s.activate(s.window, limit=2)
            s.key("h", "Control_L")
        else:
            s.click_client(NEXT_BUTTON)
            self.turns += 1
        self.step = (self.step + 1) % len(self.STEPS)


def probe(session, table, after):
    human = Human(session)
    answers = []  # (seconds since the start, seconds the answer took)
    started = time.monotonic()
    ended = None
    next_step = started
    next_look = started
    while ended is None or time.monotonic() - ended < after:
        took = session.ping(limit=NO_ANSWER)
        now = time.monotonic()
        answers.append((now - started, NO_ANSWER if took is None else took))
        if now >= next_step:
            human.act()
            next_step = time.monotonic() + STEP_EVERY
        if ended is None and now >= next_look:
            next_look = now + 0.5
            # Renamed into place once written whole, just before the job ends.
            if table.exists():
                ended = time.monotonic()
                print(f"table ready after {ended - started:.0f} s")
        time.sleep(PING_EVERY)
    return answers, ended - started, human


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--limit", type=float, default=50, help="slowest answer allowed, ms")
    parser.add_argument("--after", type=float, default=10,
                        help="seconds to go on once the table is ready")
    args = parser.parse_args()
    missing = x_session.missing_tools()
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return x_session.SKIP
    session = Session()
    try:
        session.env["XDG_CACHE_HOME"] = str(session.work / "cache")
        table = session.work / "cache" / "rollamo" / "win-table.bin"
        session.store_settings(SETTINGS)
        session.start(args.program)
        session.new_game()  # seat 1 Human, seat 2 CPU: the solve starts
        answers, solve_seconds, human = probe(session, table, args.after)
    except Failure as failure:
        print(f"FAILED: {failure}")
        print("program output:\n" + session.log("rollamo.log"))
        return 1
    finally:
        session.close()
    times = sorted(took for _, took in answers)
    slowest = sorted(answers, key=lambda a: a[1], reverse=True)[:5]
    print(f"{len(answers)} pings over {solve_seconds:.0f} s of solve and {args.after:.0f} s after;"
          f" {human.turns} turns of the human in {human.games} games")
    print(f"median {1000 * times[len(times) // 2]:.1f} ms,"
          f" 99.9th percentile {1000 * times[int(len(times) * 0.999)]:.1f} ms,"
          f" slowest {1000 * times[-1]:.1f} ms")
    for at, took in slowest:
        print(f"  {1000 * took:.1f} ms at {at:.1f} s")
    if times[-1] * 1000 > args.limit:
        print(f"FAILED: an answer took longer than {args.limit:.0f} ms")
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
