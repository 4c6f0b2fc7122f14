"""A mod maker's settings file beside the program: obeyed in every setting,
refused whole (nothing started, nothing written, one message, a failure
status) when any value is unknown, empty, too long or unsafe, and of no
effect under any other name."""

# CTest platforms: linux wine

import os
import shutil
import time

import pytest

from scenario import (CHECK_IT_OUT, CHECKBOX, CONTROL_BAND_HEIGHT, EXIT, FRONTEND, FRONTEND_SHORT_WAIT,
                      GAME_COMMAND_LINE, LOG_DIALOG_TIMEOUT, MARKER_TEXT, ON_WINE, SETTLE_S,
                      SHIPPED_START_TIMEOUT, START_TIMEOUT, place_program, press, tick_and_press_exit, wait_for_the_interpreter, wait_for_the_opener)
from support import REPO, SHIPPED_WAIT_S
from support.bmp import bmp24
from support.desktop import wait_until
from support.wine import windows_path
from windows_api import inspect_window

EXAMPLE = REPO / "docs" / "frontend-settings-example.ini"


def put_game(installation, relative):
    """A stand-in game at `relative` (a Windows path) inside the installation."""
    game = installation.dir.joinpath(*relative.split("\\"))
    game.parent.mkdir(parents=True, exist_ok=True)
    shutil.copy(installation.game_standin, game)
    return game


def game_starts(installation, linux_name):
    """The stand-in game's starts: the Windows stand-in records under
    quake3.exe whatever its name, the Linux one under its own name."""
    return installation.starts_of("quake3.exe" if ON_WINE else linux_name)


MOD = "Ørkenmod"
TITLE = "Ørken – Die Rückkehr"
LABELS = ["&Beenden", "Mehr && &Neues", "Nicht mehr &zeigen"]
PAGE = "https://mods.example.org/orken/news"
GAME = "tools\\mygame.exe"
# $HOME and %PATH% reach the game as written: nothing expands them.
ARGUMENTS = f"+set fs_game {MOD} +set r_fullscreen 0 +set note $HOME%PATH%"
EVERY_SETTING = f"""; a mod of its own
[Game]
Program = {GAME}
Arguments = {ARGUMENTS}
ModDirectory = {MOD}
WaitMilliseconds = 3000

[Splash]
Picture = Wüste.bmp
Marker = gesehen.cfg
Title = {TITLE}
ExitButton = {LABELS[0]}
WebPageButton = {LABELS[1]}
CheckBox = {LABELS[2]}
WebPage = {PAGE}
"""
PICTURE_SIZE = (320, 200)


