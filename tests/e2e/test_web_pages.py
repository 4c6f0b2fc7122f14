"""A settings file's page with a query and an anchor reaches the browser
byte for byte through the platform's real command interpreter (/bin/sh on
Linux; cmd, start and Wine's browser launcher under Wine): nothing the page
may hold ends the command or starts another."""

# CTest platforms: linux wine

import random
import shutil
import string

import pytest

from scenario import (CHECK_IT_OUT, EXIT, FRONTEND_SHORT_WAIT, ON_WINE, answer_the_log_dialog, place_program, press,
                      wait_for_the_interpreter, wait_for_the_opener)
from support import SLOWDOWN
from support.desktop import wait_until

# The page of the cases without the desktop's opener.
PAGE = "https://example.org/news?lang=de#top"

PATH_CHARACTERS = string.ascii_letters + string.digits + "-._~/"
# What a query or an anchor may hold besides; the interpreters read most of
# these as syntax.
QUERY_CHARACTERS = PATH_CHARACTERS + "?=&#+,"

# Pages written to break quoting: an interpreter's separators and operators
# at the start, the end and doubled, and the anchor's '#', a comment sign.
CHOSEN = [
    "http://h/a?x=1&y=2#frag",
    "https://example.org/news?lang=de",
    "http://example.org/#download",
    "http://example.org/?&&calc&&",
    "http://example.org/a?b=c&d#e&f,g+h==",
    "http://localhost:8080/p/?q=a+b,c#x#y?z&&",
    "http://example.org/?x=1&xdg-open&y=2",
]


def generated_pages(count, seed):
    """Pages of the allowed characters only, of random shape: a host, maybe a
    port, a path, then from a '?' or '#' a query of any allowed character."""
    chance = random.Random(seed)
    pages = []
    for _ in range(count):
        host = "".join(chance.choice(string.ascii_lowercase) for _ in range(chance.randint(1, 12))) + ".example"
        port = f":{chance.randint(1, 65535)}" if chance.random() < 0.3 else ""
        path = "".join(chance.choice(PATH_CHARACTERS) for _ in range(chance.randint(0, 30)))
        query = chance.choice("?#") + "".join(chance.choice(QUERY_CHARACTERS) for _ in range(chance.randint(0, 60)))
        pages.append(f"{chance.choice(['http', 'https'])}://{host}{port}/{path}{query}")
    return pages


PAGES = CHOSEN + generated_pages(8, seed=20261216)


@pytest.mark.parametrize("page", PAGES)
def test_a_page_with_a_query_reaches_the_browser_as_written(desktop, installation, run_frontend, page):
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    settings.write_text(f"[Splash]\nWebPage = {page}\n")
    run = run_frontend(program, arguments=["--preview"])
    window = run.wait_for_splash(timeout=40 * SLOWDOWN)

    press(desktop, window, CHECK_IT_OUT)
    wait_for_the_opener(installation)
    wait_for_the_interpreter(installation, desktop)
    assert [start["argv"] for start in installation.starts_of("xdg-open")] == [[page]]
    made = [installation.mod_dir, program, settings] + [installation.game] * (installation.game.parent == installation.dir)
    assert sorted(installation.dir.iterdir()) == sorted(made), "nothing else was written"
    press(desktop, window, EXIT)
    assert run.wait_for_exit() == 0


# Without the desktop's opener, the browser the player names in BROWSER (its
# first program, "%s" for the page); with neither, a message that says what
# to install. Windows' start always has the default browser.
@pytest.mark.skipif(ON_WINE, reason="Windows always opens the page with the default browser")
@pytest.mark.parametrize("browser, argv", [
    (None, None),
    ("my-browser", [PAGE]),
    ("my-browser --new-window:other-browser", ["--new-window", PAGE]),
    ("my-browser --url=%s --fresh", [f"--url={PAGE}", "--fresh"]),
], ids=["neither", "browser", "first-of-a-list", "placeholder"])
def test_without_xdg_open_the_players_browser_or_a_message(desktop, installation, run_frontend, browser, argv):
    (installation.bin / "xdg-open").unlink()
    shutil.copy(installation.bin / "quake3.exe", installation.bin / "my-browser")
    if browser:
        installation.env["BROWSER"] = browser
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    settings.write_text(f"[Splash]\nWebPage = {PAGE}\n")
    run = run_frontend(program, arguments=["--preview"])
    window = run.wait_for_splash(timeout=40 * SLOWDOWN)

    press(desktop, window, CHECK_IT_OUT)
    if argv is None:
        (dialog,) = run.wait_for_log_dialog("the message that no opener is there")
        text = run.log_dialog_text(dialog)
        assert f"The web page {PAGE} cannot be opened" in text and "Install xdg-utils" in text, text
        answer_the_log_dialog(desktop, run, window, dialog)
    else:
        (start,) = wait_until(lambda: installation.starts_of("my-browser"), 10 * SLOWDOWN, what="the browser's start")
        assert start["argv"] == argv
    press(desktop, window, EXIT)
    assert run.wait_for_exit() == 0
