#include "program_run.h"

#include <iostream>
#include <new>
#include <string>

#include "fatal_error.h"
#include "platform.h"

namespace herd {

int run_program(Console& console, const std::function<void(Console&)>& body) {
  int status = kExitNormal;
  try {
    body(console);
  } catch (const FatalError& error) {
    console.notice(error.what());
    status = kExitFatal;
  } catch (const std::bad_alloc&) {
    console.notice("Error: no hay memoria suficiente para continuar");
    status = kExitFatal;
  } catch (const std::exception& error) {
    console.notice(std::string("Error interno del programa: ") + error.what());
    status = kExitFatal;
  }
  console.line("Program Completed");
  console.wait_for_enter();
  console.flush();
  return status;
}

Console& standard_console() {
  platform::prepare_console();
  std::ios::sync_with_stdio(false);
  static Console console(std::cin, std::cout, std::cerr);
  return console;
}

}  // namespace herd