def test_a_settings_file_changes_every_setting(desktop, installation, run_frontend, tmp_path):
    """The shipped program, renamed and started from elsewhere, in an
    installation with only the configured mod directory: the configured
    mod directory decides where it works, and every value is obeyed."""
    installation.remove_game()
    shutil.rmtree(installation.mod_dir)
    mod = installation.dir / MOD
    mod.mkdir()
    (mod / "Wüste.bmp").write_bytes(bmp24(*PICTURE_SIZE))
    program, settings = place_program(FRONTEND, installation.dir, "mymod")
    settings.write_text(EVERY_SETTING, encoding="utf-8")
    put_game(installation, GAME)
    elsewhere = tmp_path / "elsewhere"
    elsewhere.mkdir()

    run = run_frontend(program, cwd=elsewhere)
    window = run.wait_for_splash(timeout=SHIPPED_START_TIMEOUT, title=".")

    (game,) = game_starts(installation, "mygame.exe")
    if ON_WINE:
        assert game["command_line"] == f"{GAME} {ARGUMENTS}", "passed on byte for byte"
    else:
        assert game["argv"] == ARGUMENTS.split(" ")
    assert os.path.realpath(game["cwd"]) == os.path.realpath(installation.dir)
    assert game["time"] < run.shown and run.shown - game["launched"] >= 3.0, "the wait follows the launch"

    assert desktop.title(window) == TITLE
    _, _, width, height = desktop.client_rect(window)
    assert (width, height) == (PICTURE_SIZE[0], PICTURE_SIZE[1] + CONTROL_BAND_HEIGHT)
    if ON_WINE:
        frame = inspect_window(desktop, title=TITLE)
        assert [child["text"] for child in frame["children"][1:]] == LABELS
    # (GTK's controls are no X windows: their labels cannot be read back.)

    press(desktop, window, CHECKBOX, PICTURE_SIZE[1])
    press(desktop, window, CHECK_IT_OUT, PICTURE_SIZE[1])
    wait_for_the_opener(installation)
    wait_for_the_interpreter(installation, desktop, TITLE)
    press(desktop, window, EXIT, PICTURE_SIZE[1])
    assert run.wait_for_exit() == 0
    assert [start["argv"] for start in installation.starts_of("xdg-open")] == [[PAGE]]
    assert (mod / "gesehen.cfg").read_bytes() == MARKER_TEXT
    assert sorted(path.name for path in mod.iterdir()) == ["Wüste.bmp", "gesehen.cfg"]

    # The configured marker silences the next start after the configured
    # wait, not the compiled-in ten seconds.
    again = run_frontend(program, cwd=elsewhere)
    assert again.wait_for_exit(timeout=SHIPPED_START_TIMEOUT) == 0
    second = game_starts(installation, "mygame.exe")[1]
    assert 3.0 <= again.ended - second["launched"] < SHIPPED_WAIT_S


def test_the_example_file_changes_nothing_renamed_or_not(desktop, installation, run_frontend):
    """Every key of the shipped example is a comment: beside the program it
    is ignored, renamed to the program's settings file it keeps every
    compiled-in value."""
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    shutil.copy(EXAMPLE, installation.dir)
    shutil.copy(EXAMPLE, settings)
    run = run_frontend(program)
    window = run.wait_for_splash()

    (game,) = installation.starts_of("quake3.exe")
    assert game["argv"] == GAME_COMMAND_LINE.split(" ")[1:]
    assert desktop.title(window) == "Yorvex"
    tick_and_press_exit(desktop, window)
    assert run.wait_for_exit() == 0
    assert installation.marker.read_bytes() == MARKER_TEXT


def test_a_settings_file_of_the_largest_size_allowed_is_obeyed(desktop, installation, run_frontend):
    """The size bound lets a file of exactly 64 KiB through (the refusals
    below hold one of a byte more)."""
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    content = "[Splash]\nTitle=Largest\n; "
    settings.write_bytes((content + "x" * (65536 - len(content) - 1) + "\n").encode())
    assert settings.stat().st_size == 65536
    run = run_frontend(program)
    window = run.wait_for_splash(title="^Largest$")
    press(desktop, window, EXIT)
    assert run.wait_for_exit() == 0


def test_a_program_in_the_installation_itself_starts_as_written(desktop, installation, run_frontend):
    """A leading ".\\" names the installation itself: that game starts, and
    its command line keeps the program as the file wrote it."""
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    settings.write_text("[Game]\nProgram = .\\bin\\mygame.exe\n")
    put_game(installation, "bin\\mygame.exe")
    run = run_frontend(program)
    window = run.wait_for_splash()

    (game,) = game_starts(installation, "mygame.exe")
    arguments = GAME_COMMAND_LINE.split(" ", 1)[1]
    if ON_WINE:
        assert game["command_line"] == ".\\bin\\mygame.exe " + arguments, "passed on byte for byte"
    else:
        assert game["argv"] == arguments.split(" ")
        assert installation.starts_of("quake3.exe") == [], "not the game on the search path"
    press(desktop, window, EXIT)
    assert run.wait_for_exit() == 0


