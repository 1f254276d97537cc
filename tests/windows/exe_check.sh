#!/usr/bin/env bash
# Checks the Windows exe as Windows sees it: a GUI program that imports only
# Windows' own DLLs (a missing -static would pull in mingw's runtime DLLs,
# which a player does not have) and carries the icon and the version
# information that Explorer shows.
#   exe_check.sh EXE VERSION
set -uo pipefail
exe="$1" version="$2"
objdump=x86_64-w64-mingw32-objdump
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

[ -f "$exe" ] || { echo "FAIL: no $exe: run make windows first"; exit 1; }
headers="$("$objdump" -p "$exe")" || { echo "FAIL: $objdump cannot read $exe"; exit 1; }

grep -q 'Subsystem.*(Windows GUI)' <<< "$headers" || fail "not a GUI program"

# DLLs that every Windows since 7 has.
system_dlls='^(advapi32|comdlg32|dinput8|dwmapi|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|opengl32|shcore|shell32|user32|uxtheme|version|winmm|xinput1_4|xinput9_1_0)\.dll$'
while read -r dll; do
    grep -qiE "$system_dlls" <<< "$dll" || fail "imports $dll, which Windows does not have"
done < <(awk '/DLL Name:/ { print $3 }' <<< "$headers")

# Resource types: 3 an icon picture, 14 the icon group Explorer shows, 16 the
# version information; the top level of the resource tree lists them.
resource_types="$("$objdump" -x "$exe" | sed -n '/The .rsrc Resource Directory section/,/^$/p' |
                  awk '/^[0-9a-f]+   Entry: ID:/ { sub(",", "", $4); print $4 }')"
for type in 0x000003:icon 0x00000e:"icon group" 0x000010:"version information"; do
    grep -qx "${type%%:*}" <<< "$resource_types" || fail "no ${type#*:} among the resources"
done

# The version block's strings are UTF-16.
strings_in_exe="$(strings -el "$exe")"
for field in ProductName FileDescription; do
    grep -A1 -x "$field" <<< "$strings_in_exe" | grep -qx VORNASH || fail "$field is not VORNASH"
done
for field in ProductVersion FileVersion; do
    grep -A1 -x "$field" <<< "$strings_in_exe" | grep -qx "$version" || fail "$field is not $version"
done

[ "$status" -eq 0 ] && echo "PASS: GUI program, Windows' own DLLs only, icon, version $version"
exit "$status"
