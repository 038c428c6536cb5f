#!/usr/bin/env bash
# installed.sh STEP STAGE [BUILD]: checks the game as installed, the way a
# desktop starts it: from a folder of its own, with a home of its own.
#   install   BUILD is installed into STAGE/root (DESTDIR, prefix /usr)
#   game      the installed game comes up from an unrelated folder, keeps
#             its settings in the configuration folder, leaves that folder empty
#   render    the installed engine finds its pictures from an unrelated folder
#   missing   programs without their data say, in Russian, where they looked
#   desktop   desktop-file-validate on the installed launcher entry
#   appstream appstreamcli validate --no-net on the installed AppStream entry
#   mime      the installed file type claims *.dv above other types
#   remove    STAGE is removed
# A validator that is not installed skips its step (exit status 77).
set -euo pipefail
step=$1 stage=$2
root=$stage/root
id=${SHASHKI_APP_ID:?the application id}
fail() { echo "FAIL: $*" >&2; exit 1; }

# A scratch home and an empty starting folder, removed at the end.
scratch() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/start" "$work/home"
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
  export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
  # Qt keeps a few allocations until exit; a sanitizer build must not fail
  # the run over them.
  export ASAN_OPTIONS=detect_leaks=0
  unset SHASHKI_DATA_DIR
}

case $step in
install)
  build=$3
  rm -rf "$stage"
  mkdir -p "$stage"
  DESTDIR=$root cmake --install "$build" --prefix /usr >"$stage/install.log"
  for f in usr/bin/shashki usr/bin/shashki-engine usr/share/shashki/figures.bmp usr/share/shashki/melody.MID \
           "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
           "usr/share/mime/packages/$id.xml" "usr/share/icons/hicolor/48x48/apps/$id.png" \
           "usr/share/icons/hicolor/256x256/apps/$id.png" "usr/share/icons/hicolor/scalable/apps/$id.svg" usr/share/man/man6/shashki.6.gz \
           usr/share/man/man6/shashki-engine.6.gz; do
    [ -e "$root/$f" ] || fail "not installed: $f"
  done
  ;;
game)
  scratch
  cd "$work/start"
  SHASHKI_CLOSE_AFTER_START=1 timeout 120 "$root/usr/bin/shashki" || fail "the game ended with status $?"
  settings=$XDG_CONFIG_HOME/shashki/damvar.ini
  [ -f "$settings" ] || fail "no settings in $XDG_CONFIG_HOME/shashki"
  grep -qx 'level=4' "$settings" || fail "settings without the level: $(cat "$settings")"
  grep -qx 'type=1' "$settings" || fail "settings without the variant: $(cat "$settings")"
  [ -z "$(ls -A "$work/start")" ] || fail "the starting folder gained: $(ls -A "$work/start")"
  ;;
render)
  scratch
  cd "$work/start"
  "$root/usr/bin/shashki-engine" render -o "$work/frame.png"
  [ "$(head -c 8 "$work/frame.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "not a PNG"
  [ -z "$(ls -A "$work/start")" ] || fail "the starting folder gained: $(ls -A "$work/start")"
  ;;
missing)
  # The programs alone, in a tree without share/shashki.
  scratch
  mkdir -p "$work/usr/bin"
  cp "$root/usr/bin/shashki" "$root/usr/bin/shashki-engine" "$work/usr/bin/"
  cd "$work/start"
  status=0
  "$work/usr/bin/shashki-engine" render -o "$work/frame.png" 2>"$work/engine.err" || status=$?
  [ "$status" -eq 2 ] || fail "engine status $status"
  status=0
  SHASHKI_CLOSE_AFTER_START=1 timeout 120 "$work/usr/bin/shashki" 2>"$work/game.err" || status=$?
  [ "$status" -eq 1 ] || fail "game status $status"
  for err in engine.err game.err; do
    for place in "$work/start/data" "$work/usr/share/shashki"; do
      grep -qF "$place" "$work/$err" || fail "$err does not name $place: $(cat "$work/$err")"
    done
    grep -q 'Не найдены файлы игры' "$work/$err" || fail "$err is not the Russian message: $(cat "$work/$err")"
  done
  ;;
desktop)
  command -v desktop-file-validate >/dev/null || exit 77
  desktop-file-validate "$root/usr/share/applications/$id.desktop"
  ;;
appstream)
  command -v appstreamcli >/dev/null || exit 77
  appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml"
  ;;
mime)
  command -v update-mime-database >/dev/null || exit 77
  scratch
  cp -r "$root/usr/share/mime" "$work/mime"
  update-mime-database "$work/mime"
  grep -q "^60:application/x-shashki-game:\*\.dv$" "$work/mime/globs2" || fail "no *.dv glob: $(grep dv "$work/mime/globs2")"
  ;;
remove)
  rm -rf "$stage"
  ;;
*)
  fail "unknown step $step"
  ;;
esac
