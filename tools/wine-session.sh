# Sourced by the scripts that run the Windows programs under Wine
# (tools/ci-windows.sh, tools/ci-zip.sh):
#
#   source tools/wine-session.sh
#   start_wine BUILD_DIR NAME     # sets $wine; NAME prefixes the messages
#
# A private, quiet Wine: its own prefix in the build folder, no messages, no
# window, no offer to install Mono or Gecko, no menu entries. One persistent
# server for the whole run, so that each program starts quickly; it is
# stopped on the way out. Needs the wine64 package.

start_wine() {
  local build=$1 name=$2 file
  # Wine's runner is not put on the PATH: the package lists where it is.
  wine=
  for file in $(dpkg -L wine64); do
    if [[ $file == */wine64 ]] && [ -f "$file" ] && [ -x "$file" ]; then wine=$file; break; fi
  done
  if [ -z "$wine" ]; then
    echo "$name: the wine64 package has no runner" >&2
    exit 1
  fi
  wineserver=$(dirname "$wine")/wineserver
  [ -x "$wineserver" ] || wineserver=$(dirname "$wine")/wineserver64

  export WINEPREFIX=$build/wineprefix
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  unset DISPLAY WAYLAND_DISPLAY
  mkdir -p "$WINEPREFIX"
  "$wineserver" -k >/dev/null 2>&1 || true  # one left over from an interrupted run
  trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
  "$wineserver" -p

  echo "== starting Wine (prefix $WINEPREFIX)"
  if ! timeout 300 "$wine" wineboot --init </dev/null >"$build/wineboot.log" 2>&1; then
    echo "$name: Wine did not start within 5 minutes; the end of $build/wineboot.log:" >&2
    tail -n 20 "$build/wineboot.log" >&2
    exit 1
  fi
}
