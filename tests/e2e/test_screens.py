"""Right on every screen: a picture too large for the screen shrinks with its
proportions until the whole window fits, one that fits is shown as it is;
at a display scale above 100 % the window keeps its proportions and the
mod's double-size picture (yorvex1@2x.bmp) supplies the finer pixels. On
Linux the scale is GTK's (GDK_SCALE=2); under Wine, the display's DPI
(LogPixels in a prefix of its own)."""

# CTest platforms: linux wine

import os
import re
import time
from pathlib import Path

import pytest

from conftest import FrontendRun, new_installation, stop_runs
from scenario import (CHECK_IT_OUT, CHECKBOX, CONTROL_BAND_HEIGHT, EXIT, FRONTEND, FRONTEND_SHORT_WAIT,
                      LOG_DIALOG_TIMEOUT, MARKER_TEXT, ON_WINE, SETTLE_S, START_TIMEOUT, place_program,
                      wait_for_the_interpreter, wait_for_the_opener)
from support.bmp import bmp24, gradient_bmp24, gradient_pixel, pattern_pixel, resampled_bicubic
from support.desktop import Desktop, matching, wait_until
from support.wine import WinePrefix
from windows_api import inspect_window

DISPLAY_DPI_KEY = r"HKCU\Control Panel\Desktop"


@pytest.fixture(scope="module")
def screens():
    """screen(width, height, dpi, panel): an X screen of that size with a
    window manager, and under Wine a prefix of its own whose display has
    that DPI (a program reads it when it starts); with `panel`, a panel of
    that height along the bottom that reserves its strip, there before Wine
    starts (Wine reads the work area once). Made once per module."""
    made = {}

    def screen(width, height, dpi=96, panel=0):
        key = (width, height, dpi, panel)
        if key not in made:
            desktop = Desktop(width, height)
            if panel:
                desktop.add_panel(panel)
            desktop.wine = None
            if ON_WINE:
                desktop.wine = WinePrefix(desktop.env, registry=[(DISPLAY_DPI_KEY, "LogPixels", dpi)])
                desktop.env.update(desktop.wine.env)
            made[key] = desktop
        return made[key]

    yield screen
    for desktop in made.values():
        if desktop.wine:
            desktop.wine.stop()
        desktop.close()


@pytest.fixture
def start(tmp_path):
    """start(desktop, picture=(w, h) or bytes, double_size=bytes or a
    callable that plants something at its path, env): the short-wait front
    end in a fresh installation on that desktop."""
    runs = []

    def start_on(desktop, picture, double_size=None, **env):
        place = new_installation(tmp_path / f"installation-{len(runs)}")
        if isinstance(picture, bytes):
            place.picture.write_bytes(picture)
        else:
            place.set_picture(*picture)
        double_size_path = place.mod_dir / "yorvex1@2x.bmp"
        if callable(double_size):
            double_size(double_size_path)
        elif double_size is not None:
            double_size_path.write_bytes(double_size)
        place.env.update(env)
        run = FrontendRun(desktop, place, FRONTEND_SHORT_WAIT).start()
        runs.append(run)
        return run

    yield start_on
    stop_runs(runs)


def frame_rect(desktop, window):
    """(x, y, width, height) of the whole window on the screen, the window
    manager's frame included."""
    outer = desktop.x.create_resource_object("window", window)
    while True:
        parent = outer.query_tree().parent
        if parent == desktop.root:
            break
        outer = parent
    geometry = outer.get_geometry()
    return geometry.x, geometry.y, geometry.width, geometry.height


def inside(inner, outer):
    x, y, width, height = inner
    outer_x, outer_y, outer_width, outer_height = outer
    return outer_x <= x and outer_y <= y and x + width <= outer_x + outer_width and y + height <= outer_y + outer_height


def first_mismatch(actual, expected, tolerance=0):
    for y, (actual_row, expected_row) in enumerate(zip(actual, expected)):
        for x, (got, want) in enumerate(zip(actual_row, expected_row)):
            if max(abs(a - b) for a, b in zip(got, want)) > tolerance:
                return f"pixel ({x}, {y}) is {got}, expected {want}"
    return None


def picture_of(pixel, width, height):
    return [[pixel(x, y) for x in range(width)] for y in range(height)]