# Arguments as the game receives them: (case, Arguments as the file writes
# them, the game's argument vector). Split as the Windows C runtime splits a
# command line, on every platform, as the check judged them: no shell's
# quoting, so a backslash and a single quote are characters like any other.
ARGUMENT_VECTORS = [
    ("backslash-and-single-quote", "+exec cfg\\my.cfg +set name Bob's mod +set r_fullscreen 1",
     ["+exec", "cfg\\my.cfg", "+set", "name", "Bob's", "mod", "+set", "r_fullscreen", "1"]),
    ("single-quoted-fs-game", "+set 'fs_game' burgfest", ["+set", "'fs_game'", "burgfest"]),
    ("double-quotes-and-backslashes", '+set name "Bob the \\"Mod\\"" +exec "a b\\\\" c\\\\d +set note ""',
     ["+set", "name", 'Bob the "Mod"', "+exec", "a b\\", "c\\\\d", "+set", "note", ""]),
    ("two-quotes-inside-quotes", '+set name "Bob "" Mod" +set note """" +set r_fullscreen 1',
     ["+set", "name", 'Bob " Mod', "+set", "note", '"', "+set", "r_fullscreen", "1"]),
    ("shell-characters", "+set note $HOME;echo * `id` ~", ["+set", "note", "$HOME;echo", "*", "`id`", "~"]),
]


@pytest.mark.parametrize("case, arguments, argv", ARGUMENT_VECTORS, ids=[case[0] for case in ARGUMENT_VECTORS])
def test_the_game_gets_the_arguments_the_check_judged(desktop, installation, run_frontend, case, arguments, argv):
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    settings.write_text(f"[Game]\nArguments = {arguments}\n")
    run = run_frontend(program)
    window = run.wait_for_splash()

    (game,) = installation.starts_of("quake3.exe")
    assert game["argv"] == argv
    if ON_WINE:
        assert game["command_line"] == f"quake3.exe {arguments}", "passed on byte for byte"
    press(desktop, window, EXIT)
    assert run.wait_for_exit() == 0


def write(text):
    def make(path):
        path.write_bytes(text.encode() if isinstance(text, str) else text)
    return make


def write_beside(suffix, text):
    """The settings written under the program's name plus `suffix`, as
    Windows' hidden extensions make it; the message names that file."""
    def make(path):
        mistaken = path.with_name(path.name + suffix)
        mistaken.write_text(text)
        return mistaken
    return make


def example_with(**values):
    """The shipped example with the lines of `values` uncommented and set."""
    lines = EXAMPLE.read_text(encoding="utf-8").splitlines()
    for key, value in values.items():
        index = next(i for i, line in enumerate(lines) if line.startswith(f";{key} ="))
        lines[index] = f"{key} = {value}"
    return write("\n".join(lines) + "\n")


def utf16(text, byte_order, bom):
    encoded = text.encode("utf-16-le" if byte_order == "little" else "utf-16-be")
    return (("\ufeff".encode("utf-16-le" if byte_order == "little" else "utf-16-be")) if bom else b"") + encoded


def make_directory(path):
    path.mkdir()


def make_link(path):
    target = path.with_name("elsewhere.ini")
    target.write_text("[Splash]\nTitle=Linked\n")
    path.symlink_to(target)


def make_fifo(path):
    os.mkfifo(path)


