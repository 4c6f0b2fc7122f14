"""The splash window: its size, the picture painted at its natural size, and
the controls in their fixed places under it."""

# CTest platforms: linux wine

import shutil
import time

import pytest
from PIL import Image

from picture.png_jpeg_pictures import JPEG_TOLERANCE, reference_pixels

from scenario import (BAND_MARGIN, CONTROL_BAND_HEIGHT, FRONTEND_SHORT_WAIT, MARKER_TEXT, ON_WINE, PICTURE_SIZE,
                      SETTLE_S, WEB_PAGE_ADDRESS, answer_the_log_dialog, controls_right_edge, place_program,
                      wait_for_the_interpreter, wait_for_the_opener)
from support import SLOWDOWN
from support.bmp import bmp24, pattern_pixel
from support.desktop import wait_until
from windows_api import inspect_window


def expected_picture(width, height):
    return [[pattern_pixel(x, y) for x in range(width)] for y in range(height)]


def first_mismatch(actual, expected):
    for y, (actual_row, expected_row) in enumerate(zip(actual, expected)):
        for x, (got, want) in enumerate(zip(actual_row, expected_row)):
            if got != want:
                return f"pixel ({x}, {y}) is {got}, the picture has {want}"
    return None


@pytest.mark.parametrize("width, height, top_down", [
    (*PICTURE_SIZE, False),
    (200, 90, False),   # narrower than the controls: the right edge cuts them off
    (333, 101, True),   # odd sizes exercise row padding; top-down row order
])
def test_window_fits_the_picture_and_paints_it(desktop, installation, run_frontend, width, height, top_down):
    installation.set_picture(width, height, top_down=top_down)
    run = run_frontend()
    window = run.wait_for_splash()

    x, y, client_width, client_height = desktop.client_rect(window)
    assert (client_width, client_height) == (width, height + CONTROL_BAND_HEIGHT)
    assert first_mismatch(desktop.pixels(x, y, width, height), expected_picture(width, height)) is None


def test_picture_is_repainted_after_being_covered(desktop, splash):
    run, window = splash
    x, y, _, _ = desktop.client_rect(window)
    width, height = PICTURE_SIZE
    picture = expected_picture(width, height)

    desktop.cover_and_uncover(x + 100, y + 50, 300, 200)

    wait_until(lambda: first_mismatch(desktop.pixels(x, y, width, height), picture) is None,
               5 * SLOWDOWN, what="the repaint of the picture")


def window_icons(desktop, window_id):
    """The icons the window gives the window manager (_NET_WM_ICON): each
    one's (width, height)."""
    window = desktop.x.create_resource_object("window", window_id)
    icon = window.get_full_property(desktop.x.intern_atom("_NET_WM_ICON"), 0)
    values, sizes = list(icon.value) if icon else [], []
    while len(values) >= 2:
        width, height = values[0], values[1]
        sizes.append((width, height))
        values = values[2 + width * height:]
    return sizes


# The mod's icon, shrunk to 256 pixels on its longer side; without the key,
# the window keeps the toolkit's own, whatever lies in the mod directory.
@pytest.mark.skipif(ON_WINE, reason="the Windows window's icon is not read back through the Windows API here")
@pytest.mark.parametrize("settings, icon, expected", [
    ("", (64, 32), None),
    ("[Splash]\nIcon = icon.bmp\n", (48, 32), [(48, 32)]),
    ("[Splash]\nIcon = icon.bmp\n", (600, 300), [(256, 128)]),
    ("[Splash]\nIcon = icon.bmp\nIcon[zu] = missing.bmp\n", (64, 64), [(64, 64)]),
], ids=["none", "as-it-is", "shrunk", "a-language-of-another-player"])
def test_the_window_shows_the_mods_icon(desktop, installation, run_frontend, settings, icon, expected):
    program, settings_file = place_program(FRONTEND_SHORT_WAIT, installation.dir, "mymod")
    settings_file.write_text(settings, encoding="utf-8")
    if icon:
        (installation.mod_dir / "icon.bmp").write_bytes(bmp24(*icon))
    run = run_frontend(program)
    window = run.wait_for_splash()
    if expected is None:
        assert icon not in window_icons(desktop, window)
    else:
        assert window_icons(desktop, window) == expected


