"""What a mod maker may ask of the program on its command line: a preview of
the splash (no game, no wait, no marker read or written) and a check of the
settings file that reports every finding and ends with 0 or 1. Any other
command line changes nothing for the player."""

# CTest platforms: linux wine

import os
import shutil
import subprocess
import time

import pytest

from scenario import (EXIT, FRONTEND_SHORT_WAIT, GAME_COMMAND_LINE, LOG_DIALOG_TIMEOUT, MARKER_TEXT, ON_WINE,
                      PICTURE_SIZE, SETTLE_S, START_TIMEOUT, place_program, press, tick_and_press_exit)
from support import SLOWDOWN
from support.bmp import bmp24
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


# One file for players of several languages, and what a player gets: the
# system's languages (Linux: the environment as gettext reads it), or the one
# a preview names after its option. The German picture is red all over.
LANGUAGES_FILE = SIXTY_SECONDS + """[Splash]
Title = Skyforge
Title[de] = Himmelsschmiede
Title[pt_BR] = Forja Celeste
Title[pt] = Forja do Céu
Picture[de] = splash-de.bmp
Title[he] = סדנת השמיים
CheckBox[uk] = Більше не показувати
"""
NO_LOCALE = {"LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": "", "LANG": ""}
UKRAINIAN = "Більше не показувати"
ENGLISH = "Don't display this screen again"
PLAYER_LANGUAGES = [
    # (case, environment, the preview's arguments, title, German picture,
    # the check box's label)
    ("preview-names-one", {}, ["pt_br"], "Forja Celeste", False, ENGLISH),
    ("preview-region-falls-back", {}, ["pt_PT"], "Forja do Céu", False, ENGLISH),
    ("preview-german", {}, ["de"], "Himmelsschmiede", True, ENGLISH),
    # A right-to-left title, and a Cyrillic label beside the plain title.
    ("preview-right-to-left", {}, ["he"], "סדנת השמיים", False, ENGLISH),
    ("preview-cyrillic-label", {}, ["uk"], "Skyforge", False, UKRAINIAN),
    # The system's language: Wine reports the one of the environment's
    # locale, when that locale is installed (wine_locales below).
    ("german-locale", {"LANG": "de_AT.UTF-8"}, [], "Himmelsschmiede", True, ENGLISH),
    ("region-over-language", {"LANG": "pt_BR.UTF-8"}, [], "Forja Celeste", False, ENGLISH),
    # No title for the language: the plain one, beside its own label.
    ("no-value-for-the-language", {"LANG": "uk_UA.UTF-8"}, [], "Skyforge", False, UKRAINIAN),
] + ([] if ON_WINE else [
    # Each key on its own: no Portuguese picture, so the German one.
    ("language-list-first", {"LANGUAGE": "uk:pt_BR:de", "LANG": "fr_FR.UTF-8"}, [], "Forja Celeste", True,
     UKRAINIAN),
    ("messages-over-lang", {"LC_MESSAGES": "de_DE.UTF-8", "LANG": "pt_BR.UTF-8"}, [], "Himmelsschmiede", True,
     ENGLISH),
    ("c-locale-turns-the-list-off", {"LANGUAGE": "de", "LC_ALL": "C"}, [], "Skyforge", False, ENGLISH),
    # C.UTF-8 is no C locale to gettext: the list counts.
    ("c-utf-8-keeps-the-list", {"LANGUAGE": "de", "LC_ALL": "C.UTF-8"}, [], "Himmelsschmiede", True, ENGLISH),
    # The environment's bytes need not be text (the escape is the byte 0xFF):
    # the entry that holds one is passed over, the others count.
    ("invalid-byte-spoils-one-entry", {"LANGUAGE": "u\udcffk:pt_BR", "LANG": "fr_FR.UTF-8"}, [], "Forja Celeste",
     False, ENGLISH),
])


