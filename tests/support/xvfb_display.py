# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server for the tests that run the real program."""

import os
import subprocess
import time


class Failure(Exception):
    pass


def english(env):
    """The environment with the desktop's language settings of the program made English:
    the tests read its English texts, whatever language the machine speaks."""
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    env["LANG"] = "C.UTF-8"
    return env


def start_xvfb(display, work):
    if display:
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    else:
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp"], pass_fds=[write_end],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        display = ":" + number
    env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=str(work / "config"),
               XDG_STATE_HOME=str(work / "state"), XDG_RUNTIME_DIR=str(work))
    env.pop("QT_QPA_PLATFORM", None)
    english(env)
    end = time.monotonic() + 10
    while subprocess.run(["xdotool", "getdisplaygeometry"], env=env,
                         capture_output=True).returncode != 0:
        if time.monotonic() > end or xvfb.poll() is not None:
            raise Failure(f"Xvfb on {display} did not start")
        time.sleep(0.05)
    return xvfb, env