# Files refused as a whole: (case, how the settings file is made, what the
# message says after the file's name). The maker returns the file the
# message names when that is not the settings file itself.
FILE_REFUSALS = [
    ("unknown-section", write("[Audio]\nVolume=3\n"), "[Audio] is no section"),
    ("key-before-sections", write("Title=x\n[Splash]\n"), '"Title" stands before any section'),
    ("key-twice", write("[Game]\nWaitMilliseconds=1\nWaitMilliseconds=2\n"),
     "line 3: WaitMilliseconds is given a second time (the first is on line 2;"),
    ("no-equals", write("[Game]\nProgram\n"), "line 2: '=' expected"),
    ("not-utf-8", write(b"[Splash]\nTitle=\xd8rken\n"), "is not UTF-8 text"),
    ("command-line-too-long", write("[Game]\nArguments=" + "x" * 4085 + "\n"),
     "[Game] Program and Arguments make a game command line of 4096 bytes; at most 4095 fit"),
    ("too-large", write("; " + "x" * 65534 + "\n"), "is larger than 65536 bytes"),
    ("directory", make_directory, "is not a regular file"),
    ("link", make_link, "is a link, not a regular file"),
    ("fifo", make_fifo, "is not a regular file"),
    # Traps a mod maker meets in the first hour, each with what to write.
    ("hidden-extension-txt", write_beside(".txt", "[Splash]\nTitle=Burgfest\n"),
     "Windows hid the extension: rename it to frontend.ini"),
    ("hidden-extension-ini", write_beside(".ini", "[Splash]\nTitle=Burgfest\n"),
     "Windows hid the extension: rename it to frontend.ini"),
    ("utf-16-little-endian-bom", write(utf16("[Splash]\r\nTitle=Burgfest\r\n", "little", True)),
     'is UTF-16 text (Notepad\'s "Unicode"): save it as UTF-8'),
    ("utf-16-big-endian", write(utf16("[Splash]\nTitle=Burgfest\n", "big", False)), "is UTF-16 text"),
    ("fs-game-other", write("[Game]\nModDirectory=burgfest\nArguments=+set fs_game vostrelan\n"),
     "[Game] Arguments name fs_game vostrelan, but the mod directory is burgfest: write fs_game burgfest"),
    ("example-arguments-uncommented",
     example_with(ModDirectory="burgfest",
                  Arguments="+set vm_cgame 2 +set vm_game 2 +set vm_ui 2 +set fs_game vostrelan +set r_fullscreen 1"),
     "[Game] Arguments name fs_game vostrelan, but the mod directory is burgfest"),
    ("misspelt-section", write("[Splsh]\nTitle=Burgfest\n"), "[Splsh] is no section of these settings ([Game] or "
                                                              "[Splash]); did you mean [Splash]?"),
    # U+009B is a terminal's CSI: the name is shown, not sent.
    ("key-c1-control", write("[Splash]\nTi\u009b2Jtle=Burgfest\n"),
     "[Splash] Ti<U+009B>2Jtle is no setting of that section"),
]
# One value refused, by its section and key: (case, value, what the message
# says after "[Section] Key").
VALUE_REFUSALS = {
    ("Game", "Programm"): [("unknown-key", "x.exe", "is no setting of that section; did you mean Program?")],
    ("Splash", "Titel"): [("misspelt-key", "Burgfest", "is no setting of that section; did you mean Title?")],
    ("Game", "Arguments"): [
        ("arguments-unbalanced-quote", '+set fs_game vostrelan +set name "Burg +set r_fullscreen 1',
         "have a '\"' that nothing closes, which would merge the arguments after it into one: close it or remove it"),
        ("arguments-fs-game-compiled-in", "+set fs_game burgfest",
         "name fs_game burgfest, but the mod directory is vostrelan: write fs_game vostrelan")],
    ("Game", "Program"): [
        ("game-outside", "..\\quake3.exe", 'has a part ".."'),
        ("game-absolute", "C:\\Windows\\notepad.exe", "is not relative"),
        ("game-root", "/bin/sh", "is not relative")],
    ("Game", "WaitMilliseconds"): [
        ("wait-too-long", "60001", "is more than 60000"),
        ("wait-not-a-number", "3s", "is not a whole number"),
        ("wait-comment", "3000 # three seconds", 'ends with "# three seconds"')],
    ("Game", "ModDirectory"): [
        ("mod-directory-path", "../elsewhere",
         "names a folder: write only a directory name in the installation, no folders"),
        ("mod-directory-device", "CON", "is a device name")],
    ("Splash", "Picture"): [
        ("picture-path", "..\\..\\secret.bmp", "names a folder: write only a file name in the mod directory, no folders"),
        ("picture-folder", "gfx\\splash.bmp", "names a folder")],
    ("Splash", "Marker"): [
        ("marker-device", "NUL.cfg", "is a device name"),
        ("marker-trailing-dot", "seen.", "ends with a dot")],
    ("Splash", "Title"): [
        ("empty-value", "", "is empty"),
        ("title-control-character", "a\tb", "contains a control character"),
        ("title-c1-control", "a\u009b2Jb", "contains a control character (U+009B)"),
        ("title-too-long", "x" * 81, "is longer than 80"),
        ("title-comment", "Burgfest ; my mod",
         'ends with "; my mod", which the file keeps as part of the value: a comment goes on a line of its own'),
        ("title-quoted", '"Burgfest"', "is in quotes, which would become part of it: write it without the quotes")],
    ("Splash", "ExitButton"): [("label-two-mnemonics", "&Ex&it", "marks more than one")],
    ("Splash", "CheckBox"): [("label-lone-ampersand", "Tom & Jerry", "has '&' before a blank")],
    ("Splash", "WebPage"): [
        ("page-scheme", "file:///etc/passwd", "does not begin with"),
        ("page-host", "http://exa mple.org/", "has no plain host"),
        ("page-shell", "http://example.org/$(touch pwned)", "has '$'"),
        ("page-quote", "http://example.org/a';touch pwned;'", "has '''"),
        ("page-cmd", "http://example.org/a&calc", "has '&'"),
        ("page-variable", "http://example.org/%PATH%", "has '%'")],
}
# Each is refused before anything starts.
REFUSALS = FILE_REFUSALS + [
    (case, write(f"[{section}]\n{key}={value}\n"), f"[{section}] {key} {why}")
    for (section, key), values in VALUE_REFUSALS.items() for case, value, why in values]
