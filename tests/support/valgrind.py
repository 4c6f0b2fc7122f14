"""valgrind memcheck as the tests run it."""

from support import REPO

SUPPRESSIONS = REPO / "tests" / "valgrind.supp"


def memcheck_command(*options):
    """What goes before the program: any invalid access ends the run with
    status 99; leaks are no such error (who checks them reads the log)."""
    return ["valgrind", "--tool=memcheck", "--error-exitcode=99", "--errors-for-leak-kinds=none",
            f"--suppressions={SUPPRESSIONS}", *options]
