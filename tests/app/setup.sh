#!/usr/bin/env bash
# The set-up run by a user who cannot install, and the build on a build/ that the user cannot write: each
# ends at once with one line that says why and what root has to do. sudo and dpkg-query are stand-ins
# that answer as Debian's do, so nothing is installed.
set -euo pipefail

source=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
checkout="$work/moja 'kopia'"
mkdir -p "$checkout" "$work/dpkg" "$work/sudo" "$work/without-sudo"
cp -r "$source/scripts" "$checkout/"

# No package counts as installed.
printf '#!/bin/sh\nexit 1\n' >"$work/dpkg/dpkg-query"
# sudo for a user who needs a password, or who is not in sudoers at all; sudo prints first that it cannot
# resolve the host, as it does on a machine without its name in /etc/hosts. Any other call is a fault.
cat >"$work/sudo/sudo" <<'EOF'
#!/bin/sh
echo "sudo: unable to resolve host vm: Name or service not known" >&2
if [ "$*" = "-n -v" ] && [ "$SUDOERS" = none ]; then
    echo "Sorry, user $(id -un) may not run sudo on vm." >&2
elif [ "$*" = "-n true" ] || [ "$*" = "-n -v" ]; then
    echo "sudo: a password is required" >&2
else
    echo "sudo was called as: sudo $*" >&2
fi
exit 1
EOF
chmod +x "$work/dpkg/dpkg-query" "$work/sudo/sudo"
for program in /usr/bin/*; do
    [[ ${program##*/} == sudo ]] || ln -s "$program" "$work/without-sudo/"
done

# Not root, for root installs; and without a terminal, as from a menu or a job.
as_user=()
if ((EUID == 0)); then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
user=$("${as_user[@]}" id -un)
packages=$(grep -vE '^(#|$)' "$source/scripts/packages.txt" | paste -sd ' ')
advice="; run scripts/test again once root has run: apt-get update && apt-get install --no-install-recommends $packages"

failures=0
expect() {
    local what=$1 path=$2 sudoers=$3 line=$4 status=0 output
    shift 4
    output=$(cd "$checkout" && SUDOERS=$sudoers PATH=$path PRZELEWY_COMMAND=scripts/test \
        setsid -w "${as_user[@]}" "$@" 2>&1 </dev/null) || status=$?
    if [[ $status != 1 || $output != "$line" ]]; then
        printf '%s: exit %s, printed:\n%s\ninstead of:\n%s\n' "$what" "$status" "$output" "$line"
        failures=$((failures + 1))
    fi
}

stand_ins="$work/dpkg:$work/sudo:/usr/bin"
expect "no sudo" "$work/dpkg:$work/without-sudo" any \
    "scripts/test: cannot install the missing packages (there is no sudo)$advice" scripts/setup scripts/test
expect "a password without a terminal" "$stand_ins" all \
    "scripts/test: cannot install the missing packages (sudo wants $user's password, and there is no terminal to type it on)$advice" \
    scripts/setup scripts/test
expect "not in sudoers" "$stand_ins" none \
    "scripts/test: cannot install the missing packages (the user $user may not use sudo)$advice" scripts/setup scripts/test

# A build/ left by root, as after a build run as root.
mkdir -p "$checkout/build/CMakeFiles"
touch "$checkout/build/.ninja_log"
chmod a-w "$checkout/build" "$checkout/build/.ninja_log"
owner=$(stat -c %U "$checkout/build")
status=0
said=$(cd "$checkout" && PATH=$stand_ins PRZELEWY_COMMAND=scripts/test setsid -w "${as_user[@]}" scripts/build 2>&1 \
    </dev/null) || status=$?
advice="scripts/test: build/ is not writable by $user (it is $owner's); run scripts/test again once root has run: chown -R $user: "
# Pasted into a shell as it stands, the folder's name comes back whole, whatever the temporary folder holds.
if [[ $status != 1 || $said != "$advice"* || $(eval "printf %s ${said#"$advice"}") != "$checkout/build" ]]; then
    printf "build/ not the user's: exit %s, printed:\n%s\n" "$status" "$said"
    failures=$((failures + 1))
fi
exit $((failures > 0))
