#!/usr/bin/env bash
# The keys of the mating program's step in tools/demo.sh, run in the demo
# folder after recodifica: every menu option, animals named by tattoo and by
# ear tag, one shared ear tag, then 9 and Enter. The keys go to standard
# output, a line saying which animals they name to standard error.
#
# The animals come from genea.dat (code, sire, dam, year, status, sex, tattoo
# in columns 31-41): the last active sow and the last active boar whose four
# grandparents are recorded, and an ear tag (crotal, the tattoo's last six
# characters) that two animals share.
set -euo pipefail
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
echo "sow $sow (crotal $(crotal "$sow")), boar $boar (crotal $(crotal "$boar")), shared crotal $shared" >&2

printf '%s\n' 1 2 3                                           # inbreeding: active, all, by year
printf '%s\n' 4 1 "$sow" 4 0 "$(crotal "$sow")"               # the sow with the active animals
printf '%s\n' 5 1 "$sow" "$boar" 5 0 "$(crotal "$sow")" "$(crotal "$boar")"  # sow and boar
printf '%s\n' 6 7                                             # every mating graded; recommended
printf '%s\n' 8 1 "$sow"                                      # the sow's chart, by tattoo
if [ "$shared" != "-" ]; then printf '%s\n' 8 0 "$shared" 0 "$(crotal "$boar")"  # shared crotal first
else printf '%s\n' 8 0 "$(crotal "$boar")"; fi                # the boar's chart, by crotal
printf '%s\n' 9 ''                                            # leave; Enter at the end
