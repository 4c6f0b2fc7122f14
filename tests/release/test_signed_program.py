"""The signed frontend.exe that test_release.py packaged (left at
FRONTEND_SIGNED_RELEASE) runs under Wine: the splash shows, the game starts
once, the window closes with status 0. An entry of its own, so that the
packagings need only the toolkit, not the Windows build whose stand-ins
this run uses."""

import os
from pathlib import Path

from scenario import SHIPPED_START_TIMEOUT


def test_the_signed_program_runs(desktop, installation, run_frontend):
    signed_release = Path(os.environ["FRONTEND_SIGNED_RELEASE"])
    run = run_frontend(executable=signed_release)
    window = run.wait_for_splash(timeout=SHIPPED_START_TIMEOUT)
    desktop.request_close(window)
    assert run.wait_for_exit() == 0
    assert len(installation.starts_of("quake3.exe")) == 1
