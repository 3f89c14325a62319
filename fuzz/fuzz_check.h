// A failed property: print what failed and abort, so that the fuzzer keeps the
// input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace herd_fuzz {

[[noreturn]] inline void check_failed(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz check failed: %s [%s]\n", what, detail.c_str());
  std::abort();
}

inline void check(bool ok, const char* what, const std::string& detail = {}) {
  if (!ok) check_failed(what, detail);
}

}  // namespace herd_fuzz
