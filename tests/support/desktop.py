"""A real X server with a window manager, and real input and pixels on it."""

import os
import re
import subprocess
import time

from Xlib import X, Xatom, Xutil, display as xdisplay, protocol

from support import SLOWDOWN


class Desktop:
    WIDTH, HEIGHT = 1280, 1024

    def __init__(self, width=WIDTH, height=HEIGHT):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        self.x = xdisplay.Display(self.name)
        self.root = self.x.screen().root
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_for_window_manager()

    def _wait_for_window_manager(self):
        check = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        deadline = time.monotonic() + 20 * SLOWDOWN
        while time.monotonic() < deadline:
            if self.root.get_full_property(check, X.AnyPropertyType):
                return
            time.sleep(0.05)
        raise RuntimeError("the window manager did not start")

    def close(self):
        self.x.close()
        for process in (self.wm, self.xvfb):
            process.terminate()
            process.wait(10 * SLOWDOWN)

    # -- finding windows -------------------------------------------------

    def xdotool(self, *arguments, check=True):
        result = subprocess.run(["xdotool", *map(str, arguments)], env=self.env,
                                capture_output=True, text=True)
        if check and result.returncode != 0:
            raise RuntimeError(f"xdotool {arguments} failed: {result.stderr}")
        return result.stdout

    def visible_windows(self, pid):
        """Names of the process's mapped top-level windows, by window id."""
        out = self.xdotool("search", "--onlyvisible", "--pid", pid, "--name", ".", check=False)
        windows = {}
        for line in out.split():
            name = self.xdotool("getwindowname", line, check=False).rstrip("\n")
            windows[int(line)] = name
        return windows

    def title(self, window_id):
        """The window's title as its program set it (_NET_WM_NAME, UTF-8)."""
        window = self.x.create_resource_object("window", window_id)
        name = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"), self.x.intern_atom("UTF8_STRING"))
        if not name:
            return None
        return name.value.decode() if isinstance(name.value, bytes) else name.value

    # -- geometry and pixels ---------------------------------------------

    def client_rect(self, window_id):
        """(x, y, width, height) of the window's client area on the screen."""
        window = self.x.create_resource_object("window", window_id)
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return -origin.x, -origin.y, geometry.width, geometry.height

    def pixels(self, x, y, width, height):
        """Screen pixels as rows of (r, g, b)."""
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        stride = len(data) // height
        return [[(data[row * stride + 4 * col + 2], data[row * stride + 4 * col + 1],
                  data[row * stride + 4 * col]) for col in range(width)]
                for row in range(height)]

    def cover_and_uncover(self, x, y, width, height):
        """Puts an opaque window over a region for a moment, forcing a repaint."""
        screen = self.x.screen()
        cover = self.root.create_window(x, y, width, height, 0, screen.root_depth,
                                        background_pixel=screen.white_pixel,
                                        override_redirect=True)
        cover.map()
        self.x.sync()
        time.sleep(0.3)
        cover.destroy()
        self.x.sync()

    def work_area(self):
        """(x, y, width, height) of the screen less what panels reserve, as
        the window manager publishes it (_NET_WORKAREA), or None until it
        has (a moment after it starts)."""
        area = self.root.get_full_property(self.x.intern_atom("_NET_WORKAREA"), Xatom.CARDINAL)
        return tuple(area.value[:4]) if area else None

    def add_panel(self, bottom):
        """A panel along the screen's bottom edge, `bottom` pixels high, that
        reserves its strip (_NET_WM_STRUT_PARTIAL) as a taskbar does; returns
        once the window manager has taken it out of the work area."""
        screen = self.x.screen()
        width, height = screen.width_in_pixels, screen.height_in_pixels
        panel = self.root.create_window(0, height - bottom, width, bottom, 0, screen.root_depth,
                                        background_pixel=screen.black_pixel)
        # Where it asks to be: the window manager would place it elsewhere.
        panel.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition, x=0, y=height - bottom)
        atom = self.x.intern_atom
        panel.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
        # left, right, top, bottom, then each edge's start and end
        panel.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                              [0, 0, 0, bottom, 0, 0, 0, 0, 0, 0, 0, width - 1])
        reserved = (0, 0, width, height - bottom)
        # A window mapped while the window manager is still starting may be
        # left unmapped and unmanaged: mapped again until it counts.
        deadline = time.monotonic() + 10 * SLOWDOWN
        while self.work_area() != reserved:
            if time.monotonic() > deadline:
                raise AssertionError(f"the work area is {self.work_area()}, not {reserved} beside the panel")
            panel.map()
            self.x.sync()
            try:
                wait_until(lambda: self.work_area() == reserved, 1 * SLOWDOWN)
            except AssertionError:
                pass

    # -- input -----------------------------------------------------------

    def activate(self, window_id):
        self.xdotool("windowactivate", "--sync", window_id)

    def click(self, x, y):
        # No --sync: xdotool waits forever for a motion when the pointer is
        # already there. XTest events keep their order anyway.
        self.xdotool("mousemove", x, y, "click", 1)

    def key(self, keys, window_id):
        self.activate(window_id)
        self.xdotool("key", "--clearmodifiers", keys)

    def selection(self, name="PRIMARY", timeout=5 * SLOWDOWN):
        """The text of an X selection (PRIMARY: what is selected on the
        screen), or None when nobody holds it. Asked on a connection of its
        own, whose events nobody else reads."""
        connection = xdisplay.Display(self.name)
        try:
            requestor = connection.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
            into = connection.intern_atom("FRONTEND_TEST_SELECTION")
            requestor.convert_selection(connection.intern_atom(name), connection.intern_atom("UTF8_STRING"), into,
                                        X.CurrentTime)
            connection.flush()
            deadline = time.monotonic() + timeout
            while time.monotonic() < deadline:
                while connection.pending_events():
                    event = connection.next_event()
                    if event.type == X.SelectionNotify:
                        if event.property == X.NONE:
                            return None
                        return requestor.get_full_property(into, X.AnyPropertyType).value.decode()
                time.sleep(0.02)
            return None
        finally:
            connection.close()

    def request_close(self, window_id):
        """Asks the window manager to close the window, as its close box does."""
        window = self.x.create_resource_object("window", window_id)
        message = protocol.event.ClientMessage(
            window=window, client_type=self.x.intern_atom("_NET_CLOSE_WINDOW"),
            data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.sync()


def wait_until(condition, timeout, interval=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


def matching(names, pattern):
    return [window for window, name in names.items() if re.search(pattern, name)]
