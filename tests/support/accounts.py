"""Accounts without root's privileges, to run programs the way a player's
standard account does: file modes apply to them."""

import os
import pwd


class Player:
    """An account without root's privileges, to run the front end the way a
    player's standard account does: file modes apply to it. As root this is
    the account that scripts/test makes (FRONTEND_PLAYER_ACCOUNT); otherwise
    the caller already is such an account."""

    def __init__(self):
        if os.geteuid() == 0:
            account = pwd.getpwnam(os.environ.get("FRONTEND_PLAYER_ACCOUNT", "frontend-player"))
        else:
            account = pwd.getpwuid(os.geteuid())
        self.name, self.uid, self.gid, self.home = account.pw_name, account.pw_uid, account.pw_gid, account.pw_dir
        self.switch = os.geteuid() == 0

    def command(self, command):
        if not self.switch:
            return command
        return ["setpriv", f"--reuid={self.uid}", f"--regid={self.gid}", "--clear-groups", "--"] + command

    def env(self, base):
        """`base` with the account's own home, as a login would set it."""
        return dict(base, HOME=self.home, USER=self.name, LOGNAME=self.name)


def without_privileges(command):
    """Runs a command as root but without the capabilities that let root read
    and write any file regardless of its mode."""
    if os.geteuid() != 0:
        return command
    dropped = "-dac_override,-dac_read_search"
    return ["setpriv", f"--inh-caps={dropped}", f"--bounding-set={dropped}", "--"] + command
