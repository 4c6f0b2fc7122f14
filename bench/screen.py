"""An X screen for the benchmarks, and when a picture counts as shown on it."""

import time
from pathlib import Path

from support.bmp import pattern_pixel
from support.desktop import Desktop


def peak_rss_mib(pid):
    """A process's peak resident memory so far, in MiB."""
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return None


class Screen:
    # Room for the largest pictures, portrait too, with the band and a frame:
    # the window would shrink a picture the screen cannot hold.
    WIDTH, HEIGHT = 4400, 4500

    def __init__(self):
        self.desktop = Desktop(self.WIDTH, self.HEIGHT)

    def window_named(self, name, pid=None):
        args = ["search", "--onlyvisible", "--name", f"^{name}"]
        if pid:
            args[1:1] = ["--pid", str(pid)]
        out = self.desktop.xdotool(*args, check=False).split()
        return int(out[0]) if out else None

    def picture_shown(self, window, width, height, pixel=pattern_pixel, tolerance=0):
        """True once the window shows the picture of pixel(x, y) (each
        channel within `tolerance`): its first pixels and the last pixel of
        it that the window, and the screen, have room for."""
        x, y, window_width, window_height = self.desktop.client_rect(window)
        window_width = min(window_width, self.WIDTH - x)
        window_height = min(window_height, self.HEIGHT - y)
        look = self.desktop.pixels(x, y, min(window_width, 200), min(window_height, 200))
        first = [pixel(i, 0) for i in range(3)]

        def matches(got, want):
            return all(abs(a - b) <= tolerance for a, b in zip(got, want))

        for oy, row in enumerate(look):
            for ox in range(len(row) - 2):
                if all(matches(got, want) for got, want in zip(row[ox:ox + 3], first)):
                    last_x = min(width, window_width - ox) - 1
                    last_y = min(height, window_height - oy) - 1
                    if last_x < 0 or last_y < 0:
                        return False
                    corner = self.desktop.pixels(x + ox + last_x, y + oy + last_y, 1, 1)[0][0]
                    return matches(corner, pixel(last_x, last_y))
        return False

    def wait_for_picture(self, process, name, width, height, timeout=60, pixel=pattern_pixel, tolerance=0):
        deadline = time.time() + timeout
        window = None
        while time.time() < deadline:
            if process.poll() is not None:
                raise RuntimeError(f"{name}: ended early")
            window = window or self.window_named(name, process.pid)
            if window and self.picture_shown(window, width, height, pixel, tolerance):
                return time.time()
            time.sleep(0.001)
        raise RuntimeError(f"{name}: no picture within {timeout} s")
