# Sourced by the scripts that make or use directories in shared places (the
# toolkit cache, the temporary directory): the rule that decides whether
# another account could put a tree of its own in the place of one of ours.

# unsafe_directory_on_the_way PATH [above]: walks the physical PATH from / down
# to PATH itself (with "above", to the directory just above it) and fails at
# the first directory that belongs to neither root nor this user, or that
# others may write and is not sticky: there another account could rename
# what we made away and put its own in the place. Then sets
# unsafe_directory and unsafe_because (a reason such as "belongs to another
# account").
unsafe_directory_on_the_way() {
  local path="$1" parent=/ rest="${1#/}" owner mode me
  me="$(id -u)"
  while :; do
    if [ "$parent" = "$path" ] && [ "${2:-}" = above ]; then
      return 0
    fi
    read -r owner mode < <(stat -c '%u %a' -- "$parent")
    unsafe_directory="$parent"
    if [ "$owner" != 0 ] && [ "$owner" != "$me" ]; then
      unsafe_because="belongs to another account"
      return 1
    fi
    if (( (8#$mode & 8#022) != 0 && (8#$mode & 8#1000) == 0 )); then
      unsafe_because="may be written by others and is not sticky"
      return 1
    fi
    [ "$parent" != "$path" ] || return 0
    parent="${parent%/}/${rest%%/*}"
    rest="${rest#*/}"
  done
}

# safe_temporary_directory [VARIABLE]: prints the physical path of
# ${TMPDIR:-/tmp} once it passes the rule above, so that what mktemp makes
# there stays ours; otherwise says why, naming TMPDIR, and fails.
safe_temporary_directory() {
  local wanted="${TMPDIR:-/tmp}" physical
  if ! physical="$(realpath -e -- "$wanted" 2>/dev/null)" || [ ! -d "$physical" ]; then
    echo "TMPDIR=$wanted is not a directory; set TMPDIR to a directory of your own" >&2
    return 1
  fi
  if ! unsafe_directory_on_the_way "$physical"; then
    echo "TMPDIR=$wanted cannot be used: $unsafe_directory $unsafe_because, so another account" \
         "could put its own files in the place of ours. Set TMPDIR to a directory that only you" \
         "or root may change." >&2
    return 1
  fi
  printf '%s\n' "$physical"
}
