#!/usr/bin/env bash
# Makes apt able to fetch source packages: for every binary entry of the
# machine's own apt sources, the same archive with Types: deb-src. The
# archives come from the machine, so nothing here names a host. Does nothing
# when some entry already gives sources.
set -euo pipefail

apt_dir=/etc/apt
deb822_out=$apt_dir/sources.list.d/chitboard-deb-src.sources
oneline_out=$apt_dir/sources.list.d/chitboard-deb-src.list

shopt -s nullglob
deb822_files=("$apt_dir"/sources.list.d/*.sources)
oneline_files=("$apt_dir"/sources.list "$apt_dir"/sources.list.d/*.list)
existing=()
for f in "${deb822_files[@]}" "${oneline_files[@]}"; do [ -f "$f" ] && existing+=("$f"); done

if [ ${#existing[@]} -gt 0 ] &&
   grep -qE '^[[:space:]]*(Types:.*\bdeb-src\b|deb-src[[:space:]])' "${existing[@]}"; then
  exit 0
fi

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

# deb822 (Debian 12's own format): every stanza whose types include deb,
# copied with its URIs, Suites, Components and Signed-By. Comments and
# disabled stanzas are left out.
derive_deb822() {
  awk '
    function flush() {
      if (stanza != "" && binary && enabled) printf "Types: deb-src\n%s\n", stanza
      stanza = ""; binary = 0; enabled = 1
    }
    BEGIN { enabled = 1 }
    /^[[:space:]]*$/ { flush(); next }
    /^[[:space:]]*#/ { next }
    /^Types:/ { if ($0 ~ /[[:space:]]deb([[:space:]]|$)/) binary = 1; next }
    /^Enabled:/ { if (tolower($2) == "no") enabled = 0 }
    { stanza = stanza $0 "\n" }
    END { flush() }
  ' "$@"
}

# One-line format: every "deb" line as a "deb-src" line.
derive_oneline() {
  sed -n -E 's/^[[:space:]]*deb([[:space:]]+)/deb-src\1/p' "$@"
}

entries=""
[ ${#deb822_files[@]} -gt 0 ] && entries=$(derive_deb822 "${deb822_files[@]}")
if [ -n "$entries" ]; then
  printf '%s\n' "$entries" | "${sudo[@]}" tee "$deb822_out" >/dev/null
else
  present=()
  for f in "${oneline_files[@]}"; do [ -f "$f" ] && present+=("$f"); done
  [ ${#present[@]} -gt 0 ] && entries=$(derive_oneline "${present[@]}")
  if [ -z "$entries" ]; then
    echo "No apt entry to derive a deb-src entry from (looked in $apt_dir)." >&2
    exit 1
  fi
  printf '%s\n' "$entries" | "${sudo[@]}" tee "$oneline_out" >/dev/null
fi
echo "Added deb-src entries for the machine's own archives; updating the package lists."
"${sudo[@]}" apt-get update
