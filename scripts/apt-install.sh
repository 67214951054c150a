#!/usr/bin/env bash
# Installs the named Debian packages that are not installed yet, as root or through sudo, printing
# one line per package as it is fetched and set up; apt-get update runs only when something is
# missing. Usage: scripts/apt-install.sh NAME PACKAGE...   (NAME starts every line: setup, web-setup)
# Prints nothing but "NAME: all packages present" when nothing is missing. A failed step says so in
# one line, followed by the last lines apt wrote.
set -uo pipefail
name=$1
shift

missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "$name: all packages present"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "$name: missing packages (${missing[*]}) and neither root nor sudo available to install them" >&2
    exit 1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed() { # failed WHAT CODE
    echo "$name: $1 failed (exit $2); apt's last lines:" >&2
    grep -v '^\s*$' "$log" | tr -d '\r' | tail -5 | sed 's/^/    /' >&2
    exit 1
}

echo "$name: installing ${#missing[@]} package(s) and what they need (a few minutes on a fresh machine): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
echo "$name: updating the package lists"
"${sudo[@]}" apt-get update -qq >"$log" 2>&1 || failed "apt-get update" $?
# One line per package as it is fetched and set up, so a long install shows that it moves; the
# rest (dpkg's unpacking, triggers, progress with carriage returns) stays in the log.
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" 2>&1 | tee "$log" |
    { grep --line-buffered -E '^(Get:|Setting up )' |
        sed -u -E "s/^Get:[0-9]+ [^ ]+ [^ ]+ [^ ]+ ([^ ]+).*/$name: fetched \1/; s/^Setting up ([^ ]+).*/$name: set up \1/" ||
        true; }
code=${PIPESTATUS[0]}
[ "$code" -eq 0 ] || failed "apt-get install" "$code"
echo "$name: done"
