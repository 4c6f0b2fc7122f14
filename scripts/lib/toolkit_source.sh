# Sourced by the scripts: Debian's wxWidgets 3.2 source, fetched with
# apt-get source (needs debian_sources.sh and packages.sh).

# fetch_toolkit_source VERSION DIRECTORY: unpacks that version of the source
# package, Debian's patches applied, into DIRECTORY/wxwidgets3.2-*, unless it
# is there already, and prints the unpacked tree's path.
fetch_toolkit_source() {
  local version="$1" directory="$2" tree
  tree="$(find "$directory" -maxdepth 1 -mindepth 1 -type d -name 'wxwidgets3.2-*' 2>/dev/null | head -n 1)"
  if [ -z "$tree" ] || [ ! -e "$directory/.complete-$version" ]; then
    ensure_packages dpkg-dev xz-utils
    ensure_source_lines wxwidgets3.2
    rm -rf "$directory"
    mkdir -p "$directory"
    (cd "$directory" && apt-get source -qq "wxwidgets3.2=$version" >download.log 2>&1) \
      || { echo "Fetching the wxWidgets source failed:" >&2; tail -n 40 "$directory/download.log" >&2; return 1; }
    touch "$directory/.complete-$version"
    tree="$(find "$directory" -maxdepth 1 -mindepth 1 -type d -name 'wxwidgets3.2-*' | head -n 1)"
  fi
  printf '%s\n' "$tree"
}

# The source version of the toolkit the Linux program links.
installed_toolkit_version() {
  dpkg-query -W -f='${source:Version}' libwxbase3.2-1
}
