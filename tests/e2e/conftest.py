"""The scenarios' fixtures, from fixtures.py (shared with tests/release/)."""

from fixtures import (desktop, installation, player, player_wine, run_frontend,  # noqa: F401
                      shared_installation, splash)
