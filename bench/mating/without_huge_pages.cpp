// Runs a command with transparent huge pages turned off for it, as a system
// set to "never" would, or as Windows gives an ordinary program:
//
//   without_huge_pages COMMAND [ARG ...]
//
// The setting is kept across exec, so the command and its children get only
// ordinary pages.
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: without_huge_pages COMMAND [ARG ...]\n");
    return 2;
  }
  if (prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) {
    std::perror("without_huge_pages: prctl");
    return 1;
  }
  execvp(argv[1], argv + 1);
  std::perror("without_huge_pages: exec");
  return 127;
}
