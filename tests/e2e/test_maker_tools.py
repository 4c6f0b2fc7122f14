"""What a mod maker may ask of the program on its command line: a preview of
the splash (no game, no wait, no marker read or written) and a check of the
settings file that reports every finding and ends with 0 or 1. Any other
command line changes nothing for the player."""

# CTest platforms: linux wine

import time

import pytest

from scenario import (EXIT, FRONTEND_SHORT_WAIT, GAME_COMMAND_LINE, LOG_DIALOG_TIMEOUT, MARKER_TEXT, ON_WINE,
                      SETTLE_S, START_TIMEOUT, place_program, press, tick_and_press_exit)
from support import SLOWDOWN
from support.desktop import wait_until
from support.wine import windows_path
from windows_api import inspect_window

# Long enough that a start which waited would never show its splash within
# the preview's time limit below.
SIXTY_SECONDS = "[Game]\nWaitMilliseconds = 60000\n"
PREVIEW_TIMEOUT = 40 * SLOWDOWN


def preview(run_frontend, installation, settings_text=SIXTY_SECONDS, option="--preview", title="^Yorvex$"):
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    settings.write_text(settings_text)
    run = run_frontend(program, arguments=[option])
    return run, run.wait_for_splash(timeout=PREVIEW_TIMEOUT, title=title)


PREVIEW_OPTIONS = ["--preview"] + (["/preview", "/PREVIEW"] if ON_WINE else [])


@pytest.mark.parametrize("option", PREVIEW_OPTIONS)
@pytest.mark.parametrize("marker", [None, MARKER_TEXT], ids=["no-marker", "marker"])
def test_preview_shows_the_splash_at_once_and_writes_nothing(desktop, installation, run_frontend, option, marker):
    if marker:
        installation.marker.write_bytes(marker)
    run, window = preview(run_frontend, installation, option=option)

    tick_and_press_exit(desktop, window)
    assert run.wait_for_exit() == 0
    time.sleep(SETTLE_S)
    assert installation.starts_of("quake3.exe") == [], "the preview starts no game"
    if marker:
        assert installation.marker.read_bytes() == marker
    else:
        assert not installation.marker.exists(), "the preview writes no marker, whatever is ticked"


def test_preview_follows_the_settings_file(desktop, installation, run_frontend):
    run, window = preview(run_frontend, installation, SIXTY_SECONDS + "[Splash]\nTitle = Vorschau\n",
                           title="^Vorschau$")
    assert run.windows() == {window: "Vorschau"}
    press(desktop, window, EXIT)
    assert run.wait_for_exit() == 0


# A command line the program does not know: a player's start as ever (the
# game, the wait, the splash). On Linux a slash is no option sign.
IGNORED = [["--bogus"], ["-preview"], ["--preview=yes"], ["extra", "--preview"], ["+connect", "example.org"]] + \
    ([] if ON_WINE else [["/preview"], ["/check"]])


@pytest.mark.parametrize("arguments", IGNORED, ids=[" ".join(arguments) for arguments in IGNORED])
def test_any_other_command_line_is_a_players_start(installation, run_frontend, arguments):
    run = run_frontend(arguments=arguments)
    run.wait_for_splash()
    starts = installation.starts_of("quake3.exe")
    assert len(starts) == 1, "the game started once"
    assert starts[0]["argv"] == GAME_COMMAND_LINE.split(" ")[1:]


def check(desktop, run_frontend, installation, settings_text, option="--check"):
    """Runs the check on `settings_text` (None: no settings file); returns
    its exit status and its report."""
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    if settings_text is not None:
        settings.write_text(settings_text)
    run = run_frontend(program, arguments=[option])
    report = None
    if ON_WINE:
        title = "Settings check"
        # The window's id as first seen: a search of the screen while the
        # inspector's own window comes and goes may miss it.
        windows = wait_until(lambda: (lambda found: found if title in found.values() else None)(run.windows()),
                             START_TIMEOUT + LOG_DIALOG_TIMEOUT, what="the check's message window")
        assert list(windows.values()) == [title], "one message window, nothing else"
        report = "\n".join(child["text"] for child in inspect_window(desktop, title=title)["children"])
        (box,) = windows
        desktop.key("Return", box)
    status = run.wait_for_exit(START_TIMEOUT)
    report = report if ON_WINE else run.output
    time.sleep(SETTLE_S)
    assert installation.starts_of("quake3.exe") == [], "the check starts no game"
    assert installation.starts_of("xdg-open") == []
    assert not installation.marker.exists()
    return status, report, settings


CHECK_OPTIONS = ["--check"] + (["/check", "/Check"] if ON_WINE else [])


@pytest.mark.parametrize("option", CHECK_OPTIONS)
@pytest.mark.parametrize("settings_text", [None, "", "[Splash]\nTitle = Burgfest\n"],
                         ids=["no-file", "empty-file", "good-file"])
def test_check_of_usable_settings_ends_with_0(desktop, installation, run_frontend, option, settings_text):
    status, report, _ = check(desktop, run_frontend, installation, settings_text, option)
    assert status == 0, report
    assert "error:" not in report
    assert "No problems found." in report


# (case, settings, every error the report lists, in its order)
REFUSED = [
    ("empty-title", "[Splash]\nTitle =\n", ["[Splash] Title is empty"]),
    ("long-wait", "[Game]\nWaitMilliseconds = 60001\n", ["[Game] WaitMilliseconds is more than 60000"]),
    ("unknown-section", "[Audio]\nVolume = 3\n", ["[Audio] is no section"]),
    ("three-errors", "[Game]\nWaitMilliseconds = 60001\n[Splash]\nTitle =\n[Audio]\nVolume = 3\n",
     ["[Audio] is no section", "[Game] WaitMilliseconds is more than 60000", "[Splash] Title is empty"]),
]


@pytest.mark.parametrize("settings_text, messages", [case[1:] for case in REFUSED], ids=[case[0] for case in REFUSED])
def test_check_of_refused_settings_ends_with_1(desktop, installation, run_frontend, settings_text, messages):
    status, report, settings = check(desktop, run_frontend, installation, settings_text)
    assert status == 1, report
    path = windows_path(settings) if ON_WINE else str(settings)
    errors = [line for line in report.splitlines() if line.startswith("error: ")]
    assert len(errors) == len(messages), report
    for error, message in zip(errors, messages):
        assert error.startswith(f"error: {path}: {message}"), report
    assert "No problems found." not in report


def test_check_names_the_label_that_pushed_the_layout(desktop, installation, run_frontend):
    status, report, _ = check(desktop, run_frontend, installation, "[Splash]\nExitButton = &" + "W" * 23 + "\n")
    assert status == 0, report
    assert "warning: [Splash] ExitButton's label is wider than its place" in report, report
    assert "No problems found." not in report
