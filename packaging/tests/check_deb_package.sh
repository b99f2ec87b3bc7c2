#!/bin/sh
# Builds the Debian package from the build tree, checks what it holds and what
# it depends on, unpacks it into a scratch root and starts both programs from
# there, as a user who installed it would.
#   check_deb_package.sh <cpack> <CPackConfig.cmake> <configuration> <scratch folder>
#                        <desktop id> <version>
set -u
cpack=$1
config=$2
configuration=$3
work=$4
app_id=$5
version=$6

for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v $tool >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed; install the Debian package dpkg-dev"
    exit 77
  fi
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" -G DEB --config "$config" ${configuration:+-C "$configuration"} -B "$work" \
  >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
fi
set -- "$work"/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "FAIL: expected one .deb in $work, found: $*"
  exit 1
fi
deb=$1
echo "package: $(basename "$deb")"

# What it installs.
contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in \
  usr/bin/transformer-wizard \
  usr/bin/transformer-calc \
  "usr/share/applications/$app_id.desktop" \
  "usr/share/metainfo/$app_id.metainfo.xml" \
  "usr/share/icons/hicolor/32x32/apps/$app_id.png" \
  "usr/share/icons/hicolor/64x64/apps/$app_id.png" \
  "usr/share/icons/hicolor/128x128/apps/$app_id.png" \
  "usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
  echo "$contents" | grep -qx "\./$path" || fail "the package lacks /$path"
done

# Its control fields; Depends comes from dpkg-shlibdeps.
[ "$(dpkg-deb -f "$deb" Package)" = transformer-wizard ] ||
  fail "package name is '$(dpkg-deb -f "$deb" Package)'"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  fail "package version is '$(dpkg-deb -f "$deb" Version)', the project's is $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libc6; do
  echo "$depends" | grep -Eq "(^|, )$library( |,|\$)" || fail "Depends does not name $library"
done

# Unpacked, the files must work together: the entry starts a program the
# package holds, under an icon it holds, and the metainfo launches the entry.
root=$work/root
dpkg-deb -x "$deb" "$root" || {
  echo "FAIL: dpkg-deb cannot unpack the package"
  exit 1
}
entry=$root/usr/share/applications/$app_id.desktop
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
if [ -z "$exec_program" ] || [ ! -x "$root/usr/bin/$exec_program" ]; then
  fail "the desktop entry starts '$exec_program', which the package does not hold in /usr/bin"
fi
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/32x32/apps/$icon.png" ] ||
  fail "the desktop entry shows icon '$icon', which the package does not hold"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo does not launch $app_id.desktop"
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate-tree --no-net "$root" >"$work/validate-tree.log" 2>&1 || {
    cat "$work/validate-tree.log"
    fail "the unpacked tree does not pass appstreamcli validate-tree"
  }
fi

# Run paths into the build tree would hide a program that works only here.
if command -v readelf >/dev/null 2>&1; then
  for program in transformer-wizard transformer-calc; do
    readelf -d "$root/usr/bin/$program" | grep -Eq '\((RPATH|RUNPATH)\)' &&
      fail "/usr/bin/$program carries a run path: $(readelf -d "$root/usr/bin/$program" | grep -E 'R(UN)?PATH')"
  done
fi

# The wizard has no options: it must come up, stay up, and end with 0 on SIGTERM.
QT_QPA_PLATFORM=offscreen "$root/usr/bin/transformer-wizard" >"$work/wizard.log" 2>&1 &
wizard=$!
sleep 2
if kill -0 $wizard 2>/dev/null; then
  kill -TERM $wizard
  wait $wizard
  status=$?
  [ $status -eq 0 ] || fail "the unpacked transformer-wizard ended with status $status on SIGTERM"
else
  wait $wizard
  fail "the unpacked transformer-wizard ended by itself within 2 s, status $?: $(cat "$work/wizard.log")"
fi

output=$("$root/usr/bin/transformer-calc" --u2 12 --i2 2 --core-area 3.2 2>&1)
status=$?
[ $status -eq 0 ] || fail "the unpacked transformer-calc ended with status $status: $output"
echo "$output" | grep -q '3\.2' || fail "the unpacked transformer-calc does not show the core area 3.2: $output"

if [ $failures -ne 0 ]; then
  exit 1
fi
rm -rf "$root" "$work/_CPack_Packages"
echo "the package installs, depends on what it links, and both programs run from it"
