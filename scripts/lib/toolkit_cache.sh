# Sourced by scripts/build-windows: where the toolkit built for Windows is
# cached, outside any clone, so that every clone and every later build of the
# machine reuses it.

SYSTEM_TOOLKIT_CACHE=/var/cache/frontend-toolkit

# toolkit_cache_root NAME: prints the cache directory for the toolkit build
# called NAME and makes sure it exists. FRONTEND_TOOLKIT_CACHE wins; then a
# complete build in the machine's shared cache; then the shared cache for
# root, and the user's own cache for anyone else, who may not write there.
toolkit_cache_root() {
  local name="$1" root
  if [ -n "${FRONTEND_TOOLKIT_CACHE:-}" ]; then
    root="$FRONTEND_TOOLKIT_CACHE"
  elif [ -e "$SYSTEM_TOOLKIT_CACHE/$name/.complete" ] || [ "$(id -u)" -eq 0 ]; then
    root="$SYSTEM_TOOLKIT_CACHE"
  else
    root="${XDG_CACHE_HOME:-$HOME/.cache}/frontend-toolkit"
  fi
  if [ ! -e "$root/$name/.complete" ] && ! mkdir -p "$root" 2>/dev/null; then
    echo "Cannot create the toolkit cache $root; set FRONTEND_TOOLKIT_CACHE to a directory you may write" >&2
    return 1
  fi
  printf '%s\n' "$root"
}
