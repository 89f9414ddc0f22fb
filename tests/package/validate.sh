#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metadata pass their validators, the man pages render
# without a warning, every file names the game by the same application id, and the metadata and
# the package's copyright file name the same licence. Usage: validate.sh PACKAGING_DIR
set -euo pipefail
dir=$1
id=io.github.quorvel.Quorvel
desktop-file-validate "$dir/$id.desktop"
appstreamcli validate --no-net "$dir/$id.metainfo.xml"
for page in "$dir"/*.6; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "FAIL: $(basename "$page"): $warnings" >&2; exit 1; }
done
grep -qx "Icon=$id" "$dir/$id.desktop" || { echo "FAIL: the desktop entry's icon is not $id" >&2; exit 1; }
grep -q "<id>$id</id>" "$dir/$id.metainfo.xml" || { echo "FAIL: the AppStream id is not $id" >&2; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$dir/$id.metainfo.xml" ||
    { echo "FAIL: AppStream does not launch $id.desktop" >&2; exit 1; }
[ -s "$dir/$id.svg" ] || { echo "FAIL: no icon $id.svg" >&2; exit 1; }
grep -q "$id" "$dir/Layout.cmake" || { echo "FAIL: the build does not use $id" >&2; exit 1; }
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$dir/$id.metainfo.xml" ||
    { echo "FAIL: AppStream does not name GPL-3.0-or-later" >&2; exit 1; }
grep -qx "Files: \*" "$dir/copyright" && grep -qx "License: GPL-3+" "$dir/copyright" &&
    grep -q "/usr/share/common-licenses/GPL-3" "$dir/copyright" ||
    { echo "FAIL: packaging/copyright does not put the game under GPL-3+" >&2; exit 1; }
# The desktop and the software centres name and describe the game in each translated language.
for lang in de es fr; do
    grep -q "^GenericName\[$lang\]=" "$dir/$id.desktop" && grep -q "^Comment\[$lang\]=" "$dir/$id.desktop" ||
        { echo "FAIL: the desktop entry lacks the $lang name or comment" >&2; exit 1; }
    grep -q "<summary xml:lang=\"$lang\">" "$dir/$id.metainfo.xml" &&
        grep -q "<p xml:lang=\"$lang\">" "$dir/$id.metainfo.xml" ||
        { echo "FAIL: AppStream lacks the $lang summary or description" >&2; exit 1; }
done
echo "PASS"