# The same checks run on both platforms; under Wine a few of each kind.
WINE_REFUSALS = {"unknown-key", "key-twice", "game-outside", "game-absolute", "page-cmd", "marker-device",
                 "too-large", "directory", "hidden-extension-txt", "utf-16-little-endian-bom", "fs-game-other",
                 "title-comment", "picture-folder", "key-c1-control", "title-c1-control"}
CASES = [case for case in REFUSALS if not ON_WINE or case[0] in WINE_REFUSALS]


def about_the_window_alone(message):
    """Whether a refusal is about the window alone ([Splash]): the game
    starts all the same, and the window shows the key's compiled-in value."""
    return message.startswith("[Splash] ")


LAUNCH_CASES = [case for case in CASES if not about_the_window_alone(case[2])]
WINDOW_CASES = [case for case in CASES if about_the_window_alone(case[2])]


def refusal_text(run, desktop, dialog):
    """The refusal as the player sees it: under Wine the message box's text,
    on Linux the copy on standard error (GTK's dialog has no X windows of
    its own to read)."""
    if ON_WINE:
        box = inspect_window(desktop, title=run.windows()[dialog])
        return " ".join(child["text"] for child in box["children"])
    return run.output


@pytest.mark.parametrize("case, make, message", LAUNCH_CASES, ids=[case[0] for case in LAUNCH_CASES])
def test_a_bad_settings_file_starts_nothing(desktop, installation, run_frontend, case, make, message):
    program, settings = place_program(FRONTEND, installation.dir, "frontend")
    named = make(settings) or settings
    run = run_frontend(program)

    (dialog,) = wait_until(lambda: [window for window, name in run.windows().items() if name.endswith("Error")],
                           LOG_DIALOG_TIMEOUT + START_TIMEOUT, what="the refusal's message")
    assert run.windows()[dialog] == "Yorvex Error", "titled with the mod's title"
    text = refusal_text(run, desktop, dialog)
    line = check_line(case, named)
    words = message.removeprefix(f"line {line}: ")
    where = f" line {line}" if line else ""
    assert f"{windows_path(named) if ON_WINE else named}{where}: {words}" in text, text
    assert "The game was not started." in text and "?." not in text, text
    assert len(run.windows()) == 1, "one message, no splash"
    desktop.key("Return", dialog)
    assert run.wait_for_exit() != 0

    time.sleep(SETTLE_S)
    assert installation.starts_of("quake3.exe") == [], "no game started"
    assert installation.starts_of("xdg-open") == []
    assert not installation.marker.exists()
    assert not (installation.dir / "pwned").exists()
    assert sorted(path.name for path in installation.dir.iterdir()) == sorted(
        ["vostrelan", program.name, named.name] + (["quake3.exe"] if ON_WINE else []) +
        (["elsewhere.ini"] if case == "link" else []))


