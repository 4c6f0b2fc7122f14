"""Runs pytest on one test file or case the way CTest runs its file: the
CTest entry that runs the file on the platform asked for gives the command
line, the environment and the working directory (scripts/test --one).

    run_one.py BUILD PLATFORM FILE[::CASE]... [PYTEST OPTIONS]

BUILD is the test build directory, PLATFORM linux or wine. The entry's own
`-k` (the picture files pick their platform's cases with it) joins a `-k`
given here; its JUnit report is left out, so that CTest's stay as CTest's
last run left them."""

import json
import os
import subprocess
import sys
from pathlib import Path


def ctest_entries(build):
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    for test in json.loads(listing)["tests"]:
        properties = {item["name"]: item["value"] for item in test.get("properties", [])}
        yield test["name"], test["command"], properties


def absolute_node(argument):
    """A FILE or FILE::CASE given relative to the caller's directory, with
    the file's absolute path (the entry runs elsewhere); any other argument
    as it is."""
    path, separator, case = argument.partition("::")
    if argument.startswith("-") or not Path(path).is_file():
        return argument
    return str(Path(path).resolve()) + separator + case


def entry_for(build, platform, files):
    """(name, command, properties) of the entry that runs every file in
    `files` and carries the platform's label."""
    found = [(name, command, properties) for name, command, properties in ctest_entries(build)
             if platform in properties.get("LABELS", []) and all(file in command for file in files)]
    if not found:
        sys.exit(f"No CTest entry in {build} runs {' '.join(files)} on {platform}"
                 + (" (is the build configured with the Windows build?)" if platform == "wine" else ""))
    return found[0]


def command_line(entry_command, arguments):
    """The entry's command without its test files and JUnit report, then
    `arguments`; a `-k` of both becomes one that asks for both."""
    command = [part for part in entry_command
               if not part.startswith("--junitxml=") and not (part.endswith(".py") and Path(part).is_file())]
    own_k = command.index("-k") if "-k" in command else None
    given_k = arguments.index("-k") if "-k" in arguments[:-1] else None
    if own_k is not None and given_k is not None:
        arguments = list(arguments)
        arguments[given_k + 1] = f"({command[own_k + 1]}) and ({arguments[given_k + 1]})"
        del command[own_k:own_k + 2]
    return command + list(arguments)


def main(build, platform, arguments):
    arguments = [absolute_node(argument) for argument in arguments]
    files = sorted({argument.partition("::")[0] for argument in arguments
                    if not argument.startswith("-") and Path(argument.partition("::")[0]).is_absolute()})
    if not files:
        sys.exit("Name a test file, or a case as FILE::CASE")
    name, entry_command, properties = entry_for(build, platform, files)
    command = command_line(entry_command, arguments)
    environment = dict(os.environ)
    environment.update(setting.split("=", 1) for setting in properties.get("ENVIRONMENT", []))
    # CTest runs a test in the build directory of the CMakeLists.txt that adds it.
    directory = properties.get("WORKING_DIRECTORY", build)
    print(f"As CTest's {name} runs it, in {directory}:\n  {' '.join(command)}", flush=True)
    os.chdir(directory)
    os.execvpe(command[0], command, environment)


if __name__ == "__main__":
    if len(sys.argv) < 4 or sys.argv[2] not in ("linux", "wine"):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
