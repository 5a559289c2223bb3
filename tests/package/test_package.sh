#!/usr/bin/env bash
# The Debian package: built, checked (lintian, desktop entry, AppStream metainfo), then, when run
# as root, installed into this machine and used as an administrator and as an ordinary user with
# a fresh home; reinstalled and upgraded; purged at the end, so the machine is left as it was.
#   Usage: test_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
installed=""
cleanup() {
  [ -n "$installed" ] && dpkg --purge seerlex >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/*.deb)
dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root

desktop-file-validate "$root/usr/share/applications/example.seerlex.Seerlex.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/example.seerlex.Seerlex.metainfo.xml"
lintian --fail-on error "$deb"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/seerlex.svg" ]
[ -f "$root/usr/share/icons/hicolor/48x48/apps/seerlex.png" ]
[ -x "$root/usr/bin/seerlex-dict" ]
[ "$(readlink "$root/usr/lib/seerlex/psychic.dll")" = /var/lib/seerlex/psychic.dll ]
"$root/usr/bin/seerlex-dict" check "$root/usr/share/seerlex/psychic.dll"
[ -f "$root/usr/lib/seerlex/seerlex-web-engine.so" ]
[ -f "$root/usr/lib/seerlex/seerlex-dict-commands.so" ]
# The maintainer's tool answers its quick searches without Qt; its commands module has Qt Core.
! ldd "$root/usr/bin/seerlex-dict" | grep -q libQt
ldd "$root/usr/lib/seerlex/seerlex-dict-commands.so" | grep libQt6Core >/dev/null
# Neither program links the web engine; the module does, and the package depends on it.
! ldd "$root/usr/lib/seerlex/seerlex" "$root/usr/bin/seerlex-dict" | grep -q WebEngine
ldd "$root/usr/lib/seerlex/seerlex-web-engine.so" | grep libQt6WebEngineWidgets >/dev/null
dpkg-deb -f "$deb" Depends | grep -q libqt6webenginewidgets6
# SQLite is reached directly, not through Qt SQL.
dpkg-deb -f "$deb" Depends | grep -q libsqlite3
! dpkg-deb -f "$deb" Depends | grep -q libqt6sql
dpkg-deb -f "$deb" Recommends | grep -q xdg-utils

if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the package is not installed into this machine"
  exit 0
fi
# One package test at a time on this machine, whoever runs it.
exec 9>/run/lock/seerlex-package-test
flock -w 600 9
if dpkg-query -W -f='${Status}' seerlex 2>/dev/null | grep -q installed; then
  echo "seerlex is installed on this machine already; the test would change it" >&2
  exit 1
fi

install_deb() { apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "$@" >/dev/null; }
lines() { seerlex-dict dump "$1" | wc -l; }
has() { seerlex-dict dump "$2" | grep -q "^$1"$'\t'; }  # KEY FILE
system=/var/lib/seerlex/psychic.dll

installed=yes
install_deb "$deb"
shipped=$(lines /usr/share/seerlex/psychic.dll)
[ "$(lines $system)" -eq "$shipped" ]
[ -z "$(dpkg --verify seerlex)" ]

# The administrator merges an update through the program's link: the system's copy takes it,
# the link stays, and dpkg finds every file of the package as it shipped it.
printf 'Admin Term\thttps://admin.example/term\n' > "$scratch/admin.tsv"
seerlex-dict make-update "$scratch/admin.tsv" "$scratch/admin.dll" >/dev/null
seerlex-dict merge "$scratch/admin.dll" /usr/lib/seerlex/psychic.dll >/dev/null
[ "$(readlink /usr/lib/seerlex/psychic.dll)" = $system ]
has 'Admin Term' $system
[ "$(stat -c %a $system)" = 644 ]
[ -z "$(dpkg --verify seerlex)" ]
echo "administrator's merge: dpkg --verify clean"

# An ordinary user with a fresh home: File, Update in the real window makes the user's own copy.
user=nobody
home=$scratch/home
chmod 755 "$scratch"
mkdir -p "$home" "$scratch/runtime"
chown "$user" "$home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
printf 'User Term\thttps://user.example/term\n' > "$scratch/user.tsv"
seerlex-dict make-update "$scratch/user.tsv" "$scratch/user.dll" >/dev/null
chmod 644 "$scratch/user.dll"
as_user() {
  runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" \
    QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --proxy-server=127.0.0.1:9" "$@"
}
# -noreset: otherwise the display resets when its last client leaves and turns away one that
# connects meanwhile.
in_window() { as_user xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$here/drive_window.sh" "$@"; }
before=$(sha256sum < $system)
own=$home/.local/share/seerlex/psychic.dll
[ "$(as_user seerlex-dict where | head -1)" = /usr/lib/seerlex/psychic.dll ]
in_window "$scratch/user.dll"
[ "$(as_user seerlex-dict where | head -1)" = "$own" ]
as_user seerlex-dict search 'user term' "$own" | grep -qx 'User Term'
as_user seerlex-dict search 'admin term' "$own" | grep -qx 'Admin Term'
[ "$(lines "$own")" -eq $((shipped + 2)) ]
[ "$(stat -c %U "$own")" = "$user" ]
[ "$(sha256sum < $system)" = "$before" ]
echo "user's File, Update: own copy made, system dictionary unchanged"

# A reinstall keeps the administrator's rows and the user's.
install_deb --reinstall "$deb"
has 'Admin Term' $system
[ "$(lines $system)" -eq $((shipped + 1)) ]
has 'User Term' "$own"
[ -z "$(dpkg --verify seerlex)" ]
echo "reinstall: both kept"

# A system dictionary left unreadable to users, or damaged, does not hold the package back: a
# reinstall makes it readable again, or keeps the damaged one aside and puts the shipped one back.
chmod 0600 $system
chmod 0700 /var/lib/seerlex
install_deb --reinstall "$deb"
[ "$(stat -c %a $system)" = 644 ]
[ "$(stat -c %a /var/lib/seerlex)" = 755 ]
as_user seerlex-dict search 'admin term' /usr/lib/seerlex/psychic.dll | grep -qx 'Admin Term'
cp $system "$scratch/system.dll"
truncate -s 30000 $system
install_deb --reinstall "$deb"
seerlex-dict check $system >/dev/null
[ "$(lines $system)" -eq "$shipped" ]
cmp -n 30000 "$scratch/system.dll" /var/lib/seerlex/psychic.dll.damaged-*
rm /var/lib/seerlex/psychic.dll.damaged-*
cp "$scratch/system.dll" $system
echo "reinstall: an unreadable system dictionary and its folder made readable, a damaged one kept aside and replaced"

# An upgrade that ships a new entry: the system's copy takes it and keeps the administrator's
# row; the user's copy takes both at the user's next start and keeps the user's row.
mkdir "$scratch/next"
dpkg-deb -R "$deb" "$scratch/next/tree"
{ seerlex-dict dump /usr/share/seerlex/psychic.dll; printf 'Zz Upgrade Term\thttps://upgrade.example/term\n'; } > "$scratch/next.tsv"
seerlex-dict build --force "$scratch/next.tsv" "$scratch/next/tree/usr/share/seerlex/psychic.dll" >/dev/null
sed -i 's/^Version: .*/Version: 1.10+test1/' "$scratch/next/tree/DEBIAN/control"
(cd "$scratch/next/tree" && find usr -type f -exec md5sum {} + > DEBIAN/md5sums)
dpkg-deb -b --root-owner-group "$scratch/next/tree" "$scratch/next/seerlex.deb" >/dev/null
install_deb "$scratch/next/seerlex.deb"
has 'Zz Upgrade Term' $system
has 'Admin Term' $system
[ -z "$(dpkg --verify seerlex)" ]
in_window
has 'Zz Upgrade Term' "$own"
has 'Admin Term' "$own"
has 'User Term' "$own"
[ "$(lines "$own")" -eq $((shipped + 3)) ]
echo "upgrade: new entries reach the system's copy and the user's, merged rows kept"

dpkg --purge seerlex >/dev/null
installed=""
[ ! -e /var/lib/seerlex ]
echo "purged"
