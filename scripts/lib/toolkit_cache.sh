# Sourced by scripts/build-toolkit: where the toolkit built for Windows is
# cached, outside any clone, so that every clone and every later build of the
# machine reuses it; and the rule that nothing from a cache another account
# could have written is used: its wx-config would run, and its libraries
# would be linked into (and signed with) the release.

source "$(dirname -- "${BASH_SOURCE[0]}")/safe_directories.sh"

SYSTEM_TOOLKIT_CACHE=/var/cache/frontend-toolkit

# toolkit_cache_root NAME: prints the cache directory for the toolkit build
# called NAME, once it exists and is safe to use, as a physical path (no
# links). FRONTEND_TOOLKIT_CACHE wins; then a complete build in the machine's
# shared cache; then the shared cache for root, and the user's own cache for
# anyone else, who may not write there.
toolkit_cache_root() {
  local name="$1" root physical
  if [ -n "${FRONTEND_TOOLKIT_CACHE:-}" ]; then
    root="$FRONTEND_TOOLKIT_CACHE"
  elif [ -e "$SYSTEM_TOOLKIT_CACHE/$name/.complete" ] || [ "$(id -u)" -eq 0 ]; then
    root="$SYSTEM_TOOLKIT_CACHE"
  else
    root="${XDG_CACHE_HOME:-$HOME/.cache}/frontend-toolkit"
  fi
  if [[ "$root" == *$'\n'* ]]; then
    echo "The toolkit cache path may not hold a line break; set FRONTEND_TOOLKIT_CACHE to another directory" >&2
    return 1
  fi
  [[ "$root" == /* ]] || root="$PWD/$root"
  if [ ! -e "$root/$name/.complete" ] && ! (umask 022 && mkdir -p -- "$root") 2>/dev/null; then
    echo "Cannot create the toolkit cache $root; set FRONTEND_TOOLKIT_CACHE to a directory you may write" >&2
    return 1
  fi
  # Checked and used by its physical path: a link on the way, even one of
  # the user's own, may lead into a tree that another account controls.
  physical="$(realpath -e -- "$root")" || return 1
  if [[ "$physical" == *$'\n'* ]]; then
    echo "The toolkit cache $root leads to a path with a line break; set FRONTEND_TOOLKIT_CACHE to another directory" >&2
    return 1
  fi
  check_toolkit_cache_parents "$physical" || return 1
  check_toolkit_cache "$physical" "$physical" -maxdepth 0 || return 1
  if [ -e "$physical/$name" ] || [ -L "$physical/$name" ]; then
    check_toolkit_entry "$physical/$name" || return 1
  fi
  printf '%s\n' "$physical"
}

# check_toolkit_entry PREFIX: the same check over a toolkit's whole tree; its
# only links are the ones its install makes, and they stay inside it.
check_toolkit_entry() {
  local prefix="$1" link
  check_toolkit_cache "$(dirname -- "$prefix")" "$prefix" || return 1
  if [ -L "$prefix" ]; then
    untrusted_toolkit_cache "$(dirname -- "$prefix")" "$prefix is a link"
    return 1
  fi
  while IFS= read -r -d '' link; do
    case "$(realpath -m -- "$link")" in
      "$prefix"/*) ;;
      *) untrusted_toolkit_cache "$(dirname -- "$prefix")" "$link links out of the toolkit's own tree"
         return 1 ;;
    esac
  done < <(find "$prefix" -type l -print0)
}

# check_toolkit_cache_parents PATH: every directory above the physical PATH
# belongs to root or this user, and one that others may write is sticky, so
# that nobody else can put another tree in the place of the next one down
# between the check and the use.
check_toolkit_cache_parents() {
  if ! unsafe_directory_on_the_way "$1" above; then
    untrusted_toolkit_cache "$1" "$unsafe_directory, a directory above it, $unsafe_because"
    return 1
  fi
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
    untrusted_toolkit_cache "$root" "$foreign belongs to another account or may be written by others"
    return 1
  fi
}

untrusted_toolkit_cache() {
  {
    echo "The toolkit cache $1 cannot be trusted: $2, so nothing from it is used."
    echo "Choose a directory that only you (or root) may write, below directories that only you"
    echo "or root may change, with FRONTEND_TOOLKIT_CACHE=/path/to/cache, or remove $1."
  } >&2
}
