"""The signed program's run and the accounts of the release and cache tests
use the end-to-end scenarios' fixtures (tests/e2e/fixtures.py)."""

from fixtures import desktop, installation, player, run_frontend  # noqa: F401