@pytest.mark.parametrize("case, make, message", WINDOW_CASES, ids=[case[0] for case in WINDOW_CASES])
def test_a_mistake_about_the_window_alone_starts_the_game(desktop, installation, run_frontend, case, make, message):
    """The player cannot mend the mod maker's file: the game starts as
    without it, and the window shows with the refused key's compiled-in
    value and no message."""
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    make(settings)
    run = run_frontend(program)
    window = run.wait_for_splash()
    assert list(run.windows().values()) == ["Yorvex"], "the splash alone, no message"
    (game,) = installation.starts_of("quake3.exe")
    if ON_WINE:
        assert game["command_line"] == GAME_COMMAND_LINE
    else:
        assert game["argv"] == GAME_COMMAND_LINE.split(" ")[1:]
    press(desktop, window, EXIT)
    assert run.wait_for_exit() == 0
    assert not (installation.dir / "pwned").exists()


def check_report(desktop, run):
    """The check's report: under Wine its one message window's text, on
    Linux its standard output; and its exit status."""
    report = None
    if ON_WINE:
        title = "Settings check"
        # The window's id as first seen: a search of the screen while the
        # inspector's own window comes and goes may miss it.
        boxes = wait_until(lambda: [window for window, name in run.windows().items() if name == title],
                           START_TIMEOUT + LOG_DIALOG_TIMEOUT, what="the check's message window")
        report = "\n".join(child["text"] for child in inspect_window(desktop, title=title)["children"])
        desktop.key("Return", boxes[0])
    status = run.wait_for_exit(START_TIMEOUT)
    return status, report if ON_WINE else run.output


# The line the check names for the refusals of the whole file's table that
# have one (the rest are about the whole file): a number, or the key whose
# line it is. Every value refused stands on line 2.
CHECK_LINES = {"unknown-section": 1, "key-before-sections": 1, "key-twice": 3, "no-equals": 2,
               "command-line-too-long": 2, "fs-game-other": 3, "example-arguments-uncommented": "Arguments",
               "misspelt-section": 1, "key-c1-control": 2, "not-utf-8": 2}


def check_line(case, named):
    """The line --check names for `case`, or None."""
    line = CHECK_LINES.get(case, None if case in dict((c[0], c) for c in FILE_REFUSALS) else 2)
    if isinstance(line, str):
        lines = named.read_text(encoding="utf-8").splitlines()
        return next(number for number, text in enumerate(lines, 1) if text.startswith(f"{line} ="))
    return line


@pytest.mark.parametrize("case, make, message", CASES, ids=[case[0] for case in CASES])
def test_the_check_lists_what_a_start_refuses(desktop, installation, run_frontend, case, make, message):
    """The same table through --check: the start's refusal among the
    findings with the line to mend, status 1, nothing started or written."""
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    named = make(settings) or settings
    status, report = check_report(desktop, run_frontend(program, arguments=["--check"]))
    assert status == 1, report
    line = check_line(case, named)
    # The reader's own complaints begin with their line, which the check
    # names once.
    words = message.removeprefix(f"line {line}: ")
    where = f" line {line}" if line else ""
    assert f"error: {windows_path(named) if ON_WINE else named}{where}: {words}" in report, report
    time.sleep(SETTLE_S)
    assert installation.starts_of("quake3.exe") == [] and installation.starts_of("xdg-open") == []
    assert not installation.marker.exists()