@pytest.fixture(scope="module")
def wine_locales(tmp_path_factory):
    """A directory for LOCPATH with the locales the rows name, made once:
    Wine takes the user's language from the environment's locale only when
    that locale is installed, and a fresh machine has few. (On Linux the
    environment alone counts, installed or not.)"""
    directory = tmp_path_factory.mktemp("locales")
    names = {name for _, environment, *_ in PLAYER_LANGUAGES for key, name in environment.items()
             if key != "LANGUAGE" and name}
    for name in sorted(names):
        language, charmap = name.split(".")
        subprocess.run(["localedef", "-i", language, "-f", charmap, str(directory / name)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return directory


@pytest.mark.parametrize("case, environment, arguments, title, german_picture, label", PLAYER_LANGUAGES,
                         ids=[case[0] for case in PLAYER_LANGUAGES])
def test_the_splash_speaks_the_players_language(request, desktop, installation, run_frontend, case, environment,
                                                arguments, title, german_picture, label):
    (installation.mod_dir / "splash-de.bmp").write_bytes(bmp24(*PICTURE_SIZE, pixel=lambda x, y: (255, 0, 0)))
    installation.env.update(NO_LOCALE, **environment)
    if ON_WINE and environment:
        installation.env["LOCPATH"] = str(request.getfixturevalue("wine_locales"))
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    settings.write_text(LANGUAGES_FILE, encoding="utf-8")
    run = run_frontend(program, arguments=["--preview", *arguments])
    window = run.wait_for_splash(timeout=PREVIEW_TIMEOUT, title=f"^{title}$")

    x, y, _, _ = desktop.client_rect(window)
    red = desktop.pixels(x + 10, y + 10, 1, 1)[0][0] == (255, 0, 0)
    assert red == german_picture
    if ON_WINE:
        # (GTK's controls are no X windows: their labels cannot be read back.)
        checkbox = inspect_window(desktop, title=title)["children"][-1]["text"]
        assert checkbox == label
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


def check(desktop, run_frontend, installation, settings_text, option="--check", directory=None):
    """Runs the check on `settings_text` (None: no settings file), the
    program in `directory` (the installation unless given) and the
    installation its working directory; returns its exit status and its
    report."""
    program, settings = place_program(FRONTEND_SHORT_WAIT, directory or installation.dir, "frontend")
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


# (case, settings, every error the report lists, in the file's order: its
# line and its words)
REFUSED = [
    ("empty-title", "[Splash]\nTitle =\n",
     [(2, "[Splash] Title is empty: write a value, or remove the line to keep the compiled-in one.")]),
    ("long-wait", "[Game]\nWaitMilliseconds = 60001\n",
     [(2, "[Game] WaitMilliseconds is more than 60000 milliseconds: write at most 60000.")]),
    ("unknown-section", "[Audio]\nVolume = 3\n", [(1, "[Audio] is no section")]),
    ("three-errors", "[Game]\nWaitMilliseconds = 60001\n[Splash]\nTitle =\n[Audio]\nVolume = 3\n",
     [(2, "[Game] WaitMilliseconds is more than 60000"), (4, "[Splash] Title is empty"),
      (5, "[Audio] is no section")]),
    # Keys before any section or under a misspelt one are one finding each:
    # nothing about the picture or directory the file never named.
    ("key-before-any-section", "ModDirectory = skyforge\n[Splash]\nPicture = skyforge.png\n",
     [(1, '"ModDirectory" stands before any section ([Game] or [Splash]): move it under [Game].')]),
    ("misspelt-section", "[Game]\nWaitMilliseconds = 10\n[Splsh]\nPicture = skyforge.png\n",
     [(3, "[Splsh] is no section of these settings ([Game] or [Splash]); did you mean [Splash]?")]),
    ("language-tags", "[Game]\nProgram[de] = spiel.exe\n[Splash]\nTitle[de-DE] = Titel\n",
     [(2, "[Game] Program[de] is the same in every language"), (4, "[Splash] Title[de-DE] names no language")]),
    # The reader takes '/' for a path and would warn of this name in a
    # dialog that waits for an answer; the check names it in its own words.
    ("path-in-a-tag", "[Splash]\nTitle[a/../../../b\x1b[2J] = x\n",
     [(2, "[Splash] Title[a/../../../b<U+001B>[2J] names no language")]),
]


@pytest.mark.parametrize("settings_text, messages", [case[1:] for case in REFUSED], ids=[case[0] for case in REFUSED])
def test_check_of_refused_settings_ends_with_1(desktop, installation, run_frontend, settings_text, messages):
    status, report, settings = check(desktop, run_frontend, installation, settings_text)
    assert status == 1, report
    path = windows_path(settings) if ON_WINE else str(settings)
    errors = [line for line in report.splitlines() if line.startswith("error: ")]
    assert len(errors) == len(messages), report
    for error, (line, message) in zip(errors, messages):
        assert error.startswith(f"error: {path} line {line}: {message}"), report
    assert "No problems found." not in report


def put_picture(installation, name, size):
    """A BMP of `size` in the mod directory, as `name`."""
    with installation.editing():
        (installation.mod_dir / name).write_bytes(bmp24(*size))


# The picture and the game as players would meet them: (case, settings,
# what the installation holds, the status, the one finding's start after
# the file's name and line).
LOCAL = "\\" if ON_WINE else "/"
MEETS = [
    ("misspelt-picture", "[Splash]\nPicture = skyforge-splash.bmp\n",
     lambda installation: put_picture(installation, "skyforge_splash.bmp", (8, 8)), 1,
     f"error: {{path}} line 2: [Splash] Picture skyforge-splash.bmp is not in .{LOCAL}vostrelan: write the name of a "
     "picture that is there (closest: skyforge_splash.bmp, yorvex1.bmp)."),
    ("double-size-copy-of-another-size", "[Splash]\nPicture = skyforge.bmp\n",
     lambda installation: (put_picture(installation, "skyforge.bmp", (8, 4)),
                           put_picture(installation, "skyforge@2x.bmp", (15, 8))), 1,
     "error: {path} line 2: [Splash] Picture skyforge.bmp has a double-size copy skyforge@2x.bmp that a screen at "
     f"twice the scale cannot show: Can't load image from file '.{LOCAL}vostrelan{LOCAL}skyforge@2x.bmp': it is 15 x 8 "
     "pixels, not twice the picture's 8 x 4; make it exactly twice the picture's size, or remove it."),
    # Windows would open it, Linux would not: refused on both.
    ("picture-in-another-case", "[Splash]\nPicture = Skyforge.bmp\n",
     lambda installation: put_picture(installation, "skyforge.bmp", (8, 8)), 1,
     f"error: {{path}} line 2: [Splash] Picture Skyforge.bmp is written skyforge.bmp in .{LOCAL}vostrelan: write the "
     "name as it is there, in its case"),
] + ([
    # Windows looks in the installation for a plain name; the game may be
    # installed only on the players' machines.
    ("program-in-the-installation", "[Game]\nProgram = quake3.exe\n", lambda installation: None, 0, None),
    ("program-nowhere", "[Game]\nProgram = skyforge.exe\n", lambda installation: None, 0,
     "warning: {path} line 2: [Game] Program skyforge.exe is not in the program's folder, the installation, the "
     "system directories and the search path, PATH, on this machine: players need it there"),
] if ON_WINE else [
    # Linux starts a plain name from the search path only.
    ("program-only-in-the-installation", "[Game]\nProgram = skyforge-game\n",
     lambda installation: shutil.copy(installation.game_standin, installation.dir / "skyforge-game"), 1,
     "error: {path} line 2: [Game] Program skyforge-game is in the installation, where a start does not look for a "
     "program named without a folder (it looks in the search path, PATH): write ./skyforge-game."),
    ("program-on-the-search-path", "", lambda installation: None, 0, None),
])


@pytest.mark.parametrize("settings_text, prepare, expected_status, finding", [case[1:] for case in MEETS],
                         ids=[case[0] for case in MEETS])
def test_check_meets_the_picture_and_the_game_as_players_would(desktop, installation, run_frontend, settings_text,
                                                               prepare, expected_status, finding):
    prepare(installation)
    status, report, settings = check(desktop, run_frontend, installation, settings_text)
    assert status == expected_status, report
    findings = [line for line in report.splitlines() if line.startswith(("error: ", "warning: "))]
    if finding is None:
        assert findings == [] and "No problems found." in report, report
        return
    path = windows_path(settings) if ON_WINE else str(settings)
    assert len(findings) == 1, report
    assert findings[0].startswith(finding.format(path=path)), report


@pytest.mark.skipif(not ON_WINE, reason="Linux looks for a plain name on the search path only")
def test_check_looks_for_a_plain_program_as_windows_starts_it(desktop, installation, run_frontend):
    """A front end in a folder of its own, started in the installation:
    Windows adds ".exe" to a plain name without an extension and looks in
    the working directory too, where the game is."""
    (installation.dir / "tools").mkdir()
    status, report, _ = check(desktop, run_frontend, installation, "[Game]\nProgram = quake3\n",
                              directory=installation.dir / "tools")
    assert status == 0, report
    assert "No problems found." in report, report


def damage_the_picture(installation):
    """The picture's file begins as a BMP and ends there."""
    with installation.editing():
        installation.picture.write_bytes(b"BM" + bytes(12))


@pytest.mark.skipif(ON_WINE, reason="a Windows program has no display to lack")
def test_check_without_a_display_checks_all_but_the_layout(installation):
    """Over SSH or in a build script: no DISPLAY, the same findings and
    status, the picture checked as ever (only the layout needs a display),
    and the report says the labels were not measured, and why."""
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    picture_line = f"error: {settings} line 2: [Splash] Picture"
    for text, prepare, expected_status, line in [
            ("[Splash]\nTitle = Skyforge\n", None, 0, "No problems found."),
            ("[Splash]\nTitle =\n", None, 1, f"error: {settings} line 2: [Splash] Title is empty"),
            ("[Splash]\nPicture = skyforge.bmp\n", None, 1, f"{picture_line} skyforge.bmp is not in .{LOCAL}vostrelan"),
            ("[Splash]\nPicture = yorvex1.bmp\n", damage_the_picture, 1, f"{picture_line} yorvex1.bmp ")]:
        if prepare:
            prepare(installation)
        settings.write_text(text)
        env = installation.environment({name: value for name, value in os.environ.items()
                                        if name not in ("DISPLAY", "WAYLAND_DISPLAY")})
        done = subprocess.run([str(program), "--check"], cwd=installation.dir, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=START_TIMEOUT, start_new_session=True)
        assert done.returncode == expected_status, done.stdout + done.stderr
        assert line in done.stdout, done.stdout
        assert ("note: the controls' layout was not checked: the labels' widths were not measured, as no display "
                "could be opened (Unable to initialize GTK+, is DISPLAY set properly?).") in done.stdout, done.stdout
    assert installation.starts_of("quake3.exe") == []


# (case, settings, the line of the label that pushed, its key as named, the
# languages noted)
PUSHING_LABELS = [
    ("plain", "[Splash]\nExitButton = &" + "W" * 23 + "\n", 2, "ExitButton", None),
    ("one-language-of-two", "[Splash]\nTitle = Skyforge\nExitButton = &Exit\nTitle[de] = Titel\nExitButton[de] = &" +
     "W" * 23 + "\nTitle[pt_BR] = T\n", 5, "ExitButton[de]",
     "note: values of their own for de, pt_BR; every other language gets the plain values."),
]


@pytest.mark.parametrize("settings_text, line, key, languages", [case[1:] for case in PUSHING_LABELS],
                         ids=[case[0] for case in PUSHING_LABELS])
def test_check_names_the_label_that_pushed_the_layout(desktop, installation, run_frontend, settings_text, line, key,
                                                      languages):
    status, report, settings = check(desktop, run_frontend, installation, settings_text)
    assert status == 0, report
    path = windows_path(settings) if ON_WINE else str(settings)
    assert f"warning: {path} line {line}: [Splash] {key}'s label is wider than its place" in report, report
    assert "No problems found." not in report
    assert (languages in report) if languages else ("note: values" not in report), report
