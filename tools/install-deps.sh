#!/usr/bin/env bash
# Installs what the build and the tests need when it is missing (Debian, as root).
set -euo pipefail
missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v g++ >/dev/null || missing+=(g++)
command -v make >/dev/null || missing+=(make)
command -v python3 >/dev/null || missing+=(python3)
command -v strace >/dev/null || missing+=(strace)  # the test of the order of the system calls
# demografia.html is checked in headless chromium through chromedriver.
command -v chromium >/dev/null || missing+=(chromium)
command -v chromedriver >/dev/null || missing+=(chromium-driver)
[ -d /usr/lib/python3/dist-packages/selenium ] || missing+=(python3-selenium)
# certificados.html is printed to PDF; its pages are counted and read with poppler-utils.
command -v pdfinfo >/dev/null || missing+=(poppler-utils)
# cubriciones' plans are checked against SciPy's exact integer programs, contribuciones'
# contributions against its SLSQP.
[ -d /usr/lib/python3/dist-packages/scipy ] || missing+=(python3-scipy)
# cubriciones.csv and certificados.csv are opened in LibreOffice Calc, headless, and their cells read back.
command -v soffice >/dev/null || missing+=(libreoffice-calc-nogui)
[ -x /usr/bin/time ] || missing+=(time)  # peak memory in bench/long_lists
# The genetic evaluation's sparse factor (header-only, for the Windows build too).
[ -f /usr/include/eigen3/Eigen/SparseCholesky ] || missing+=(libeigen3-dev)
# Its REML is checked against an independent fit by R's lme4.
command -v Rscript >/dev/null && Rscript -e 'library(lme4)' >/dev/null 2>&1 || missing+=(r-cran-lme4)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
[ -f /usr/include/gmock/gmock.h ] || missing+=(libgmock-dev)
for extra in "$@"; do
  dpkg -s "$extra" >/dev/null 2>&1 || missing+=("$extra")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root, or install these Debian packages: ${missing[*]}" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
