"""The scripts' Python helpers (scripts/lib/*.py), imported by path: they
live beside the scripts that run them, outside any package."""

import importlib.util

from support import REPO


def script_module(name):
    found = importlib.util.spec_from_file_location(name, REPO / "scripts" / "lib" / f"{name}.py")
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module
