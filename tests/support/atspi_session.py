# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The running program read through AT-SPI, as a screen reader reads it.

A private D-Bus session and Xvfb run the program with its accessibility bridge
on; keys go in through xdotool, only to a window the program itself takes as
active, and every wait is bounded.
"""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from xvfb_display import Failure, start_xvfb

SKIP = 77
IN_SESSION = "--in-private-session"
# How long one step may take: the sanitizer build on a machine that runs every test at once
# is slow, and no step may wait for ever.
STEP_LIMIT = 30.0


def wait_until(what, check, limit=10.0):
    end = time.monotonic() + limit
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Reader:
    """The program's accessible tree, read through pyatspi, and the events it sends."""

    def __init__(self, pyatspi, kinds):
        self.pyatspi = pyatspi
        self.events = []
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.events.append, kind)

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "rollamo":
                return app
        return None

    def frame(self, title, limit=STEP_LIMIT):
        app = wait_until("the program on the accessibility bus", self.application, limit)
        return wait_until(f"the window {title!r}",
                          lambda: next((c for c in app if c and c.name == title), None), limit)

    def board(self):
        frame = self.frame("Rollamo")
        return wait_until("the board", lambda: next((c for c in frame if c and c.name == "board"), None))

    def has(self, accessible, state):
        return accessible.getState().contains(state)

    def wait_active(self, title):
        """Waits until the program itself takes the window as active: keys sent before then
        may reach no widget on a busy machine."""
        frame = self.frame(title)
        self.wait_for(f"the window {title!r} to be active",
                      lambda: self.has(frame, self.pyatspi.STATE_ACTIVE))

    def pump(self, seconds=0.0):
        """Lets the events sent so far reach the listeners."""
        from gi.repository import GLib
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def wait_for(self, what, check, limit=STEP_LIMIT):
        """Waits for the program to answer a key, taking in its events meanwhile."""
        def pumped():
            self.pump()
            return check()
        return wait_until(what, pumped, limit)

    def read(self, board):
        """(name, role, focused, showing) of each child of the board."""
        states = self.pyatspi
        return [(child.name, child.getRoleName(),
                 child.getState().contains(states.STATE_FOCUSED),
                 child.getState().contains(states.STATE_SHOWING)) for child in board]

    def named(self, kind):
        return [event.source.name for event in self.events if event.type == kind and event.source]


class Program:
    """The program under Xvfb, spoken to by xdotool."""

    def __init__(self, program, env, reader):
        self.env = env
        self.reader = reader
        self.process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *words], env=self.env, capture_output=True, text=True,
                              check=True).stdout

    def windows(self):
        """(id, title) of the program's windows on the screen."""
        listed = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.process.pid)], env=self.env, capture_output=True,
                                text=True).stdout.split()
        found = []
        for window in listed:
            named = subprocess.run(["xdotool", "getwindowname", window], env=self.env,
                                   capture_output=True, text=True)
            if named.returncode == 0:
                found.append((window, named.stdout.rstrip("\n")))
        return found

    def shown(self, title):
        """The program's window on the screen with this title."""
        return next((window for window, name in self.windows() if name == title), None)

    def window(self, title, limit=STEP_LIMIT):
        return wait_until(f"the window {title!r} on the screen", lambda: self.shown(title), limit)

    def focus(self, title):
        self.xdotool("windowfocus", "--sync", self.window(title))
        self.reader.wait_active(title)

    def message_box(self):
        """The message box on the screen, if one is: the program's window without a title
        (Qt gives it a blank one)."""
        return next((window for window, name in self.windows() if not name.strip()), None)

    def answer(self, key):
        """Answers the message box on the screen with a key, again while it stays."""
        box = wait_until("a message box", self.message_box, STEP_LIMIT)
        for _ in range(3):
            self.xdotool("windowfocus", "--sync", box)
            time.sleep(0.3)
            self.xdotool("key", key)
            try:
                wait_until("the message box to close", lambda: not self.message_box(), 10.0)
                return
            except Failure:
                print("the message box took no key; trying again", flush=True)
        raise Failure("the message box did not close")

    def menu(self, keys, opens):
        """Chooses a menu command by its access keys until the window titled `opens` shows,
        or a message box when `opens` is None. A menu key that comes while the menu bar is
        still busy may be lost, so it is tried again."""
        shows = self.message_box if opens is None else lambda: self.shown(opens)
        for attempt in range(3):
            self.focus("Rollamo")
            self.xdotool("key", keys[0])
            time.sleep(0.3)
            self.xdotool("key", *keys[1:])
            try:
                wait_until(f"the window {opens!r} on the screen", shows, 10.0)
                return
            except Failure:
                if attempt == 2:
                    raise
                print(f"the menu did not open {opens!r}; trying again", flush=True)
                self.xdotool("key", "Escape", "Escape")

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)


def run(doc, check):
    """The command line of a test through AT-SPI: --program PATH. It runs itself again in a
    private D-Bus session, where check(program, work, pyatspi) runs."""
    import argparse
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument(IN_SESSION, action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "dbus-run-session"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            return SKIP
    try:
        import pyatspi
    except ImportError:
        print("skipped: pyatspi is not installed")
        return SKIP
    if not args.in_private_session:
        # A session bus of its own: the accessibility bus and registry start in it. Their
        # sockets go in a runtime folder of its own too, or they would default to one under
        # the home folder that every other run of this test shares.
        with tempfile.TemporaryDirectory() as runtime:
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
            return subprocess.run(["dbus-run-session", "--", sys.executable, sys.argv[0],
                                   IN_SESSION, "--program", args.program], env=env).returncode
    with tempfile.TemporaryDirectory() as temp:
        try:
            check(args.program, Path(temp), pyatspi)
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    return 0


@contextlib.contextmanager
def session(program, work, pyatspi, kinds, settings="", language=None):
    """Xvfb, the reader listening for `kinds` and the program, with `settings` as the
    settings file's text and the desktop's `language` settings (a dict such as LANG and
    LANGUAGE) in place of the caller's, as (reader, program); all ended when the block
    ends."""
    xvfb, env = start_xvfb(None, work)
    if language is not None:
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
            env.pop(name, None)
        env.update(language)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    # No strategy table of the user's is read or written.
    env["XDG_CACHE_HOME"] = str(work / "cache")
    if settings:
        folder = work / "config" / "rollamo"
        folder.mkdir(parents=True, mode=0o700)
        (folder / "rollamo.ini").write_text(settings)
    app = None
    try:
        reader = Reader(pyatspi, kinds)  # also starts the accessibility bus for the program
        app = Program(program, env, reader)
        yield reader, app
    finally:
        if app:
            app.end()
        xvfb.terminate()
        xvfb.wait(timeout=10)