def test_window_cannot_be_resized(desktop, splash):
    run, window = splash
    desktop.xdotool("windowsize", window, 900, 700)
    desktop.x.sync()
    width, height = PICTURE_SIZE
    assert desktop.client_rect(window)[2:] == (width, height + CONTROL_BAND_HEIGHT)


# Clicks just inside and just outside the top-left corner of each control
# show that it sits exactly where it belongs: (x, y) in the client area below
# the picture, that is relative to (0, H). The web-page button lies past the
# right edge of a picture narrower than the controls.
OUTSIDE_PROBES = [
    ("left of the exit button", (27, 23)),
    ("above the exit button", (33, 16)),
    ("left of the web-page button", (147, 23)),
    ("above the web-page button", (153, 16)),
    ("left of the checkbox", (27, 53)),
]
# The screen shows what GTK paints, and a check box's label may end a few
# pixels short of the control's own right edge; the Windows API reads the
# edge itself.
RIGHT_EDGE_SLACK = 0 if ON_WINE else 8
WEB_PAGE_BUTTON_INSIDE = (153, 23)
CHECKBOX_INSIDE = (33, 53)
EXIT_INSIDE = (33, 23)


# (0, 0): no picture at all (the file missing), and so no width the mod's
# maker chose: the window is as wide as its controls need.
@pytest.mark.parametrize("width, height", [PICTURE_SIZE, (320, 200), (60, 40), (0, 0)],
                         ids=["640x352", "320x200", "60x40", "no-picture"])
def test_controls_sit_at_their_fixed_positions(desktop, installation, run_frontend, width, height):
    if width:
        installation.set_picture(width, height)
    else:
        installation.picture.unlink()
    run = run_frontend()
    window = run.wait_for_splash()
    if not width:
        dialogs = run.wait_for_log_dialog("the log's report of the missing picture")
        answer_the_log_dialog(desktop, run, window, dialogs[0])
    x, y, client_width, client_height = desktop.client_rect(window)
    if not width:
        assert client_height == CONTROL_BAND_HEIGHT
        right_edge = controls_right_edge(desktop, window, 0)
        assert client_width - BAND_MARGIN - RIGHT_EDGE_SLACK <= right_edge <= client_width - BAND_MARGIN, \
            f"every control wholly inside the {client_width} pixels, the band's margin after them: {right_edge}"

    def click(point):
        desktop.click(x + point[0], y + height + point[1])

    def visible(point):
        return point[0] < client_width

    for name, point in OUTSIDE_PROBES:
        if not visible(point):
            continue
        click(point)
        wait_for_the_interpreter(installation, desktop)
        time.sleep(SETTLE_S)
        assert run.is_running(), f"a click {name} ended the program"
        assert installation.starts_of("xdg-open") == [], f"a click {name} opened the web page"

    web_page_button_shown = visible(WEB_PAGE_BUTTON_INSIDE)
    if web_page_button_shown:
        click(WEB_PAGE_BUTTON_INSIDE)
        wait_for_the_opener(installation)
        wait_for_the_interpreter(installation, desktop)
    click(CHECKBOX_INSIDE)
    click(EXIT_INSIDE)

    assert run.wait_for_exit() == 0
    assert installation.marker.read_bytes() == MARKER_TEXT, "the checkbox was ticked once"
    time.sleep(SETTLE_S)  # an opener started by a stray click would have recorded by now
    assert [start["argv"] for start in installation.starts_of("xdg-open")] == \
        [[WEB_PAGE_ADDRESS]] * web_page_button_shown
    if width and not ON_WINE:
        # Windows widens a captioned window to its smallest width; X does not.
        assert client_width == width, "the window's edge cuts the controls off"


