#!/usr/bin/env bash
# Installs the given build into a temporary folder, starts the programs there, and compiles the example
# of embedding against the installed headers alone.
set -euo pipefail

build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
[[ $(ldd "$prefix/bin/przelewy" | grep -c "libprzelewy.* => $prefix/") == 2 ]]
"$prefix/bin/przelewy" --help | grep -- --demo
"$prefix/bin/przelewy-formularze" "$prefix/pdf"
test -s "$prefix/pdf/WydrukPrzelewu.pdf"
g++ -std=c++20 -fsyntax-only -I "$prefix/include/przelewy" "$source/examples/formularze.cpp"
