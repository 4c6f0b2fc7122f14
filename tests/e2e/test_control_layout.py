"""The splash window's controls never overlap: a label wider than its place
moves the web page button right, and the window widens if it must to hold
it; labels that fit keep today's fixed spots and a window as wide as the
picture. Positions are read back through the Windows API under Wine, and
from the screen's pixels on Linux (GTK's controls are no X windows)."""

# CTest platforms: linux wine

import pytest

from scenario import (BAND_MARGIN, CHECK_IT_OUT, CONTROL_BAND_HEIGHT, EXIT, FRONTEND_SHORT_WAIT, ON_WINE,
                      START_TIMEOUT, controls_right_edge, place_program, press, wait_for_the_interpreter,
                      wait_for_the_opener)
from windows_api import inspect_window

BUTTON_ROW_Y = 20
CHECK_BOX_ROW_Y = 50
GAP = 8
# 24 characters, the longest label a settings file allows, in wide letters.
WIDE_EXIT = "&" + "W" * 23
FITTING_EXIT = "&Quit"
# 58 characters: longer than a narrow picture, and than the compiled-in label.
LONG_CHECK_BOX = "Diesen Bildschirm beim nächsten Spielstart nicht &anzeigen"
# The screen shows what GTK paints, and a check box's label may end a few
# pixels short of the control's own right edge; the Windows API reads the
# edge itself.
RIGHT_EDGE_SLACK = 0 if ON_WINE else 8


def start_with_labels(run_frontend, installation, picture, exit_label, web_label="&Check it out"):
    installation.set_picture(*picture)
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    settings.write_text(f"[Splash]\nExitButton = {exit_label}\nWebPageButton = {web_label}\n")
    run = run_frontend(program, arguments=["--preview"])
    return run, run.wait_for_splash(timeout=START_TIMEOUT)


def button_row_spans(desktop, window, picture_height):
    """The [left, right) spans of the controls in the button row, from the
    screen: the columns that differ from the band's own colour along the
    row where the most do (the buttons' top edge), gaps of a few pixels (a
    rounded corner) closed."""
    x, y, width, _ = desktop.client_rect(window)
    rows = desktop.pixels(x, y + picture_height + BUTTON_ROW_Y - 2, width, 10)
    band = desktop.pixels(x, y + picture_height + 4, 1, 1)[0][0]
    row = max(rows, key=lambda pixels: sum(pixel != band for pixel in pixels))
    spans = []
    for column, pixel in enumerate(row):
        if pixel == band:
            continue
        if spans and column - spans[-1][1] <= 4:
            spans[-1][1] = column + 1
        else:
            spans.append([column, column + 1])
    return spans


def control_rectangles(desktop, window, picture_height):
    """(left, right) of Exit and the web page button in the window's client
    area, and the client area's width."""
    if ON_WINE:
        frame = inspect_window(desktop)
        _, exit_button, web_button, checkbox = frame["children"]
        assert checkbox["position"] == [30, picture_height + CHECK_BOX_ROW_Y]
        assert exit_button["position"][1] == web_button["position"][1] == picture_height + BUTTON_ROW_Y
        spans = [[button["position"][0], button["position"][0] + button["size"][0]]
                 for button in (exit_button, web_button)]
        return spans, frame["client"][0]
    spans = button_row_spans(desktop, window, picture_height)
    assert len(spans) == 2, f"two buttons in the row, apart: {spans}"
    return spans, desktop.client_rect(window)[2]


@pytest.mark.parametrize("picture", [(640, 352), (320, 200)])
def test_a_label_that_fits_keeps_the_fixed_spots(desktop, installation, run_frontend, picture):
    run, window = start_with_labels(run_frontend, installation, picture, FITTING_EXIT)
    (exit_span, web_span), client_width = control_rectangles(desktop, window, picture[1])
    # GTK's rounded corners may start the row's colour a pixel or two inside.
    assert 30 <= exit_span[0] <= 33 and 150 <= web_span[0] <= 153, (exit_span, web_span)
    assert client_width == picture[0]
    press(desktop, window, EXIT, picture[1])
    assert run.wait_for_exit() == 0


@pytest.mark.parametrize("picture, widens", [((640, 352), False), ((260, 200), True)], ids=["wide", "narrow"])
def test_a_wide_label_moves_the_button_after_it_and_widens_the_window(desktop, installation, run_frontend,
                                                                     picture, widens):
    run, window = start_with_labels(run_frontend, installation, picture, WIDE_EXIT)
    (exit_span, web_span), client_width = control_rectangles(desktop, window, picture[1])

    assert exit_span[1] + GAP <= web_span[0] + 3, f"the buttons overlap or touch: {exit_span} {web_span}"
    assert web_span[0] > 150, "the web page button moved right"
    assert web_span[1] <= client_width, "the web page button stays inside the window"
    assert (client_width > picture[0]) == widens, client_width
    assert desktop.client_rect(window)[3] == picture[1] + CONTROL_BAND_HEIGHT

    # The buttons answer where they are seen: the moved button opens the page,
    # and where it used to be, Exit is pressed.
    middle = ((web_span[0] + web_span[1]) // 2, CHECK_IT_OUT[1])
    press(desktop, window, middle, picture[1])
    wait_for_the_opener(installation)
    wait_for_the_interpreter(installation, desktop)
    press(desktop, window, CHECK_IT_OUT, picture[1])
    assert run.wait_for_exit() == 0, "Exit now covers the web page button's old spot"
    assert len(installation.starts_of("xdg-open")) == 1



@pytest.mark.parametrize("picture", [(300, 150), (200, 90)])
def test_a_long_own_check_box_label_widens_the_window_to_hold_it(desktop, installation, run_frontend, picture):
    """The mod's own check box label over a narrow picture: the window
    widens so that the label is whole, the band's margin after it."""
    installation.set_picture(*picture)
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    settings.write_text(f"[Splash]\nCheckBox = {LONG_CHECK_BOX}\n", encoding="utf-8")
    run = run_frontend(program, arguments=["--preview"])
    window = run.wait_for_splash(timeout=START_TIMEOUT)
    _, _, client_width, client_height = desktop.client_rect(window)
    assert client_width > picture[0] and client_height == picture[1] + CONTROL_BAND_HEIGHT
    right_edge = controls_right_edge(desktop, window, picture[1])
    assert client_width - BAND_MARGIN - RIGHT_EDGE_SLACK <= right_edge <= client_width - BAND_MARGIN, \
        f"every control wholly inside the {client_width} pixels, the band's margin after them: {right_edge}"
    press(desktop, window, EXIT, picture[1])
    assert run.wait_for_exit() == 0
