# Sourced by the scripts: makes Debian's source packages reachable by adding
# deb-src lines that mirror the machine's own binary package sources.

ensure_source_lines() {
  if apt-get source --print-uris -qq "$1" >/dev/null 2>&1; then
    return
  fi
  local target=/etc/apt/sources.list.d/frontend-deb-src.sources
  local file
  : | as_root tee "$target" >/dev/null
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] && [ "$file" != "$target" ] || continue
    # deb822 stanzas: every stanza of type deb gets a deb-src twin.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*(^| )deb( |\n|$)/ && !/Enabled: *no/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file" | as_root tee -a "$target" >/dev/null
  done
  if [ -e /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list \
      | as_root tee /etc/apt/sources.list.d/frontend-deb-src.list >/dev/null
  fi
  as_root apt-get update -qq
}
