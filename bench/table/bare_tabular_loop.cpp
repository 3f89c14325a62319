// The bare tabular method, for comparison with the mating program's start:
// reads genea.dat (codes in columns 1-6, sire 8-13, dam 15-20) from the
// working folder, fills a fresh zeroed N x N float matrix row by row,
//
//   a(i,i) = 1, or 1 + 0.5 a(s,d) when both parents are known
//   a(i,j) = a(j,i) = 0.5 (a(i,dj) + a(i,sj)) for j > i (an unknown parent's term 0)
//
// and prints the time of the loop alone, the time with the allocation, and a
// checksum of the diagonal (so that the work cannot be left out):
//
//   loop_ms=12.3 with_allocation_ms=20.1 animals=5000 diagonal_sum=5123.4
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

int field(const std::string& line, std::size_t start, std::size_t width) {
  if (line.size() <= start) return 0;
  try {
    return std::stoi(line.substr(start, width));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

int main() {
  std::ifstream in("genea.dat", std::ios::binary);
  if (!in) in.open("GENEA.DAT", std::ios::binary);
  if (!in) {
    std::cerr << "bare_tabular_loop: no genea.dat here\n";
    return 1;
  }
  std::vector<int> sire{0}, dam{0};
  for (std::string line; std::getline(in, line) && sire.size() <= 5000;) {
    int s = field(line, 7, 6), d = field(line, 14, 6);
    int n_before = static_cast<int>(sire.size());
    sire.push_back(s > 0 && s < n_before ? s : 0);
    dam.push_back(d > 0 && d < n_before ? d : 0);
  }
  const int n = static_cast<int>(sire.size()) - 1;
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  const std::size_t stride = static_cast<std::size_t>(n) + 1;
  std::vector<float> a(stride * stride, 0.0f);
  auto at = [&](int x, int y) -> float& {
    return a[static_cast<std::size_t>(x) * stride + static_cast<std::size_t>(y)];
  };
  auto loop_start = Clock::now();
  for (int i = 1; i <= n; ++i) {
    at(i, i) = sire[i] != 0 && dam[i] != 0 ? 1.0f + 0.5f * at(sire[i], dam[i]) : 1.0f;
    for (int j = i + 1; j <= n; ++j) {
      float from_dam = dam[j] != 0 ? at(i, dam[j]) : 0.0f;
      float from_sire = sire[j] != 0 ? at(i, sire[j]) : 0.0f;
      float value = 0.5f * (from_dam + from_sire);
      at(i, j) = value;
      at(j, i) = value;
    }
  }
  auto end = Clock::now();
  double diagonal = 0;
  for (int i = 1; i <= n; ++i) diagonal += at(i, i);
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::printf("loop_ms=%.3f with_allocation_ms=%.3f animals=%d diagonal_sum=%.4f\n", ms(end - loop_start),
              ms(end - start), n, diagonal);
  return 0;
}
