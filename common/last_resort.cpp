#include "common/last_resort.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "common/platform.h"
#include "common/exit_status.h"

namespace herd {
namespace {

// Nothing here allocates: the message is a literal, written by the C library
// straight to the unbuffered error stream.
[[noreturn]] void end_without_going_on() {
  platform::remove_temporaries_now();
  const char* message = "Error interno del programa: no puede continuar";
  const char* detail = nullptr;
  std::exception_ptr pending = std::current_exception();
  if (pending == nullptr) {
    // No exception at hand: the C++ library could not make one, which only
    // a lack of memory does in these programs.
    message = kOutOfMemory;
  } else {
    try {
      std::rethrow_exception(pending);
    } catch (const std::bad_alloc&) {
      message = kOutOfMemory;
    } catch (const std::exception& error) {
      detail = error.what();
    } catch (...) {
    }
  }
  std::fputs(message, stderr);
  if (detail != nullptr) {
    std::fputs(" (", stderr);
    std::fputs(detail, stderr);
    std::fputc(')', stderr);
  }
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::_Exit(kExitFatal);
}

}  // namespace

void install_last_resort() { std::set_terminate(end_without_going_on); }

namespace {
// In place before the other objects of the program are built, whose
// constructors may run out of memory too.
struct InstalledFirst {
  InstalledFirst() { install_last_resort(); }
};
#if defined(__GNUC__)
__attribute__((init_priority(101)))
#endif
InstalledFirst installed_first;
}  // namespace

}  // namespace herd