# GTK paints the strip (a panel: a toolkit widget inside the frame's own)
# in the theme's window colour, as it paints the band: a user style sheet
# that colours only a widget inside another shows the strip's row.
STRIP_STYLE = "window widget widget { background-color: #ff00ff; }\n"
STRIP_COLOUR = (255, 0, 255)


def test_band_under_the_picture_shows_the_strip_and_the_frame_colour(desktop, installation, run_frontend, tmp_path):
    if not ON_WINE:
        (tmp_path / "config" / "gtk-3.0").mkdir(parents=True)
        (tmp_path / "config" / "gtk-3.0" / "gtk.css").write_text(STRIP_STYLE)
        installation.env["XDG_CONFIG_HOME"] = str(tmp_path / "config")
    run = run_frontend()
    window = run.wait_for_splash()
    x, y, _, _ = desktop.client_rect(window)
    width, height = PICTURE_SIZE
    last_picture_row, strip, below_strip = desktop.pixels(x, y + height - 1, width, 3)
    band = desktop.pixels(x, y + height + 10, width, 1)[0]

    assert last_picture_row == expected_picture(width, height)[-1], "the picture reaches down to the strip"
    assert len(set(strip)) == 1, "a one-pixel line of one colour across the picture's width"
    assert len(set(band)) == 1
    assert strip[0] != band[0], "the strip's row is no row of the band"
    assert below_strip == band, "the band right under the strip"
    if not ON_WINE:
        assert strip[0] == STRIP_COLOUR
    # Under Wine: the frame's application-workspace colour under the panel
    # strip's button-face line.


WS_CAPTION = 0x00C00000
WS_SYSMENU = 0x00080000
WS_THICKFRAME = 0x00040000
WS_MINIMIZEBOX = 0x00020000
WS_MAXIMIZEBOX = 0x00010000
WS_EX_CONTROLPARENT = 0x00010000
CS_NOCLOSE = 0x0200
BS_TYPEMASK = 0x0F
BS_PUSH_TYPES = (0x00, 0x01)      # push button, default push button
BS_CHECKBOX_TYPES = (0x02, 0x03)  # check box, automatic check box


@pytest.mark.skipif(not ON_WINE, reason="reads the window through the Windows API; "
                                        "GTK's controls are no X windows of their own to read back")
@pytest.mark.parametrize("width, height", [PICTURE_SIZE, (60, 40)])
def test_the_windows_api_reads_back_the_frame_and_its_controls(desktop, installation, run_frontend,
                                                              width, height):
    installation.set_picture(width, height)
    run = run_frontend()
    window = run.wait_for_splash()
    frame = inspect_window(desktop)

    assert frame["title"] == "Yorvex"
    assert frame["style"] & WS_CAPTION == WS_CAPTION and frame["style"] & WS_SYSMENU, "caption and system menu"
    assert frame["class_style"] & CS_NOCLOSE == 0, "the close box and the system menu's Close work"
    assert frame["style"] & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX) == 0, \
        "no sizing border, no minimise or maximise box"
    assert frame["ex_style"] & WS_EX_CONTROLPARENT == 0, "the frame is no tab-traversal container"
    assert frame["client"][1] == height + CONTROL_BAND_HEIGHT and frame["client"][0] >= width

    strip, exit_button, web_button, checkbox = frame["children"]
    assert strip["class"].startswith("wxWindow") and strip["text"] == "panel", "the toolkit's default panel"
    assert strip["id"] not in (0, 1, 2), "the strip's identifier is the toolkit's choice"
    assert (strip["position"], strip["size"]) == ([0, height], [width, 1])
    assert [(child["class"], child["style"] & BS_TYPEMASK in types, child["text"], child["id"], child["position"])
            for child, types in ((exit_button, BS_PUSH_TYPES), (web_button, BS_PUSH_TYPES),
                                 (checkbox, BS_CHECKBOX_TYPES))] == [
        ("Button", True, "  &Exit  ", 0, [30, height + 20]),
        ("Button", True, "&Check it out", 1, [150, height + 20]),
        ("Button", True, "Don't display this screen again", 2, [30, height + 50]),
    ]

    # Tab moves the keyboard focus through the controls in their order.
    for focus in (0, 1, 2, 0):
        desktop.key("Tab", window)
        wait_until(lambda: inspect_window(desktop)["focus_id"] == focus, 5 * SLOWDOWN,
                   what=f"the focus on the control {focus}")
    assert run.is_running()


