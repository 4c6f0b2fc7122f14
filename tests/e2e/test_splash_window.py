"""The splash window: its size, the picture painted at its natural size, and
the controls in their fixed places under it."""

import pytest

from bmp import pattern_pixel
from conftest import MARKER_TEXT, ON_WINE, SLOWDOWN, WEB_PAGE_ADDRESS
from desktop import wait_until


def expected_picture(width, height):
    return [[pattern_pixel(x, y) for x in range(width)] for y in range(height)]


def first_mismatch(actual, expected):
    for y, (actual_row, expected_row) in enumerate(zip(actual, expected)):
        for x, (got, want) in enumerate(zip(actual_row, expected_row)):
            if got != want:
                return f"pixel ({x}, {y}) is {got}, the picture has {want}"
    return None


@pytest.mark.parametrize("width, height, top_down", [
    (640, 352, False),
    (200, 90, False),   # narrower than the controls: the right edge cuts them off
    (333, 101, True),   # odd sizes exercise row padding; top-down row order
])
def test_window_fits_the_picture_and_paints_it(desktop, installation, run_frontend, width, height, top_down):
    installation.set_picture(width, height, top_down=top_down)
    run = run_frontend()
    window = run.wait_for_splash()

    x, y, client_width, client_height = desktop.client_rect(window)
    assert (client_width, client_height) == (width, height + 128)
    assert first_mismatch(desktop.pixels(x, y, width, height), expected_picture(width, height)) is None


def test_picture_is_repainted_after_being_covered(desktop, splash):
    run, window = splash
    x, y, width, height = desktop.client_rect(window)
    picture = expected_picture(640, 352)

    desktop.cover_and_uncover(x + 100, y + 50, 300, 200)

    wait_until(lambda: first_mismatch(desktop.pixels(x, y, 640, 352), picture) is None,
               5 * SLOWDOWN, what="the repaint of the picture")


def test_window_cannot_be_resized(desktop, splash):
    run, window = splash
    desktop.xdotool("windowsize", window, 900, 700)
    desktop.x.sync()
    assert desktop.client_rect(window)[2:] == (640, 480)


# Clicks just inside and just outside the top-left corner of each control
# show that it sits exactly where it belongs (client coordinates, H = 352).
CONTROL_PROBES = [
    ("exit button, inside", (33, 375), "exit"),
    ("exit button, left of it", (27, 375), None),
    ("exit button, above it", (33, 368), None),
    ("web button, inside", (153, 375), "web page"),
    ("web button, left of it", (147, 375), None),
    ("checkbox, inside", (33, 405), "tick"),
    ("checkbox, left of it", (27, 405), None),
]


@pytest.mark.parametrize("where, effect", [(probe[1], probe[2]) for probe in CONTROL_PROBES],
                         ids=[probe[0] for probe in CONTROL_PROBES])
def test_controls_sit_at_their_fixed_positions(desktop, installation, splash, where, effect):
    run, window = splash
    x, y, _, _ = desktop.client_rect(window)
    desktop.click(x + where[0], y + where[1])

    if effect == "exit":
        assert run.wait_for_exit() == 0
        return
    if effect == "web page":
        wait_until(lambda: installation.starts_of("xdg-open"), 10 * SLOWDOWN, what="the opener")
        assert installation.starts_of("xdg-open")[0]["argv"] == [WEB_PAGE_ADDRESS]
    else:
        assert installation.starts_of("xdg-open") == []
    assert run.is_running()

    # Exit tells whether the checkbox got ticked.
    desktop.click(x + 40, y + 380)
    assert run.wait_for_exit() == 0
    if effect == "tick":
        assert installation.marker.read_bytes() == MARKER_TEXT
    else:
        assert not installation.marker.exists()


def test_band_under_the_picture_shows_the_strip_and_the_frame_colour(desktop, splash):
    run, window = splash
    x, y, _, _ = desktop.client_rect(window)
    strip = desktop.pixels(x, y + 352, 640, 1)[0]
    band = desktop.pixels(x, y + 352 + 10, 640, 1)[0]

    assert len(set(strip)) == 1, "a one-pixel line of one colour across the picture's width"
    assert len(set(band)) == 1
    if ON_WINE:
        # Windows: the frame's application-workspace colour under the
        # panel strip's button-face line.
        assert strip[0] != band[0]
