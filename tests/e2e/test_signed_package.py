"""A mod maker's signed release: scripts/package signs frontend.exe with a
code-signing certificate before zipping it, the signature in the zip checks
out against that certificate, the password shows up nowhere, and the signed
program runs."""

import os
import subprocess
import zipfile
from pathlib import Path

import pytest

from conftest import SLOWDOWN

REPO = Path(__file__).resolve().parents[2]
PASSWORD = "throwaway-Secret-4711"


@pytest.fixture(scope="module")
def certificate(tmp_path_factory):
    """A throwaway self-signed code-signing certificate as PKCS#12, and the
    file holding its password (passed to openssl as a file, too)."""
    directory = tmp_path_factory.mktemp("certificate")
    password = directory / "password"
    password.write_text(PASSWORD)
    password.chmod(0o600)
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-days", "2", "-subj", "/CN=Yorvex test signer",
                    "-addext", "extendedKeyUsage=codeSigning", "-keyout", directory / "key.pem",
                    "-out", directory / "cert.pem", "-passout", f"file:{password}"], check=True, capture_output=True)
    # openssl reads a second line for -passout when both name the same file.
    again = directory / "password-again"
    again.write_text(PASSWORD)
    again.chmod(0o600)
    subprocess.run(["openssl", "pkcs12", "-export", "-inkey", directory / "key.pem", "-in", directory / "cert.pem",
                    "-out", directory / "cert.p12", "-passin", f"file:{password}", "-passout", f"file:{again}"],
                   check=True, capture_output=True)
    return directory


@pytest.fixture(scope="module")
def signed_release(certificate, tmp_path_factory):
    dist = tmp_path_factory.mktemp("dist")
    result = subprocess.run([REPO / "scripts" / "package", "--sign-pkcs12", certificate / "cert.p12",
                             "--sign-password-file", certificate / "password"],
                            env=dict(os.environ, FRONTEND_DIST_DIR=str(dist)), capture_output=True, text=True,
                            timeout=1800 * SLOWDOWN)
    assert result.returncode == 0, result.stdout[-3000:] + result.stderr[-3000:]
    assert PASSWORD not in result.stdout + result.stderr, "the password is never printed"
    (archive,) = dist.glob("frontend-*-windows-x86_64.zip")
    unpacked = tmp_path_factory.mktemp("unpacked")
    with zipfile.ZipFile(archive) as zipped:
        zipped.extractall(unpacked)
    return unpacked / "frontend.exe"


def test_the_zip_holds_a_program_signed_with_the_certificate(certificate, signed_release, tmp_path):
    verified = subprocess.run(["osslsigncode", "verify", "-in", signed_release, "-CAfile", certificate / "cert.pem"],
                              capture_output=True, text=True)
    assert verified.returncode == 0, verified.stdout + verified.stderr
    assert "Signature verification: ok" in verified.stdout
    assert "Yorvex test signer" in verified.stdout

    # Another certificate's authority does not vouch for it.
    other = tmp_path / "other.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                    "/CN=Someone else", "-keyout", tmp_path / "other.key", "-out", other],
                   check=True, capture_output=True)
    refused = subprocess.run(["osslsigncode", "verify", "-in", signed_release, "-CAfile", other],
                             capture_output=True, text=True)
    assert refused.returncode != 0


def test_the_signed_program_runs(desktop, installation, run_frontend, signed_release):
    run = run_frontend(executable=signed_release)
    window = run.wait_for_splash(timeout=80 * SLOWDOWN)
    desktop.request_close(window)
    assert run.wait_for_exit() == 0
    assert len(installation.starts_of("quake3.exe")) == 1
