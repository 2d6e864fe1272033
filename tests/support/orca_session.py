# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Orca screen reader in a test's own session, and what it says.

Orca runs with its debug file in the test's private D-Bus session and X
server, with preferences of its own; speech-dispatcher, which Orca starts,
speaks through its dummy module. What Orca would say is read from the debug
file's SPEECH OUTPUT lines.
"""

import re
import shutil
import subprocess
import sys
import time

from xvfb_display import Failure

# The text, then the voice when it is not the default one and the voice's settings.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?:\{.*\})?$", re.MULTILINE)
STARTED = "Screen reader on."
# Orca names the role before a notification's text.
NOTICE = "notification "
# Orca writes its debug file through a buffer that holds the last lines back
# until more come; this runs it with the file flushed at each line.
LAUNCHER = """
import builtins, runpy, sys
path = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == path and "w" in mode:
        return plain_open(file, mode, 1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv[0] = "orca"
runpy.run_path(ORCA, run_name="__main__")
"""


def missing():
    """What the session lacks to run Orca, or None."""
    for tool in ("orca", "speech-dispatcher"):
        if not shutil.which(tool):
            return tool
    try:
        import speechd  # noqa: F401
    except ImportError:
        return "python3-speechd"
    return None


class Orca:
    """Orca started in env; said() lists what it has said so far."""

    def __init__(self, env, work):
        config = work / "config" / "speech-dispatcher"
        config.mkdir(parents=True, exist_ok=True)
        (config / "speechd.conf").write_text(
            'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nLogLevel 1\n')
        self.log = work / "orca-debug.out"
        prefs = work / "orca-prefs"
        prefs.mkdir(exist_ok=True)
        env = dict(env, XDG_DATA_HOME=str(work / "data"))
        launcher = LAUNCHER.replace("ORCA", repr(shutil.which("orca")))
        self.process = subprocess.Popen(
            [sys.executable, "-c", launcher, "--replace", "--user-prefs", str(prefs), "--debug-file", str(self.log)],
            env=env, stdout=subprocess.DEVNULL, stderr=open(work / "orca.err", "w"))
        self.errors = work / "orca.err"
        self.heard = 0
        self.wait_for("Orca to start", lambda line: line == STARTED, limit=20.0)

    def said(self):
        if not self.log.exists():
            return []
        text = self.log.read_text(errors="replace")
        return [match.group(1) for match in SPOKEN.finditer(text)]

    def new(self):
        """What it has said since the last call."""
        lines = self.said()
        fresh, self.heard = lines[self.heard:], len(lines)
        return fresh

    def wait_for(self, what, heard, limit=30.0):
        """The first line said from now on for which heard(line) holds; the lines said
        meanwhile are printed."""
        end = time.monotonic() + limit
        while True:
            for line in self.new():
                print(f"  Orca: {line}", flush=True)
                if heard(line):
                    return line
            if self.process.poll() is not None:
                raise Failure(f"Orca ended: {self.errors.read_text(errors='replace')[-2000:]}")
            if time.monotonic() > end:
                raise Failure(f"Orca did not say {what} within {limit:.0f} s; "
                              f"{self.errors.read_text(errors='replace')[-1500:]}")
            time.sleep(0.1)

    def wait_notice(self, what, heard, limit=30.0):
        """The text of the first notification said from now on for which heard(text) holds."""
        def notice(line):
            return line.startswith(NOTICE) and heard(line[len(NOTICE):])
        return self.wait_for(what, notice, limit)[len(NOTICE):]

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
