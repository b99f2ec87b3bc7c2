#!/bin/sh
# Validates the desktop entry and the AppStream metainfo with the tools that
# desktops and software centres use. Warnings fail the test as errors do: a
# software centre may drop an entry for either.
#   validate_desktop_files.sh <desktop entry> <metainfo>
set -u
desktop=$1
metainfo=$2

missing=""
command -v desktop-file-validate >/dev/null 2>&1 ||
  missing="$missing desktop-file-validate (Debian package desktop-file-utils)"
command -v appstreamcli >/dev/null 2>&1 || missing="$missing appstreamcli (Debian package appstream)"
if [ -n "$missing" ]; then
  echo "SKIPPED: not installed:$missing"
  exit 77
fi

status=0
report=$(desktop-file-validate "$desktop" 2>&1) || status=1
[ -n "$report" ] && echo "$report"
if echo "$report" | grep -Eq '(error|warning):'; then status=1; fi

appstreamcli validate --no-net "$metainfo" || status=1

[ $status -eq 0 ] && echo "desktop entry and metainfo are valid"
exit $status
