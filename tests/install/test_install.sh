#!/usr/bin/env bash
# Installs the program into a temporary prefix as a user would (cmake --install) and checks what
# the desktop gets: the executable, a desktop entry and the worksheet type that pass the
# freedesktop validators, the entry offered for the type, and a worksheet saved by the program
# recognised as the type (by install_check, run against the prefix's MIME database).
#
# Usage: test_install.sh CMAKE BUILD_DIR INSTALL_CHECK
# Exits 77 (ctest's skip) only when a validator is not installed.
set -euo pipefail
cmake=$1 build=$2 checker=$3
type=application/x-riridezodavavi-worksheet

missing=()
for tool in desktop-file-validate update-desktop-database update-mime-database xmllint gio; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: not installed: ${missing[*]} (scripts/install-deps.sh installs them)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAILED: cmake --install"; exit 1; }

share=$prefix/share
entry=$share/applications/riridezodavavi.desktop
package=$share/mime/packages/riridezodavavi.xml
for f in "$prefix/bin/riridezodavavi" "$entry" "$package" \
         "$share/icons/hicolor/48x48/apps/riridezodavavi.png" \
         "$share/icons/hicolor/256x256/apps/riridezodavavi.png"; do
  [ -f "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
[ -x "$prefix/bin/riridezodavavi" ] || fail "the program is not executable"
[ "$failures" -eq 0 ] || exit 1

# The desktop entry: no error, warning or hint; it starts the installed program with the file.
out=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Exec=riridezodavavi %f' "$entry" || fail "the entry does not start the program with the file"
grep -qx "MimeType=$type;" "$entry" || fail "the entry does not name the worksheet type"

# The type against the DTD that shared-mime-info ships at the head of its own database.
dtd=$work/shared-mime-info.dtd
sed -n '/<!DOCTYPE mime-info \[/,/^\]>/p' /usr/share/mime/packages/freedesktop.org.xml |
  sed '1d;$d' >"$dtd"
if [ ! -s "$dtd" ]; then
  fail "no DTD found in /usr/share/mime/packages/freedesktop.org.xml"
else
  out=$(xmllint --noout --dtdvalid "$dtd" "$package" 2>&1) || fail "xmllint: $out"
fi

# From here the desktop looks in the prefix first, then in the system's folders, never in the
# user's, and finds the installed program on the PATH.
mkdir -p "$work/home-data" "$work/home-config"
export XDG_DATA_HOME=$work/home-data XDG_CONFIG_HOME=$work/home-config
export XDG_DATA_DIRS=$share:/usr/share PATH=$prefix/bin:$PATH LC_ALL=C

# update-mime-database must take the package without a word, as it does the system's.
out=$(update-mime-database "$share/mime" 2>&1) || fail "update-mime-database failed: $out"
[ -z "$out" ] || fail "update-mime-database: $out"
[ -f "$share/mime/mime.cache" ] || fail "update-mime-database wrote no cache"
grep -q "^$type\$" "$share/mime/types" 2>/dev/null || fail "the type is not in the database"

# A file manager opens the type with the program (GLib picks the application as Files does).
out=$(update-desktop-database "$share/applications" 2>&1) || fail "update-desktop-database: $out"
grep -qx "$type=riridezodavavi.desktop;" "$share/applications/mimeinfo.cache" 2>/dev/null ||
  fail "the entry is not offered for the type"
out=$(gio mime "$type" 2>&1) || true
grep -q "^Default application for .*: riridezodavavi.desktop\$" <<<"$out" ||
  fail "the program is not the default application for the type: $out"

# A worksheet saved by the program is recognised as the type.
QT_QPA_PLATFORM=offscreen "$checker" || fail "a saved worksheet is not recognised as the type"

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "installed files, validators and recognition: all passed"