# -- never larger than the screen ---------------------------------------------

SCREENS = [(1280, 720), (1920, 1080)]
# GTK learns the frame's size only once the window shows, so the window is
# centred for an allowance (16 x 48) instead; the caption may differ by this.
CENTRE_SLACK = 24
FITS_EVERY_SCREEN = (640, 352)
PICTURES = [(1920, 1080), (4096, 2304), FITS_EVERY_SCREEN]


def assert_gradient_scaled_whole(desktop, x, y, shown, picture):
    """The shown picture is the whole gradient picture, scaled: sampled on a
    grid, each pixel's colour says the place in the picture it shows."""
    pixel = gradient_pixel(*picture)
    for row in range(12):
        for column in range(12):
            u = column * (shown[0] - 1) // 11
            v = row * (shown[1] - 1) // 11
            source = pixel((u + 0.5) * picture[0] / shown[0] - 0.5, (v + 0.5) * picture[1] / shown[1] - 0.5)
            got = desktop.pixels(x + u, y + v, 1, 1)[0][0]
            assert all(abs(a - b) <= 4 for a, b in zip(got[:2], source[:2])), \
                f"shown pixel ({u}, {v}) is {got}, the picture has {source} there"


def press_every_control(desktop, run, window, picture_height):
    """The web-page button opens the page, the checkbox ticks and Exit ends
    the program writing the marker: each control is on the screen and
    answers a click in its place."""
    x, y, _, _ = desktop.client_rect(window)
    desktop.click(x + CHECK_IT_OUT[0], y + picture_height + CHECK_IT_OUT[1])
    wait_for_the_opener(run.installation)
    wait_for_the_interpreter(run.installation, desktop)
    desktop.click(x + CHECKBOX[0], y + picture_height + CHECKBOX[1])
    desktop.click(x + EXIT[0], y + picture_height + EXIT[1])
    assert run.wait_for_exit() == 0
    assert run.installation.marker.read_bytes() == MARKER_TEXT


@pytest.mark.parametrize("screen_size", SCREENS, ids=lambda size: "screen-%dx%d" % size)
@pytest.mark.parametrize("picture", PICTURES, ids=lambda size: "picture-%dx%d" % size)
def test_the_whole_window_fits_the_screen_and_a_picture_that_fits_is_not_scaled(screens, start, screen_size,
                                                                                  picture):
    desktop = screens(*screen_size)
    run = start(desktop, gradient_bmp24(*picture))
    window = run.wait_for_splash()

    screen = (0, 0, *screen_size)
    x, y, client_width, client_height = desktop.client_rect(window)
    assert inside(frame_rect(desktop, window), screen), "the frame lies inside the screen"
    frame_x, frame_y, frame_width, frame_height = frame_rect(desktop, window)
    assert abs(2 * frame_x + frame_width - screen_size[0]) <= 2 * CENTRE_SLACK and \
        abs(2 * frame_y + frame_height - screen_size[1]) <= 2 * CENTRE_SLACK, \
        f"the frame {frame_rect(desktop, window)} is in the middle of the screen {screen_size}"
    assert inside((x, y, client_width, client_height), screen)
    shown = (client_width, client_height - CONTROL_BAND_HEIGHT)
    if picture == FITS_EVERY_SCREEN:
        assert shown == picture, "a picture that fits keeps its size"
        expected = picture_of(gradient_pixel(*picture), *picture)
        assert first_mismatch(desktop.pixels(x, y, *picture), expected) is None, "and its pixels"
    else:
        assert shown[0] < picture[0] and shown[1] < picture[1]
        # The same proportions, to the pixel that rounding down may take.
        assert abs(shown[0] * picture[1] - shown[1] * picture[0]) <= max(picture)
        assert_gradient_scaled_whole(desktop, x, y, shown, picture)
    if ON_WINE:
        frame = inspect_window(desktop)
        left, top, right, bottom = frame["work_area"]
        assert inside(rect_of(frame["rect"]), (left, top, right - left, bottom - top))
        assert_controls_inside_and_apart(frame)
    press_every_control(desktop, run, window, shown[1])