def test_the_check_started_elsewhere_looks_in_the_installation(desktop, installation, run_frontend, tmp_path):
    """Started from another directory, as a shortcut without "Start in"
    does, the check finds the picture and a program in a folder where a
    start would: in the installation."""
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    settings.write_text("[Game]\nProgram = bin\\mygame.exe\n")
    put_game(installation, "bin\\mygame.exe")
    elsewhere = tmp_path / "elsewhere"
    elsewhere.mkdir()
    status, report = check_report(desktop, run_frontend(program, cwd=elsewhere, arguments=["--check"]))
    assert status == 0, report
    assert "No problems found." in report, report


# A name a terminal would act on: set its title, ring, clear the screen.
ESCAPE_LADEN = "Spiel\x1b]0;owned\x07\x1b[2J"
ESCAPE_LADEN_SHOWN = "Spiel<U+001B>]0;owned<U+0007><U+001B>[2J"


@pytest.mark.skipif(ON_WINE, reason="Windows file names hold no control characters")
@pytest.mark.parametrize("check", [False, True], ids=["refusal", "check"])
def test_an_installation_path_is_shown_with_its_control_characters_escaped(desktop, installation, run_frontend,
                                                                            tmp_path, check):
    """The refusal on standard error and every line of the check's report
    name the settings file by its path: its control characters are shown,
    not sent to the terminal."""
    directory = tmp_path / ESCAPE_LADEN
    (directory / "vostrelan").mkdir(parents=True)
    program, settings = place_program(FRONTEND_SHORT_WAIT, directory, "frontend")
    settings.write_text("[Game]\nProgram = bin\\mygame.exe\nWaitMilliseconds = 3s\n[Splash]\nTitel = Burgfest\n")
    run = run_frontend(program, cwd=directory, arguments=["--check"] if check else [])
    if check:
        status, report = check_report(desktop, run)
        assert status == 1, report
    else:
        (dialog,) = wait_until(lambda: [window for window, name in run.windows().items() if name.endswith("Error")],
                               LOG_DIALOG_TIMEOUT + START_TIMEOUT, what="the refusal's message")
        desktop.key("Return", dialog)
        assert run.wait_for_exit() != 0
        report = run.output
    shown = str(tmp_path / ESCAPE_LADEN_SHOWN)
    assert f"{shown}/frontend.ini line 3: [Game] WaitMilliseconds is not a whole number" in report, report
    if check:
        assert f"(the installation is {shown})" in report, report
    assert "\x1b" not in report and "\x07" not in report, report


@pytest.mark.skipif(ON_WINE, reason="Windows file names are UTF-16: no bytes there that are not text")
def test_the_settings_file_is_found_beside_a_program_whose_path_is_not_utf8(desktop, installation, run_frontend,
                                                                             tmp_path):
    """A file name is the file system's bytes: in a directory named in
    Latin-1, as an old archive unpacks, the check reads the settings file
    beside the program. Started by a relative path: the toolkit drops an
    argument it cannot convert, the program's own path among them."""
    directory = tmp_path / os.fsdecode("Spiel\u00e9".encode("latin-1"))
    (directory / "vostrelan").mkdir(parents=True)
    _, settings = place_program(FRONTEND_SHORT_WAIT, directory, "frontend")
    settings.write_text("[Splash]\nTitel = Burgfest\n")
    status, report = check_report(desktop, run_frontend("./frontend", cwd=directory, arguments=["--check"]))
    assert status == 1, report
    assert "frontend.ini line 2: [Splash] Titel is no setting of that section" in report, report
