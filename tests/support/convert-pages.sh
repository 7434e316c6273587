#!/bin/sh
# Runs every PAGE_n.WMF in a folder through the outside reader; a machine without the reader
# or its fonts is told which Debian package to install rather than shown libwmf's own error.
# usage: convert-pages.sh FOLDER LAST-PAGE
set -u
command -v wmf2svg >/dev/null 2>&1 || { echo "the outside reader wmf2svg is not installed: install Debian's libwmf-bin"; exit 1; }
for f in "$1"/PAGE_*.WMF; do
  out=$(wmf2svg -o "$f.svg" "$f" 2>&1); status=$?
  case "$out" in
    *"failed to load *any* font"*) echo "the outside reader wmf2svg finds none of its fonts: install Debian's fonts-urw-base35"; exit 1 ;;
  esac
  [ $status -eq 0 ] || { echo "$f: $out"; exit 1; }
done
test -f "$1/PAGE_$2.WMF.svg"