# A panel along the bottom of a 1280 x 720 screen, as a taskbar, and a
# picture whose window fits the whole screen but not the rest of it.
PANEL_HEIGHT = 100
FITS_THE_SCREEN_ONLY = (640, 520)


def test_the_whole_window_fits_the_work_area_beside_a_panel(screens, start):
    desktop = screens(*SCREENS[0], panel=PANEL_HEIGHT)
    picture = FITS_THE_SCREEN_ONLY
    run = start(desktop, gradient_bmp24(*picture))
    window = run.wait_for_splash()

    work_area = desktop.work_area()
    x, y, client_width, client_height = desktop.client_rect(window)
    frame = frame_rect(desktop, window)
    assert frame[3] - client_height + picture[1] + CONTROL_BAND_HEIGHT <= SCREENS[0][1], \
        "at its own size the window would fit the whole screen"
    assert inside(frame, work_area), f"the frame {frame} lies inside the work area {work_area}"
    shown = (client_width, client_height - CONTROL_BAND_HEIGHT)
    assert shown[1] < picture[1]
    assert abs(shown[0] * picture[1] - shown[1] * picture[0]) <= max(picture)
    assert_gradient_scaled_whole(desktop, x, y, shown, picture)
    if ON_WINE:
        windows_frame = inspect_window(desktop)
        assert rect_of(windows_frame["work_area"]) == work_area, "Windows' work area is the panel's"
        assert inside(rect_of(windows_frame["rect"]), work_area)


def rect_of(corners):
    left, top, right, bottom = corners
    return left, top, right - left, bottom - top


def assert_controls_inside_and_apart(frame):
    """Each child of the window lies in its client area, and no two overlap."""
    client = (0, 0, *frame["client"])
    boxes = [(child["text"], (*child["position"], *child["size"])) for child in frame["children"]]
    for name, box in boxes:
        assert inside(box, client), f"{name!r} at {box} lies inside the client area {client}"
    for index, (name, box) in enumerate(boxes):
        for other_name, other in boxes[index + 1:]:
            apart = (box[0] + box[2] <= other[0] or other[0] + other[2] <= box[0] or
                     box[1] + box[3] <= other[1] or other[1] + other[3] <= box[1])
            assert apart, f"{name!r} at {box} overlaps {other_name!r} at {other}"


# -- display scale --------------------------------------------------------------

# The picture of these scenarios and its double-size copy, whose pixels no
# resample of the picture gives.
PICTURE = (320, 176)
DOUBLE_SIZE = bmp24(2 * PICTURE[0], 2 * PICTURE[1])
SCALED_SCREEN = (1920, 1080)


def double_scale(screens):
    """A screen at 200 %: GTK's scale on Linux, 192 DPI under Wine."""
    return screens(*SCALED_SCREEN, dpi=192), ({} if ON_WINE else {"GDK_SCALE": "2"})


@pytest.mark.parametrize("with_double_size", [True, False], ids=["with-2x", "without-2x"])
def test_at_200_percent_the_window_doubles_and_shows_the_double_size_picture(screens, start, with_double_size):
    desktop, env = double_scale(screens)
    run = start(desktop, PICTURE, DOUBLE_SIZE if with_double_size else None, **env)
    window = run.wait_for_splash()

    x, y, client_width, client_height = desktop.client_rect(window)
    width, height = 2 * PICTURE[0], 2 * PICTURE[1]
    if ON_WINE:
        assert client_height == height + 2 * CONTROL_BAND_HEIGHT and client_width >= width
    else:
        assert (client_width, client_height) == (width, height + 2 * CONTROL_BAND_HEIGHT)
    shown = desktop.pixels(x, y, width, height)
    if with_double_size:
        assert first_mismatch(shown, picture_of(pattern_pixel, width, height)) is None, \
            "the double-size picture, pixel for pixel"
    else:
        region = (0, 0, 160, 60)
        expected = resampled_bicubic(pattern_pixel, *PICTURE, width, height, region)
        assert first_mismatch([row[:160] for row in shown[:60]], expected, tolerance=1) is None, \
            "the picture resampled by the toolkit"
    time.sleep(SETTLE_S)
    assert run.windows() == {window: "Yorvex"}, "no log message: a missing double-size picture is no fault"
    x2, y2 = EXIT[0] * 2, (PICTURE[1] * 2 + EXIT[1] * 2)
    desktop.click(x + x2, y + y2)
    assert run.wait_for_exit() == 0, "Exit sits at twice its place"


