#!/bin/sh
# Compiles the Windows resource script of transformer-wizard.exe with a GNU
# resource compiler, reads the compiled record back and checks what Windows
# will show: the version in the fixed part and as strings, the Russian string
# table in code page 1251 with the Comments text decoded to the right Cyrillic
# letters, the empty entries, the file type, and the icon.
#   check_version_record.sh <script.rc> <version a.b.c.d> <C preprocessor driver>
set -u
script=$1
version=$2
preprocessor=$3

windres=""
for candidate in x86_64-w64-mingw32-windres i686-w64-mingw32-windres windres; do
  if command -v "$candidate" >/dev/null 2>&1; then
    windres=$candidate
    break
  fi
done
if [ -z "$windres" ]; then
  echo "SKIPPED: no Windows resource compiler; install the Debian package binutils-mingw-w64-x86-64"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The script names its icon by full path, so it compiles from any folder.
if ! "$windres" --preprocessor="$preprocessor" --preprocessor-arg=-E --preprocessor-arg=-xc \
  --preprocessor-arg=-DRC_INVOKED -i "$script" -o "$work/compiled.res" -O res; then
  echo "FAIL: $windres cannot compile $script"
  exit 1
fi
"$windres" -i "$work/compiled.res" -O rc -o "$work/decompiled.rc" || {
  echo "FAIL: $windres cannot read back its own result"
  exit 1
}

# windres writes text outside ASCII as L"\xNNNN..." (UTF-16 code units).
as_windres_text() {
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-16BE | od -An -tx1 -v | tr -s ' \n' '  ' |
    awk 'function digit(hex, at) { return index("0123456789abcdef", substr(hex, at, 1)) - 1 }
         function value(hex) { return digit(hex, 1) * 16 + digit(hex, 2) }
         { for (i = 1; i < NF; i += 2) {
             if ($i == "00" && value($(i + 1)) >= 32 && value($(i + 1)) < 127) printf "%c", value($(i + 1))
             else printf "\\x%s%s", $i, $(i + 1) } }'
}

expect_line() {  # <description> <extended regular expression>
  grep -Eq "$2" "$work/decompiled.rc" || fail "$1: no line matching /$2/"
}

commas=$(echo "$version" | sed 's/\./, /g')
expect_line "fixed file version" "^ *FILEVERSION $commas\$"
expect_line "fixed product version" "^ *PRODUCTVERSION $commas\$"
expect_line "file marked as a Win32 file" '^ *FILEOS 0x4$'
expect_line "file marked as an application" '^ *FILETYPE 0x1$'
grep -Eq '^ *FILEFLAGS ' "$work/decompiled.rc" && fail "file flags are set: $(grep -E '^ *FILEFLAGS ' "$work/decompiled.rc")"
[ "$(grep -c '^ *BLOCK "[0-9A-Fa-f]\{8\}"' "$work/decompiled.rc")" -eq 1 ] || fail "not exactly one string table"
expect_line "Russian string table, code page 1251" '^ *BLOCK "041904E3"$'
expect_line "translation Russian, 1251" '^ *VALUE "Translation", 0x419, 1251$'
expect_line "FileVersion string" "^ *VALUE \"FileVersion\", \"$version\"\$"
expect_line "ProductVersion string" "^ *VALUE \"ProductVersion\", \"$version\"\$"
comments=$(as_windres_text "Расчёт трансформатора")
grep -Fq "VALUE \"Comments\", L\"$comments\"" "$work/decompiled.rc" ||
  fail "Comments is not \"Расчёт трансформатора\": $(grep '"Comments"' "$work/decompiled.rc")"
for empty in FileDescription InternalName LegalTrademarks OriginalFilename; do
  expect_line "$empty empty" "^ *VALUE \"$empty\", \"\"\$"
done
expect_line "icon group MAINICON" '^"MAINICON" 14 '
expect_line "icon image of 32 x 32 pixels, 1 bit per pixel" '^ *0x28L *, *0x20L *, *0x40L *, *0x10001L *,'

if [ $failures -ne 0 ]; then
  echo "--- the compiled record, read back:"
  cat "$work/decompiled.rc"
  exit 1
fi
echo "the version record compiles and reads back as expected"
