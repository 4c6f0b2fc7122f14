# Sourced by scripts/build-toolkit: where the toolkit built for Windows is
# cached, outside any clone, so that every clone and every later build of the
# machine reuses it; and the rule that nothing from a cache another account
# could have written is used: its wx-config would run, and its libraries
# would be linked into (and signed with) the release.

SYSTEM_TOOLKIT_CACHE=/var/cache/frontend-toolkit

# toolkit_cache_root NAME: prints the cache directory for the toolkit build
# called NAME, once it exists and is safe to use. FRONTEND_TOOLKIT_CACHE wins;
# then a complete build in the machine's shared cache; then the shared cache
# for root, and the user's own cache for anyone else, who may not write there.
toolkit_cache_root() {
  local name="$1" root
  if [ -n "${FRONTEND_TOOLKIT_CACHE:-}" ]; then
    root="$FRONTEND_TOOLKIT_CACHE"
  elif [ -e "$SYSTEM_TOOLKIT_CACHE/$name/.complete" ] || [ "$(id -u)" -eq 0 ]; then
    root="$SYSTEM_TOOLKIT_CACHE"
  else
    root="${XDG_CACHE_HOME:-$HOME/.cache}/frontend-toolkit"
  fi
  if [ ! -e "$root/$name/.complete" ] && ! (umask 022 && mkdir -p "$root") 2>/dev/null; then
    echo "Cannot create the toolkit cache $root; set FRONTEND_TOOLKIT_CACHE to a directory you may write" >&2
    return 1
  fi
  check_toolkit_cache "$root" "$root" -maxdepth 0 || return 1
  if [ -e "$root/$name" ] || [ -L "$root/$name" ]; then
    check_toolkit_cache "$root" "$root/$name" || return 1
  fi
  printf '%s\n' "$root"
}

# check_toolkit_entry PREFIX: the same check over a toolkit's whole tree.
check_toolkit_entry() {
  check_toolkit_cache "$(dirname "$1")" "$1"
}

# check_toolkit_cache ROOT PATH [FIND OPTIONS]: PATH and everything below it
# belong to this user or to root, and nobody else may write them (links are
# judged by their owner alone); otherwise says so and fails.
check_toolkit_cache() {
  local root="$1" path="$2" me foreign
  shift 2
  me="$(id -u)"
  foreign="$(find "$path" "$@" \( ! -uid 0 ! -uid "$me" \) -print -quit -o \
                  \( ! -type l -perm /022 \) -print -quit 2>&1)" || foreign="$path (unreadable)"
  if [ -n "$foreign" ]; then
    {
      echo "The toolkit cache $root cannot be trusted: $foreign belongs to another account or"
      echo "may be written by others, so nothing from it is used. Choose a directory that only you"
      echo "(or root) may write with FRONTEND_TOOLKIT_CACHE=/path/to/cache, or remove $root."
    } >&2
    return 1
  fi
}
