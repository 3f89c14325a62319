// Checks the spelling of reals (common/number_format.h, built on the standard
// conversions) against the exact decimal expansion in big-integer arithmetic
// (tests/support/exact_decimal.h), digit for digit:
//
//   number_format_proof                 random values and exact ties (ctest)
//   number_format_proof --all-floats    also every single-precision value
//   number_format_proof --random N --threads T
//
// It needs no test framework, so that the Windows build can run it under Wine.
// Exit status 0 when every spelling agrees, 1 at the first disagreement.
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/number_format.h"
#include "tests/support/exact_decimal.h"

namespace {

using herd::testing::reference_fixed;
using herd::testing::reference_free_real;

std::atomic<bool> failed{false};
std::atomic<long long> compared{0};

std::string fixed_field(double value, bool single_precision, int decimals, int width) {
  std::string out;
  if (single_precision) {
    herd::append_real_field(out, static_cast<float>(value), width, decimals);
  } else {
    herd::append_real_field(out, value, width, decimals);
  }
  return out;
}

void report(const char* what, double value, int decimals, const std::string& got, const std::string& expected) {
  if (failed.exchange(true)) return;
  std::fprintf(stderr, "%s of %.17g (%a), %d decimals: %s, the exact expansion gives %s\n", what, value, value,
               decimals, got.c_str(), expected.c_str());
}

// In a wide field and in one exactly as wide as the spelling (the field is
// then written through a buffer, not in place).
void check_fixed(double value, bool single_precision, int decimals) {
  if (!std::isfinite(value)) return;
  std::string expected = reference_fixed(value, decimals);
  std::string wide = fixed_field(value, single_precision, decimals, 400 + decimals);
  std::string full = fixed_field(value, single_precision, decimals, static_cast<int>(expected.size()));
  compared.fetch_add(2, std::memory_order_relaxed);
  const char* what = single_precision ? "F (float)" : "F (double)";
  if (wide.substr(wide.find_first_not_of(' ')) != expected) report(what, value, decimals, wide, expected);
  if (full != expected) report(what, value, decimals, full, expected);
  if (!single_precision) return;
  // Narrower fields (the leading 0 dropped, asterisks): a float takes a quick
  // route of its own, a double the standard conversion; both must agree.
  for (int width = 1; width < static_cast<int>(expected.size()); ++width) {
    std::string quick = fixed_field(value, true, decimals, width);
    std::string general = fixed_field(value, false, decimals, width);
    compared.fetch_add(1, std::memory_order_relaxed);
    if (quick != general) report("narrow F (float against double)", value, decimals, quick, general);
  }
}

void check_free(float value) {
  if (!std::isfinite(value)) return;
  std::string got;
  herd::append_free_real(got, value);
  std::string expected = reference_free_real(value);
  compared.fetch_add(1, std::memory_order_relaxed);
  if (got != expected) report("free-form", value, 9, got, expected);
}

// Decimals that take each route of the field: the quick one for floats
// (d <= 12, fewer than 10^9 units) and the standard conversion beyond it.
constexpr int kDecimals[] = {0, 1, 2, 4, 6, 9, 12, 13, 18, 25};

// Every value m x 2^k with an odd m below `largest_m`: the exact ties of every decimal
// place (x 10^d has a fraction of exactly one half), at the d-th decimal and
// at the ninth significant digit.
void check_ties(std::int64_t largest_m) {
  for (std::int64_t m = 1; m < largest_m; m += 2) {
    for (int k = -80; k <= 80; ++k) {
      double value = std::ldexp(static_cast<double>(m), k);
      for (int decimals : kDecimals) {
        check_fixed(value, false, decimals);
        check_fixed(-value, false, decimals);
        if (static_cast<double>(static_cast<float>(value)) == value) check_fixed(value, true, decimals);
      }
      if (static_cast<double>(static_cast<float>(value)) == value) check_free(static_cast<float>(value));
    }
  }
}

void check_random(long long count, unsigned seed) {
  std::mt19937_64 random(seed);
  for (long long i = 0; i < count && !failed; ++i) {
    std::uint64_t bits = random();
    // Doubles of every size, and doubles of ordinary size (exponent -40..40).
    double any = std::bit_cast<double>(bits);
    int ignored = 0;
    double ordinary = std::ldexp(std::frexp(any, &ignored), static_cast<int>(bits >> 58) - 30);
    float single = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    int decimals = kDecimals[bits % std::size(kDecimals)];
    if (std::isfinite(any)) check_fixed(any, false, static_cast<int>(bits % 30));
    check_fixed(ordinary, false, decimals);
    check_fixed(single, true, decimals);
    check_free(single);
  }
}

void check_all_floats(int threads) {
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([t, threads] {
      for (std::uint64_t bits = static_cast<std::uint64_t>(t); bits <= 0xFFFFFFFFu && !failed; bits += threads) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        check_free(value);
        // F12.6 beyond the quick route (10^9 units and more), F.13 by samples.
        if (std::fabs(value) >= 999.9995f) check_fixed(value, true, 6);
        if ((bits & 0xFF) == 0) check_fixed(value, true, 13);
      }
    });
  }
  for (auto& worker : workers) worker.join();
}

}  // namespace

int main(int argc, char** argv) {
  bool all_floats = false;
  long long random_count = 300000;
  int threads = 1;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--all-floats") {
      all_floats = true;
    } else if (option == "--random" && i + 1 < argc) {
      random_count = std::atoll(argv[++i]);
    } else if (option == "--threads" && i + 1 < argc) {
      threads = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: number_format_proof [--all-floats] [--random N] [--threads T]\n");
      return 2;
    }
  }
  check_ties(all_floats ? 4096 : 512);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([=] { check_random(random_count / threads, 20260101u + static_cast<unsigned>(t)); });
  }
  for (auto& worker : workers) worker.join();
  if (all_floats && !failed) check_all_floats(threads);
  std::printf("%lld spellings compared: %s\n", compared.load(), failed ? "DISAGREEMENT" : "all agree");
  return failed ? 1 : 0;
}