HALF = 128


def pattern_image(width, height, clear_from=None, half_from=None):
    """The test pattern as a Pillow picture; with `clear_from`, opaque left
    of that column and fully transparent from it on; with `half_from` too,
    half transparent (alpha 128) from that column to `clear_from`."""
    image = Image.new("RGBA", (width, height))
    for y in range(height):
        for x in range(width):
            alpha = 255
            if clear_from is not None and x >= clear_from:
                alpha = 0
            elif half_from is not None and x >= half_from:
                alpha = HALF
            image.putpixel((x, y), pattern_pixel(x, y) + (alpha,))
    return image


def test_a_png_with_alpha_is_drawn_over_the_windows_background(desktop, installation, run_frontend):
    """A PNG saved under the picture's BMP name is shown all the same: the
    content decides. Its clear part shows the window's own background, the
    colour of the band under the controls, and its half-clear part the
    picture blended with that colour (within the rounding of one unit)."""
    width, height, half_from, clear_from = 400, 120, 200, 300
    pattern_image(width, height, clear_from, half_from).save(installation.picture, format="PNG")
    run = run_frontend()
    window = run.wait_for_splash()

    x, y, client_width, client_height = desktop.client_rect(window)
    assert (client_width, client_height) == (width, height + CONTROL_BAND_HEIGHT)
    opaque = [row[:half_from] for row in expected_picture(width, height)]
    assert first_mismatch(desktop.pixels(x, y, half_from, height), opaque) is None
    background = desktop.pixels(x + width - 2, y + height + 10, 1, 1)[0][0]
    clear = desktop.pixels(x + clear_from, y, width - clear_from, height)
    assert {pixel for row in clear for pixel in row} == {background}
    half = desktop.pixels(x + half_from, y, clear_from - half_from, height)
    for row, shown_row in enumerate(half):
        for column, shown in enumerate(shown_row):
            picture = pattern_pixel(half_from + column, row)
            blended = [(p * HALF + b * (255 - HALF)) / 255 for p, b in zip(picture, background)]
            assert max(abs(s - e) for s, e in zip(shown, blended)) <= 1, \
                f"pixel ({half_from + column}, {row}) is {shown}: {picture} over {background} is {blended}"


def test_a_jpeg_is_shown_with_its_decoded_pixels(desktop, installation, run_frontend, tmp_path):
    width, height = 333, 101
    jpeg = tmp_path / "picture.jpg"
    pattern_image(width, height).convert("RGB").save(jpeg, quality=95, subsampling=0)
    shutil.copy(jpeg, installation.picture)
    expected = reference_pixels(jpeg)
    run = run_frontend()
    window = run.wait_for_splash()

    x, y, client_width, client_height = desktop.client_rect(window)
    assert (client_width, client_height) == (width, height + CONTROL_BAND_HEIGHT)
    shown = desktop.pixels(x, y, width, height)
    worst = max(abs(channel - expected[4 * (row * width + column) + index])
                for row in range(height) for column in range(width)
                for index, channel in enumerate(shown[row][column]))
    assert worst <= JPEG_TOLERANCE


def test_a_gif_gets_one_message_naming_its_kind_and_what_to_do(desktop, installation, run_frontend):
    pattern_image(60, 40).save(installation.picture, format="GIF")
    run = run_frontend()
    window = run.wait_for_splash()

    assert desktop.client_rect(window)[3] == CONTROL_BAND_HEIGHT
    dialogs = run.wait_for_log_dialog("the log's report of the GIF")
    assert len(dialogs) == 1
    text = run.log_dialog_text(dialogs[0])
    assert installation.picture.name in text and "is a GIF picture" in text, text
    assert "shows BMP, PNG and JPEG pictures" in text, text
