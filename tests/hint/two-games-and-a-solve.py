#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two games and rollamo-solve computing into one empty cache: every game closes.

A long-running check, not part of the ctest run. In each run two copies of the
real program (Expert Computer ticked, a Human against a CPU in each) and
rollamo-solve start at once under Xvfb and openbox with one empty cache
folder, so that all three compute the strategy table and write it there. About
18 to 20 seconds in, the window manager's close request goes to each game; each
must ask its close question, and end with exit code 0 on Yes.

Usage: two-games-and-a-solve.py --program PATH --solver PATH [--runs N]
Exit status 77 when Xvfb, openbox or python3-xlib is missing.
"""

import argparse
import random
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "app"))
import x_session  # noqa: E402
from x_session import X, Failure, Session  # noqa: E402

SETTINGS = "[Game]\nDelay=2\nExpert=1\n"
BOX_TITLE = " "


def pid_of(session, window):
    try:
        value = window.get_full_property(session.atom("_NET_WM_PID"), X.AnyPropertyType)
        return value.value[0] if value else None
    except Exception:  # gone meanwhile
        return None


def window_of(session, title, pid, limit=30.0):
    def found():
        for window in session.client_windows():
            try:
                if window.get_wm_name() == title and pid_of(session, window) == pid:
                    return window
            except Exception:
                continue
        return None
    return session.wait(found, limit, f"no window {title!r} of process {pid}")


def one_run(program, solver, number):
    session = Session()
    try:
        session.store_settings(SETTINGS)
        session.start(program)
        games = [session.program, session.spawn([program], log="second.log")]
        session.spawn([solver], log="solve.log")
        windows = [window_of(session, "Rollamo", game.pid) for game in games]
        started = time.monotonic()
        for window in windows:
            session.window = window
            session.new_game()  # seat 1 Human, seat 2 CPU
        time.sleep(max(0.0, started + random.uniform(18, 20) - time.monotonic()))
        for game, window in zip(games, windows):
            session.window = window
            session.request_close()
            asked = time.monotonic()
            question = window_of(session, BOX_TITLE, game.pid, limit=10)
            print(f"run {number}: process {game.pid} asks after"
                  f" {time.monotonic() - asked:.2f} s", flush=True)
            session.activate(question)
            session.key("Return")  # Yes
        for game in games:
            try:
                code = game.wait(10)
            except Exception:
                raise Failure(f"process {game.pid} did not end after Yes")
            if code != 0:
                raise Failure(f"process {game.pid} ended with {code}")
    except Failure as failure:
        print(f"run {number} FAILED: {failure}")
        for log in ("rollamo.log", "second.log", "solve.log"):
            print(f"{log}:\n" + session.log(log)[-2000:])
        return False
    finally:
        session.close()
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--solver", required=True)
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    missing = x_session.missing_tools()
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return x_session.SKIP
    passed = sum(one_run(args.program, args.solver, n + 1) for n in range(args.runs))
    print(f"{passed} of {args.runs} runs closed both games")
    return 0 if passed == args.runs else 1


if __name__ == "__main__":
    sys.exit(main())
