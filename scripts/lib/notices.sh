# Sourced by scripts/package: the third-party notices that go with the
# program, taken from the copyright files of the Debian packages that
# provide what it links, on the machine that builds the release.

# write_notices OUTPUT PLATFORM "TITLE|LIBRARY FILE"...
write_notices() {
  local output="$1" platform="$2"
  shift 2
  {
    echo "Third-party notices: Yorvex front end for $platform"
    echo
    echo "The program contains or links the software below. Each section is the"
    echo "copyright file of the Debian package that provided it to the build."
    local entry title library package
    for entry in "$@"; do
      title="${entry%%|*}"
      library="$(realpath "${entry#*|}")"
      package="$(dpkg -S "$library" | head -n 1 | cut -d: -f1)"
      [ -n "$package" ] || { echo "No Debian package provides $library" >&2; return 1; }
      echo
      echo "=============================================================================="
      echo "$title (Debian package $package)"
      echo "=============================================================================="
      echo
      cat "/usr/share/doc/$package/copyright"
    done
  } >"$output"
}
