#!/usr/bin/env bash
# The whole herd-book chain on the sample herd, without a keyboard: builds the
# programs in build/ (Release), copies examples/genea.txt and
# examples/partos.txt into out/demo/ and runs, as a breeder would,
#   ordena, recodifica, apareamientos (every menu option, animals named by
#   tattoo and by ear tag, then 9), prolificidad, and demografia when it is
#   built,
# answering every "Press Enter to Continue." from a script. Each program's
# screen is kept in out/demo/pantallas/. It ends by listing the files written
# and showing the first lines of infogen.res, a pedigree chart from genea.res
# and the sow ranking from infopar.res.
#
# BUILD_DIR=folder picks another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
tools/install-deps.sh
build=${BUILD_DIR:-build}
programs=(ordena recodifica apareamientos prolificidad)
[ -f demografia/CMakeLists.txt ] && programs+=(demografia)

echo "== Building ${programs[*]} in $build/ (Release)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${programs[@]}" >/dev/null
bin=$root/$build

demo=out/demo
rm -rf "$demo"
mkdir -p "$demo/pantallas"
cp examples/genea.txt examples/partos.txt "$demo/"
cd "$demo"

# Shows text written in the programs' single-byte character set (and CR LF
# line ends) on a UTF-8 terminal.
readable() {
  if command -v iconv >/dev/null; then tr -d '\r' | iconv -f CP1252 -t UTF-8; else tr -d '\r'; fi
}

# run PROGRAM KEYBOARD-FILE: runs it in this folder, its screen (and messages)
# to pantallas/PROGRAM.txt; stops the demo when it does not end normally.
run() {
  local program=$1 keyboard=$2 status=0
  echo
  echo "== $program"
  timeout 120 "$bin/$program/$program" <"$keyboard" >"pantallas/$program.txt" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    readable <"pantallas/$program.txt" | tail -20
    echo "$program ended with status $status; its screen is in $demo/pantallas/$program.txt" >&2
    exit 1
  fi
}

enter=pantallas/.enter
printf '\n' >"$enter"

run ordena "$enter"
readable <pantallas/ordena.txt | tail -n +11 | grep -v -e '^Program Completed' -e '^Press Enter' || true
grep -aq ' ERROR$' pantallas/ordena.txt || echo " $(wc -l <geneaord.txt) animals sorted by birth date into geneaord.txt; no birth year out of order"
run recodifica "$enter"
readable <pantallas/recodifica.txt | tail -n +10 | grep -v -e '^Program Completed' -e '^Press Enter' || true

# The animals of the mating session, taken from genea.dat (code, sire, dam,
# year, status, sex, tattoo in columns 31-41): the last active sow and the
# last active boar whose four grandparents are recorded, and an ear tag
# (crotal, the tattoo's last six characters) that two animals share.
read -r sow boar shared < <(tr -d '\r' <genea.dat | awk '
  { code = $1 + 0; sire[code] = substr($0, 8, 6) + 0; dam[code] = substr($0, 15, 6) + 0
    status[code] = substr($0, 27, 1); sex[code] = substr($0, 29, 1); tattoo[code] = substr($0, 31, 11)
    crotal = substr($0, 36, 6); seen[crotal]++; codes[++n] = code }
  function known(c) { return sire[c] && dam[c] && sire[sire[c]] && dam[sire[c]] && sire[dam[c]] && dam[dam[c]] }
  END {
    for (i = 1; i <= n; i++) { c = codes[i]
      if (status[c] == "1" && known(c) && seen[substr(tattoo[c], 6)] == 1) {
        if (sex[c] == "F") sow = c; else if (sex[c] == "M") boar = c } }
    for (i = 1; i <= n && shared == ""; i++) { crotal = substr(tattoo[codes[i]], 6); if (seen[crotal] > 1) shared = crotal }
    print tattoo[sow], tattoo[boar], (shared == "" ? "-" : shared) }')
crotal() { printf '%s' "${1:5:6}"; }
echo
echo "== apareamientos: sow $sow (crotal $(crotal "$sow")), boar $boar (crotal $(crotal "$boar")), shared crotal $shared"

session=pantallas/.apareamientos
{
  printf '%s\n' 1 2 3                                           # inbreeding: active, all, by year
  printf '%s\n' 4 1 "$sow" 4 0 "$(crotal "$sow")"               # the sow with the active animals
  printf '%s\n' 5 1 "$sow" "$boar" 5 0 "$(crotal "$sow")" "$(crotal "$boar")"  # sow and boar
  printf '%s\n' 6 7                                             # every mating graded; recommended
  printf '%s\n' 8 1 "$sow"                                      # the sow's chart, by tattoo
  if [ "$shared" != "-" ]; then printf '%s\n' 8 0 "$shared" 0 "$(crotal "$boar")"  # shared crotal first
  else printf '%s\n' 8 0 "$(crotal "$boar")"; fi                # the boar's chart, by crotal
  printf '%s\n' 9 ''                                            # leave; Enter at the end
} >"$session"
run apareamientos "$session"
echo "(the menu was shown $(grep -ac 'OPCION ??' pantallas/apareamientos.txt) times; the whole screen is in $demo/pantallas/apareamientos.txt)"
readable <pantallas/apareamientos.txt | grep -E 'Numero de animales|Animales =|Coef. parentestco|Crotales repetidos' || true

run prolificidad "$enter"
readable <pantallas/prolificidad.txt | tail -n +8 | grep -v -e '^Program Completed' -e '^Press Enter' || true
if [[ " ${programs[*]} " == *" demografia "* ]]; then
  run demografia "$enter"
  readable <pantallas/demografia.txt | tail -n 15 | grep -v -e '^Program Completed' -e '^Press Enter' || true
fi
rm -f "$enter" "$session"

echo
echo "== Files in $demo (bytes)"
find . -maxdepth 1 -type f -printf '%-16P %10s\n' | sort
echo
echo "== infogen.res, first lines"
readable <infogen.res | head -n 18
echo
echo "== genea.res: the pedigree chart of $sow"
readable <genea.res | awk '/Carta genealogica/ && !done { show = 1 } show && n < 28 { print; n++ } n == 28 { done = 1; show = 0 }'
echo
echo "== infopar.res: the sow ranking (first 15 sows) and the boars (first 10)"
readable <infopar.res | awk '/Listado de resultados de cerdas/ { show = 1 } show { print; if (++n == 20) show = 0 }'
readable <infopar.res | awk '/RESULTADOS MACHOS/ { show = 1 } show { print; if (++n == 15) show = 0 }'
echo
echo "Done: the programs' files are in $demo/, their screens in $demo/pantallas/."
