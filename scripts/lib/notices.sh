# Sourced by scripts/package: the third-party notices that go with the
# program, taken from the copyright files of the Debian packages that
# provide what it links, on the machine that builds the release.

# write_notices OUTPUT PLATFORM "TITLE|LIBRARY FILE"...
# A LIBRARY FILE ending in .copyright is itself the copyright file, kept
# beside a library built from a Debian source package that is not installed
# (scripts/build-picture-libraries).
write_notices() {
  local output="$1" platform="$2"
  shift 2
  {
    echo "Third-party notices: Yorvex front end for $platform"
    echo
    echo "The program contains or links the software below. Each section is the"
    echo "copyright file of the Debian package that provided it to the build."
    local entry title library package copyright origin
    for entry in "$@"; do
      title="${entry%%|*}"
      library="$(realpath "${entry#*|}")"
      if [[ "$library" == *.copyright ]]; then
        copyright="$library"
        origin="the copyright file of its Debian source package"
      else
        package="$( (dpkg -S "$library" 2>/dev/null || true) | head -n 1 | cut -d: -f1)"
        # With /usr merged, dpkg may know the file by its name below /lib.
        [ -n "$package" ] || package="$( (dpkg -S "${library#/usr}" 2>/dev/null || true) | head -n 1 | cut -d: -f1)"
        [ -n "$package" ] || { echo "No Debian package provides $library" >&2; return 1; }
        copyright="/usr/share/doc/$package/copyright"
        origin="Debian package $package"
      fi
      echo
      echo "=============================================================================="
      echo "$title ($origin)"
      echo "=============================================================================="
      echo
      cat "$copyright"
    done
  } >"$output"
}
