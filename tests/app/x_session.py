# SPDX-FileCopyrightText: 2026 The Rollamo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program in an X server of its own, under a real window manager.

A private Xvfb (it picks a free display itself) runs openbox and the program;
the test talks to the server directly through python3-xlib: it reads pixels,
sends the window manager's ping and close request, maps windows over the board
and presses keys and buttons through XTEST.
"""

import argparse
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from xvfb_display import english  # noqa: E402

SKIP = 77
TOOLS = ("Xvfb", "openbox")

try:
    from Xlib import X, XK, display, protocol
    from Xlib.ext import xtest
except ImportError:
    X = None

# The board's client area is the bottom part of the main window, below the menu.
CLIENT_SIZE = (632, 434)
# Dice lie in columns 10-479 and rows 10-269; their faces are white.
TABLE = (10, 10, 479, 269)
WHITE = (255, 255, 255)
# "Throw Dice" and "Next Player", in client coordinates.
THROW_BUTTON = (560, 60)
NEXT_BUTTON = (560, 150)


# Places in the setup dialog's client area, for seat 0-3.
def cpu_radio(seat):
    return (240, 48 + 32 * seat)


def name_field(seat):
    return (84, 50 + 32 * seat)


class Failure(Exception):
    pass


def run_check(checks, description, settings=None, prepare=None):
    """Runs the check named on the command line (checks: name to function of a
    started Session) against --program; the exit status. settings: name to the
    settings file the program is to find for that check. prepare: a function of
    the check's name and the Session, run before anything starts."""
    parser = argparse.ArgumentParser(description=description,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("check", choices=checks)
    parser.add_argument("--program", required=True)
    parser.add_argument("--shots", help="folder for the screenshots of a failure")
    args = parser.parse_args()
    missing = missing_tools()
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    session = None
    try:
        session = Session(args.shots)
        if prepare:
            prepare(args.check, session)
        if settings and args.check in settings:
            session.store_settings(settings[args.check])
        session.start(args.program)
        checks[args.check](session)
    except Failure as failure:
        print(f"FAILED: {failure}")
        if session:
            print("program output:\n" + session.log("rollamo.log"))
        return 1
    finally:
        if session:
            session.close()
    print("passed")
    return 0


def missing_tools():
    """Names of what the test needs and this machine lacks."""
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if X is None:
        missing.append("python3-xlib")
    return missing


class Shot:
    """A part of the screen at one moment, as the server keeps it (blue, green, red, pad)."""

    def __init__(self, data, width, height):
        self.data = data
        self.width = width
        self.height = height

    def region(self, left, top, right, bottom):
        rows = [self.data[4 * (y * self.width + left):4 * (y * self.width + right + 1)]
                for y in range(top, bottom + 1)]
        return b"".join(rows)

    def has(self, colour, area):
        pixel = bytes(reversed(colour))
        row_bytes = self.region(*area)
        at = row_bytes.find(pixel)
        while at >= 0:
            if at % 4 == 0:
                return True
            at = row_bytes.find(pixel, at + 1)
        return False

    def save(self, path):
        """As a binary PPM, for a person to look at."""
        rgb = bytearray()
        for i in range(0, len(self.data), 4):
            rgb += bytes((self.data[i + 2], self.data[i + 1], self.data[i]))
        Path(path).write_bytes(b"P6 %d %d 255\n" % (self.width, self.height) + rgb)


class Session:
    """Xvfb, openbox and the program, ended together."""

    def __init__(self, shots=None, screen="1024x768"):
        self.screen = screen
        self.work = Path(tempfile.mkdtemp(prefix="rollamo-wm-"))
        self.shots = Path(shots) if shots else None
        self.processes = []
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        english(self.env)
        self.env["XDG_CONFIG_HOME"] = str(self.work / "config")
        self.env["HOME"] = str(self.work)
        # A kept game of its own, also when the caller names a state folder.
        self.env["XDG_STATE_HOME"] = str(self.work / ".local" / "state")
        # Nothing of the desktop this runs in: no session or accessibility bus of the
        # caller's, no runtime folder shared with other runs.
        self.env["XDG_RUNTIME_DIR"] = str(self.work)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER"):
            self.env.pop(name, None)
        self.program = None

    def start(self, program):
        self.start_xvfb()
        self.d = display.Display(self.env["DISPLAY"])
        self.root = self.d.screen().root
        self.atom = self.d.intern_atom
        self.start_openbox()
        self.program = self.spawn([program], log="rollamo.log")
        self.window = self.wait_for_window("Rollamo", limit=60)

    # --- processes ---------------------------------------------------------

    def spawn(self, args, log, pass_fds=()):
        out = open(self.work / log, "w")
        process = subprocess.Popen(args, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                   pass_fds=pass_fds)
        self.processes.append(process)
        return process

    def start_xvfb(self):
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen + "x24",
                    "-nolisten", "tcp"], log="xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                byte = pipe.read(1)
                if not byte:
                    raise Failure("Xvfb did not start: " + self.log("xvfb.log"))
                number += byte
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def start_openbox(self):
        self.spawn(["openbox", "--sm-disable"], log="openbox.log")
        check = self.atom("_NET_SUPPORTING_WM_CHECK")
        self.wait(lambda: self.root.get_full_property(check, X.AnyPropertyType), 30,
                  "openbox did not start")

    def log(self, name):
        path = self.work / name
        return path.read_text(errors="replace") if path.exists() else ""

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
            process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def exit_code(self, limit):
        try:
            return self.program.wait(limit)
        except subprocess.TimeoutExpired:
            return None

    def store_settings(self, text):
        """The settings file the program finds at its start."""
        folder = self.work / "config" / "rollamo"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "rollamo.ini").write_text(text)

    def settings(self):
        path = self.work / "config" / "rollamo" / "rollamo.ini"
        return path.read_text() if path.exists() else ""

    # --- waiting -----------------------------------------------------------

    @staticmethod
    def wait(condition, limit, failure, step=0.02):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(step)
        raise Failure(failure)

    # --- windows -----------------------------------------------------------

    def client_windows(self):
        clients = self.root.get_full_property(self.atom("_NET_CLIENT_LIST"),
                                              X.AnyPropertyType)
        return [self.d.create_resource_object("window", w) for w in (clients.value if clients else [])]

    def find_window(self, title):
        for window in self.client_windows():
            try:
                if window.get_wm_name() == title:
                    return window
            except Exception:  # gone meanwhile
                pass
        return None

    def wait_for_window(self, title, limit=20.0):
        return self.wait(lambda: self.find_window(title), limit, f"no window titled {title!r}")

    def geometry(self, window):
        g = window.get_geometry()
        at = window.translate_coords(self.root, 0, 0)
        return -at.x, -at.y, g.width, g.height

    def client_origin(self):
        x, y, _, height = self.geometry(self.window)
        return x, y + height - CLIENT_SIZE[1]

    def activate(self, window, limit=30.0):
        """Asks the window manager to activate the window, again each second: on a busy
        machine a request that comes while it is still taking the window on is lost."""
        end = time.monotonic() + limit
        while True:
            self.send_to_root(window, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0, 0, 0])
            try:
                self.wait(lambda: getattr(self.d.get_input_focus().focus, "id", None) == window.id,
                          min(1.0, max(end - time.monotonic(), 0.0)),
                          "the window did not get the keyboard focus")
                return
            except Failure:
                if time.monotonic() >= end:
                    raise

    def answer(self, box, key="Return"):
        """Answers a message box (Qt titles it with a blank) with a key."""
        self.activate(box)
        self.key(key)
        self.wait(lambda: not self.find_window(" "), 5, "the box stays open")

    def send_to_root(self, window, message, data):
        event = protocol.event.ClientMessage(window=window, client_type=self.atom(message),
                                             data=(32, data))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.flush()

    def request_close(self):
        """What the title bar's close button does: through the window manager."""
        self.send_to_root(self.window, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2, 0, 0, 0])

    def ping(self, limit=1.0):
        """Seconds the program took to answer the window manager's ping."""
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        # Qt answers to the root window, to whoever selected its structure events.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        protocols = self.atom("WM_PROTOCOLS")
        ping = self.atom("_NET_WM_PING")
        event = protocol.event.ClientMessage(window=self.window, client_type=protocols,
                                             data=(32, [ping, stamp, self.window.id, 0, 0]))
        sent = time.monotonic()
        self.window.send_event(event, event_mask=0)
        self.d.flush()
        while time.monotonic() - sent < limit:
            while self.d.pending_events():
                reply = self.d.next_event()
                if (reply.type == X.ClientMessage and reply.client_type == protocols
                        and reply.data[1][0] == ping and reply.data[1][1] == stamp):
                    return time.monotonic() - sent
            # Until the server sends something, so that the time is the answer's own.
            select.select([self.d.fileno()], [], [], max(limit - (time.monotonic() - sent), 0))
        return None

    def cover(self, area, seconds=0.15):
        """Maps a magenta window over area (x, y, width, height on the screen) and takes it away."""
        x, y, width, height = area
        colormap = self.d.screen().default_colormap
        magenta = colormap.alloc_color(0xFFFF, 0, 0xFFFF).pixel
        window = self.root.create_window(x, y, width, height, 0, self.d.screen().root_depth,
                                         background_pixel=magenta, override_redirect=True)
        window.map()
        self.d.sync()
        time.sleep(seconds)
        window.destroy()
        self.d.sync()

    # --- pixels and input --------------------------------------------------

    def client_area(self):
        return self.client_origin() + CLIENT_SIZE

    def shot(self, area=None):
        """The screen in area (x, y, width, height); the main window's client area by default."""
        x, y, width, height = area or self.client_area()
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        return Shot(image.data, width, height)

    def save(self, shot, name):
        if self.shots:
            self.shots.mkdir(parents=True, exist_ok=True)
            shot.save(self.shots / f"{name}.ppm")

    def move_pointer(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()

    def click_at(self, x, y):
        self.move_pointer(x, y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()

    def pixel_in(self, window, place):
        left, top, _, _ = self.geometry(window)
        data = self.root.get_image(left + place[0], top + place[1], 1, 1, X.ZPixmap,
                                   0xFFFFFFFF).data
        return data[2], data[1], data[0]

    def click_client(self, place):
        left, top = self.client_origin()
        self.click_at(left + place[0], top + place[1])

    def click_in(self, window, place):
        left, top, _, _ = self.geometry(window)
        self.click_at(left + place[0], top + place[1])

    def key(self, name, modifier=None):
        codes = [self.d.keysym_to_keycode(XK.string_to_keysym(k)) for k in (modifier, name) if k]
        for code in codes:
            xtest.fake_input(self.d, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def type(self, text):
        for letter in text:
            self.key(letter.lower(), "Shift_L" if letter.isupper() else None)

    # --- the game ----------------------------------------------------------

    def new_game(self, cpu_seats=(), names=None, confirm_cancel=False, scale=1):
        """Game > New from the keyboard; CPU for the given seats, names typed in;
        the seats at a scale factor too."""
        first = " " if confirm_cancel else "New Game Setup"
        # A menu key that comes while the window is still busy may be lost: try again.
        for attempt in range(3):
            self.activate(self.window)
            self.key("g", "Alt_L")
            time.sleep(0.3)
            self.key("n")
            try:
                opened = self.wait_for_window(first, limit=10.0)
                break
            except Failure:
                if attempt == 2:
                    raise
                self.key("Escape")
                self.key("Escape")
        if confirm_cancel:
            self.activate(opened)
            self.key("Return")
        dialog = self.wait_for_window("New Game Setup")
        self.activate(dialog)
        time.sleep(0.2)  # until the dialog has seen its focus and its place
        for seat in cpu_seats:
            radio = tuple(round(n * scale) for n in cpu_radio(seat))
            self.choose(dialog, radio, f"seat {seat + 1} does not become CPU")
        for seat, name in enumerate(names or []):
            self.click_in(dialog, name_field(seat))
            time.sleep(0.1)  # the focus moves once the click is handled
            self.key("a", "Control_L")
            self.type(name)
        time.sleep(0.1)
        self.key("Return")
        self.wait(lambda: not self.find_window("New Game Setup"), 5, "the setup dialog stays")

    def choose(self, dialog, radio, failure):
        """Clicks a radio button until its dot shows: a click may come too early."""
        for _ in range(5):
            self.click_in(dialog, radio)
            try:
                return self.wait(lambda: self.pixel_in(dialog, radio)[0] < 128, 1, failure)
            except Failure:
                pass
        raise Failure(failure)

    def on_turn(self, shot, seat):
        """The seat on turn has its name written in white."""
        return shot.has(WHITE, (160 * seat + 45, 360, 160 * seat + 105, 376))

    def table_shows_dice(self, shot):
        return shot.has(WHITE, TABLE)

