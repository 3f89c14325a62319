#include "common/program_run.h"

#include <cstdio>
#include <iostream>
#include <new>
#include <string>

#include "common/fatal_error.h"
#include "common/keyboard_bytes.h"
#include "common/last_resort.h"
#include "common/output_set.h"
#include "common/platform.h"
#include "common/program_arguments.h"
#include "common/utf8_screen.h"

namespace herd {

int run_program(Console& console, const std::function<void(Console&)>& body) {
  int status = kExitNormal;
  try {
    for (const std::string& said : complete_interrupted_output_sets()) console.notice(said);
    body(console);
  } catch (const FatalError& error) {
    console.notice(error.what());
    status = kExitFatal;
  } catch (const std::bad_alloc&) {
    console.notice(kOutOfMemory);
    status = kExitFatal;
  } catch (const std::exception& error) {
    console.notice(std::string("Error interno del programa: ") + error.what());
    status = kExitFatal;
  }
  try {
    console.line("Program Completed");
    console.wait_for_enter();
    console.flush();
  } catch (const std::bad_alloc&) {
    // Not even the end prompt could be shown: the status says how it ended.
    if (status == kExitNormal) console.notice(kOutOfMemory);
    status = kExitFatal;
  }
  return status;
}

int run_program(int argc, char** argv, const std::function<void(Console&)>& body) {
  install_last_resort();
  try {
    Console& console = standard_console();
    if (answer_arguments(argc, argv, console)) {
      console.flush();
      return kExitNormal;
    }
    return run_program(console, body);
  } catch (const std::bad_alloc&) {
    // Before the console could be set up: the error stream as it stands.
    std::fputs(kOutOfMemory, stderr);
    std::fputc('\n', stderr);
    return kExitFatal;
  }
}

Console& standard_console() {
  // Set up once, however often it is asked for.
  static Console& console = []() -> Console& {
    platform::prepare_process();
    std::ios::sync_with_stdio(false);
    // Replies are taken a line at a time, never more (common/keyboard_bytes.h).
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    std::cin.rdbuf(new KeyboardBytes());
    // The stream buffers set here are never destroyed: the standard streams
    // are flushed after every static object has gone.
    if (platform::terminal_shows_utf8(1)) std::cout.rdbuf(new Utf8Screen(std::cout.rdbuf()));
    if (platform::terminal_shows_utf8(2)) std::cerr.rdbuf(new Utf8Screen(std::cerr.rdbuf()));
    static Console standard(std::cin, std::cout, std::cerr);
    return standard;
  }();
  return console;
}

}  // namespace herd
