"""What running the Windows programs under Wine needs everywhere: the
environment of a prefix, and the Windows view of a Unix path."""


def wine_environment(prefix, **extra):
    """Variables for Wine programs in `prefix`, quiet, and with no offers to
    install .NET or a browser engine."""
    return dict(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", **extra)


def windows_path(path):
    """A Unix path as Wine's Z: drive shows it."""
    return "Z:" + str(path).replace("/", "\\")


def unix_path(path):
    assert path[:2].upper() == "Z:", path
    return path[2:].replace("\\", "/")