def plant_fifo(path):
    os.mkfifo(path)


def plant_link_to_fifo(path):
    os.mkfifo(path.with_name("elsewhere.bmp"))
    path.symlink_to(path.with_name("elsewhere.bmp"))


UNUSABLE_DOUBLE_SIZES = [
    ("wrong-size", bmp24(2 * PICTURE[0] + 2, 2 * PICTURE[1]), r"is 642 x 352 pixels, not twice the picture's 320 x 176"),
    ("same-size", bmp24(*PICTURE), r"is 320 x 176 pixels, not twice"),
    ("damaged", DOUBLE_SIZE[:len(DOUBLE_SIZE) // 2], r"yorvex1@2x\.bmp"),
    ("fifo", plant_fifo, r"not a regular file"),
    ("link-to-fifo", plant_link_to_fifo, r"not a regular file"),
]


@pytest.mark.parametrize("name, double_size, reason", UNUSABLE_DOUBLE_SIZES,
                         ids=[case[0] for case in UNUSABLE_DOUBLE_SIZES])
def test_an_unusable_double_size_picture_is_left_out_and_logged(screens, start, name, double_size, reason):
    desktop, env = double_scale(screens)
    run = start(desktop, PICTURE, double_size, **env)
    window = run.wait_for_splash()

    x, y, _, client_height = desktop.client_rect(window)
    assert client_height == 2 * (PICTURE[1] + CONTROL_BAND_HEIGHT)
    dialogs = run.wait_for_log_dialog("the log's report of the double-size picture")
    text = run.log_dialog_text(dialogs[0])
    assert "yorvex1@2x.bmp" in text and re.search(reason, text), text
    # The dialog, twice its size too, may lie over the picture's corner:
    # dismissed, and the splash repainted where it lay.
    desktop.key("Return", dialogs[0])
    wait_until(lambda: set(run.windows()) == {window}, LOG_DIALOG_TIMEOUT, what="the dialog to close")
    desktop.cover_and_uncover(x, y, 100, 40)
    region = (0, 0, 100, 40)
    expected = resampled_bicubic(pattern_pixel, *PICTURE, 2 * PICTURE[0], 2 * PICTURE[1], region)

    def mismatch():
        return first_mismatch(desktop.pixels(x, y, 100, 40), expected, tolerance=1)
    try:
        wait_until(lambda: mismatch() is None, LOG_DIALOG_TIMEOUT, what="the repaint")
    except AssertionError:
        pass
    assert mismatch() is None, "the ordinary picture, resampled"


@pytest.mark.parametrize("double_size", [DOUBLE_SIZE, plant_fifo], ids=["usable", "fifo"])
def test_at_100_percent_the_double_size_picture_is_left_unread(screens, start, double_size):
    """The picture's own pixels are all a window at 100 % needs: a `@2x`
    file beside it is not read, not even one whose reading would fail."""
    desktop = screens(*SCALED_SCREEN)
    run = start(desktop, PICTURE, double_size)
    window = run.wait_for_splash()

    time.sleep(SETTLE_S)
    assert run.windows() == {window: "Yorvex"}, "no log message"
    x, y, client_width, client_height = desktop.client_rect(window)
    assert client_height == PICTURE[1] + CONTROL_BAND_HEIGHT and client_width >= PICTURE[0]
    mismatch = first_mismatch(desktop.pixels(x, y, *PICTURE), picture_of(pattern_pixel, *PICTURE))
    assert mismatch is None, f"not the picture's own pixels: {mismatch}"


# -- Windows: each display DPI ------------------------------------------------------


def from_dip(value, dpi):
    """The toolkit's FromDIP on Windows: MulDiv(value, dpi, 96), rounded half
    away from zero."""
    return (value * dpi + 48) // 96


@pytest.mark.skipif(not ON_WINE, reason="the display's DPI is Windows' (LogPixels under Wine); "
                                        "GTK scales by whole factors, checked above")
@pytest.mark.parametrize("dpi", [96, 120, 144, 192])
def test_the_layout_follows_the_display_dpi(screens, start, dpi):
    desktop = screens(*SCALED_SCREEN, dpi=dpi)
    width, height = 640, 352
    run = start(desktop, (width, height))
    window = run.wait_for_splash()
    frame = inspect_window(desktop)

    assert frame["system_dpi"] == dpi, "the display's DPI as set"
    picture = (from_dip(width, dpi), from_dip(height, dpi))
    assert frame["client"] == [picture[0], picture[1] + from_dip(CONTROL_BAND_HEIGHT, dpi)]
    strip, exit_button, web_button, checkbox = frame["children"]
    assert (strip["position"], strip["size"]) == ([0, picture[1]], [picture[0], from_dip(1, dpi)])
    assert [child["position"] for child in (exit_button, web_button, checkbox)] == [
        [from_dip(30, dpi), picture[1] + from_dip(20, dpi)],
        [from_dip(150, dpi), picture[1] + from_dip(20, dpi)],
        [from_dip(30, dpi), picture[1] + from_dip(50, dpi)],
    ]
    assert_controls_inside_and_apart(frame)
    assert run.windows() == {window: "Yorvex"}


@pytest.mark.skipif(not ON_WINE, reason="reads the program's manifest from the Windows build")
def test_the_windows_program_declares_per_monitor_awareness():
    contents = Path(FRONTEND).read_bytes()
    manifest = re.search(rb"<assembly[^>]*>.*?</assembly>", contents, re.S)
    assert manifest, "the program carries a manifest"
    awareness = re.search(rb"<dpiAwareness[^>]*>([^<]*)</dpiAwareness>", manifest.group(0))
    assert awareness and awareness.group(1).split(b",")[0].strip() == b"PerMonitorV2", manifest.group(0)


@pytest.mark.skipif(not ON_WINE, reason="a display of 144 DPI is Windows'; GTK scales by whole factors")
def test_at_150_percent_the_picture_is_the_toolkits_resample_not_a_stretch(screens, start):
    desktop = screens(*SCALED_SCREEN, dpi=144)
    run = start(desktop, PICTURE)
    window = run.wait_for_splash()
    x, y, _, _ = desktop.client_rect(window)
    shown_size = (from_dip(PICTURE[0], 144), from_dip(PICTURE[1], 144))

    region = (0, 0, 120, 60)
    expected = resampled_bicubic(pattern_pixel, *PICTURE, *shown_size, region)
    shown = desktop.pixels(x, y, region[2], region[3])
    assert first_mismatch(shown, expected, tolerance=1) is None
    # The tolerance is one a stretch that picks the nearest pixel fails.
    stretched = [[pattern_pixel(u * PICTURE[0] // shown_size[0], v * PICTURE[1] // shown_size[1])
                  for u in range(region[2])] for v in range(region[3])]
    assert first_mismatch(stretched, expected, tolerance=1) is not None


@pytest.mark.skipif(not ON_WINE, reason="the Linux check writes its report to standard output, not to a window")
def test_a_long_check_report_fits_the_work_area(screens, tmp_path):
    """Forty findings on a 1280 x 720 screen: the Windows check's window
    stays inside the work area, holds every finding in its text (which
    scrolls) and its OK button takes Return."""
    desktop = screens(*SCREENS[0])
    place = new_installation(tmp_path / "installation")
    program, settings = place_program(FRONTEND_SHORT_WAIT, place.dir, "frontend")
    settings.write_text("[Splash]\n" + "".join(f"Unknown{number} = x\n" for number in range(40)))
    run = FrontendRun(desktop, place, program, arguments=["--check"]).start()
    try:
        title = "Settings check"
        (window,) = wait_until(lambda: matching(run.windows(), f"^{title}$"), START_TIMEOUT + LOG_DIALOG_TIMEOUT,
                               what="the check's window")
        frame = inspect_window(desktop, title=title)
        left, top, right, bottom = frame["work_area"]
        assert inside(rect_of(frame["rect"]), (left, top, right - left, bottom - top)), frame["rect"]
        report = "\n".join(child["text"] for child in frame["children"])
        assert report.count("error: ") == 40, report
        desktop.key("Return", window)
        assert run.wait_for_exit(START_TIMEOUT) == 1
    finally:
        stop_runs([run])
