/*
 * Shows the menu, reads a choice and runs its programs one after another as child processes,
 * reporting how each ended and what it wrote. Before the first program starts, the step must pass
 * three checks: its first input is not blank, its outputs are not in use, and the earlier reports
 * have been copied. A failed check, or a program that does not end normally, drops the rest of the
 * step and returns to the menu. One Historico lives as long as the menu loop, which keeps the
 * session's copies together.
 */
#include "libro/libro.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/blanks.h"
#include "common/child_process.h"
#include "common/code_page_text.h"
#include "common/exit_status.h"
#include "common/file_names.h"
#include "common/free_line.h"
#include "common/output_set.h"
#include "common/platform.h"
#include "common/version.h"
#include "libro/empty_inputs.h"
#include "libro/historico.h"
#include "libro/pedigree_problems.h"
#include "libro/pedigree_step_notes.h"
#include "libro/suite_programs.h"
#include "libro/written_files.h"

namespace libro {
namespace fs = std::filesystem;

namespace {

// The menu's choices are numbered from 1; the number after the last one leaves.
const int kLeave = static_cast<int>(menu_choices().size()) + 1;

// Problems of the pedigree shown on the screen; the rest are counted.
constexpr std::size_t kProblemsShown = 20;

constexpr std::string_view kSeparator = "::::::::::::::::::::::::::::::::::::::::::::::::::::";

// A line of the banner: the text centred between two asterisks, 36 characters.
std::string framed(std::string_view text) {
  constexpr std::size_t kInside = 34;
  // The text may have at most 34 bytes, as the subtraction is unsigned. When the blanks are odd
  // the extra one goes to the right: 27 bytes leave 7, 3 before and 4 after, and with the
  // asterisks the line is 36 wide.
  std::size_t left = (kInside - text.size()) / 2;
  std::string line(1, '*');
  line.append(left, ' ').append(text).append(kInside - text.size() - left, ' ').push_back('*');
  return line;
}

herd::Lines banner() {
  const std::string stars(36, '*');
  return {stars,
          framed("CONTROL GENEALÓGICO CERDALINA"_cp),
          framed(""),
          framed("MENÚ DEL LIBRO GENEALÓGICO"_cp),
          framed("---------------------------"),
          framed("(Máximo 5.000 animales)"_cp),
          framed(std::string("versión "_cp) + herd::kSuiteVersion),
          stars};
}

void warn_when_no_data_here(herd::Console& console) {
  for (std::string_view data : {"genea.txt", "genea.dat", "partos.txt"}) {
    std::error_code error;
    // One of the three files is enough to stay silent. The notice is only advice: the menu opens
    // either way.
    if (fs::exists(herd::resolve_file_name(data), error)) return;
  }
  std::error_code error;
  console.notice("Aviso: en la carpeta " + herd::shown_path(fs::current_path(error)) +
                 " no hay genea.txt, genea.dat ni partos.txt. libro trabaja con los ficheros de la carpeta"
                 " en la que se arranca.");
}

void show_menu(herd::Console& console) {
  console.say(" OPCIONES:");
  console.say(" ");
  for (std::size_t i = 0; i < menu_choices().size(); ++i) {
    // Numbers are the index plus 1; run_menu takes the 1 off again to find the choice.
    console.say("      " + std::to_string(i + 1) + " - " + std::string(menu_choices()[i].text));
  }
  console.say(" ");
  console.say("      " + std::to_string(kLeave) + " - SALIR");
  console.say(" ");
  console.say(kSeparator);
  console.say(" ");
  console.say("  OPCIÓN ?? "_cp);
}

// The number typed, or nothing for a reply that is not a whole number.
std::optional<int> chosen_number(std::string_view reply) {
  const std::string_view typed = herd::trimmed_view(reply);
  // At most three characters, so the number cannot pass 999 or overflow. "007" gives 7, while
  // "-1", "+2" and "1a" are refused by the digit test.
  if (typed.empty() || typed.size() > 3) return std::nullopt;
  int number = 0;
  for (char digit : typed) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  return number;
}

// The longest reply read at the menu: any longer one is refused as a wrong
// choice, and the keyboard's memory stays bounded.
constexpr std::size_t kLongestReply = 40;

// The next choice (-1 for a reply that is no number); nothing at the end of
// the keyboard input. Empty lines are passed over.
std::optional<int> read_choice(herd::Console& console) {
  std::string reply;
  while (true) {
    switch (console.read_short_line(reply, kLongestReply)) {
      case herd::Console::Reply::end:
        // The end of the input must stay distinct from a bad reply: run_menu leaves on the first
        // and asks again on the second. Otherwise input that has run out would keep the menu
        // asking for ever.
        return std::nullopt;
      case herd::Console::Reply::too_long:
        return -1;
      case herd::Console::Reply::line:
        // This continues the while loop, not the switch: a blank line reads the next one without
        // showing the menu again.
        if (reply.find_first_not_of(" \t") == std::string::npos) continue;
        // chosen_number never gives a negative value, so -1 cannot clash with a number typed.
        return chosen_number(reply).value_or(-1);
    }
  }
}

// The outputs of all the programs in one list, in running order; a file named by two of them
// appears twice.
std::vector<std::string_view> outputs_of(std::span<const std::string_view> programs) {
  std::vector<std::string_view> outputs;
  for (std::string_view program : programs) {
    std::span<const std::string_view> own = suite_program(program).outputs;
    outputs.insert(outputs.end(), own.begin(), own.end());
  }
  return outputs;
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// False, after saying so, when an output that one of the programs writes in
// place is held by another session: neither it nor its copy is touched.
bool outputs_free(herd::Console& console, std::span<const std::string_view> programs) {
  // All the programs are looked at before any of them runs, so a file held by another session
  // stops the whole step at its start rather than halfway.
  for (std::string_view program : programs) {
    const SuiteProgram facts = suite_program(program);
    if (!facts.outputs_in_place) continue;
    for (std::string_view output : facts.outputs) {
      const std::string name = herd::resolve_file_name(output);
      if (!herd::platform::held_by_another_process(name)) continue;
      console.say(">> " + name + " está en uso por otra sesión (otro "_cp + std::string(program) +
                  " en esta carpeta, o un programa que lo tiene abierto): no se ejecuta " + std::string(program) +
                  ". Termine la otra sesión o trabaje en otra carpeta."_cp);
      return false;
    }
  }
  return true;
}

// Copies the reports the programs are about to replace; false when a copy
// could not be made (the programs are then not run).
bool keep_earlier_reports(herd::Console& console, Historico& historico, std::span<const std::string_view> programs) {
  // One call for the whole step: its programs share one step number, and a file is saved as it was
  // before the first of them ran.
  KeptCopies kept = historico.keep(outputs_of(programs));
  if (!kept.failure.empty()) {
    console.say(">> No se ha podido guardar la copia de los ficheros anteriores: " + kept.failure + ". No se ejecuta " +
                std::string(programs.front()) + ".");
    return false;
  }
  // When there was nothing to copy, nothing is said and the step goes on.
  if (!kept.files.empty()) {
    console.say(">> Copia de los ficheros anteriores en " + herd::shown_path(kept.folder) + ": " + joined(kept.files));
  }
  return true;
}

std::string what_was_written(const std::vector<std::string>& written) {
  return written.empty() ? "no ha escrito ningún fichero"_cp : "ha escrito " + files_with_line_counts(written);
}

// Runs one program and says in a line how it ended and what it wrote. True
// when it ended normally.
bool run_program_of_suite(herd::Console& console, const fs::path& programs_folder, std::string_view name) {
  const std::string program(name);
  const fs::path file = programs_folder / herd::executable_name(name);
  console.say(">> Se ejecuta " + program);
  // Without this the line could still be waiting in the buffer and appear after the child's own
  // messages.
  console.flush();
  // Must be built before the child starts: written_since, asked after the child has finished,
  // needs the earlier state to compare with.
  OutputsBefore before(suite_program(name).outputs);
  herd::ChildOutcome outcome = herd::run_child_program(file);
  std::string written = what_was_written(before.written_since());
  switch (outcome.kind) {
    // In this case and the next no program ran, so the messages leave out what was written.
    case herd::ChildOutcome::Kind::missing:
      console.say(">> No se encuentra el programa " + program + " junto a libro (" + herd::shown_path(file) +
                  "): no se ha ejecutado.");
      return false;
    case herd::ChildOutcome::Kind::not_started:
      console.say(">> No se puede ejecutar " + herd::shown_path(file) + ": " + outcome.reason + ".");
      return false;
    case herd::ChildOutcome::Kind::interrupted:
      console.say(">> " + program + " se ha interrumpido antes de terminar; " + written + ".");
      return false;
    case herd::ChildOutcome::Kind::ended:
      // Only a program that ended by itself has a status worth reading, so the tests below are for
      // this case alone.
      break;
  }
  if (outcome.status == herd::kExitNormal) {
    console.say(">> " + program + " ha terminado bien; " + written + ".");
    return true;
  }
  // Both branches return false; they differ only in the wording, as a fatal error has already
  // printed its own message above.
  if (outcome.status == herd::kExitFatal) {
    console.say(">> " + program + " ha terminado con un error grave (vea el mensaje de arriba); " + written + ".");
  } else {
    console.say(">> " + program + " ha terminado de forma anormal (estado " + std::to_string(outcome.status) + "); " +
                written + ".");
  }
  return false;
}

void show_pedigree_problems(herd::Console& console) {
  PedigreeProblems found = read_pedigree_problems_file("infogen.res", kProblemsShown);
  // Tested before the count: without a check, a count of 0 would not mean a sound pedigree.
  if (!found.checked) {
    console.say(
        ">> recodifica no ha revisado la genealogía (vea los mensajes de arriba). Corrija genea.txt"_cp
        " antes de continuar.");
    return;
  }
  // Called whatever the count, so that the missing parents are listed above the problems too. With
  // a count of 0 its answer also decides the closing line: the user is not told to go on while
  // parents are missing.
  bool missing_parents = show_missing_parents(console);
  if (found.count == 0) {
    // When this gives true the function ends here, without the line that tells the user to
    // continue.
    if (show_when_no_animal_was_coded(console)) return;
    if (missing_parents) {
      console.say(
          ">> infogen.res no señala ningún problema, pero hay padres o madres que no son ningún animal de"_cp
          " genea.txt (vea arriba): se toman como desconocidos. Corrija sus tatuajes en genea.txt y vuelva a"_cp
          " elegir la opción 1."_cp);
      return;
    }
    console.say(">> infogen.res no señala ningún problema: puede continuar con los apareamientos."_cp);
    return;
  }
  console.say("---------- Problemas de la genealogía (infogen.res) ----------"_cp);
  for (const std::vector<std::string>& problem : found.problems) {
    for (const std::string& line : problem) console.line(line);
  }
  // With 25 problems counted and 20 listed, this says that 5 more are in infogen.res.
  if (found.count > found.problems.size()) {
    console.say("... y " + std::to_string(found.count - found.problems.size()) +
                " problemas más: véalos en infogen.res."_cp);
  }
  std::size_t count = found.count;
  console.say(">> infogen.res señala "_cp + std::to_string(count) + (count == 1 ? " problema" : " problemas") +
              ". Corríjalos en genea.txt antes de continuar y vuelva a elegir la opción 1."_cp);
}

// A program cut short may have left its outputs half replaced: the set is
// completed at once, and said.
void complete_half_replaced_outputs(herd::Console& console) {
  for (const std::string& said : herd::complete_interrupted_output_sets()) console.say(">> " + said);
}

void run_choice(herd::Console& console, const fs::path& programs_folder, Historico& historico,
                const MenuChoice& choice) {
  // The order matters: the copying comes last because it makes files and uses up a step number, so
  // a step refused by either earlier check leaves no trace in historico.
  if (refuse_empty_first_input(console, choice.programs)) return;
  if (!outputs_free(console, choice.programs)) return;
  if (!keep_earlier_reports(console, historico, choice.programs)) return;
  for (std::string_view program : choice.programs) {
    if (!run_program_of_suite(console, programs_folder, program)) {
      // Comes before the return to the menu, so the next choice does not start from a half
      // replaced set.
      complete_half_replaced_outputs(console);
      // Asked of the program that failed, wherever it stands in the step.
      if (program == "recodifica") show_animal_out_of_order(console);
      return;
    }
  }
  // Reached only when every program ended normally. The notice depends on the last program, so a
  // choice must name at least one for back() to be valid.
  if (choice.programs.back() == "recodifica") show_pedigree_problems(console);
  if (choice.programs.back() == "apareamientos") show_mating_program_notice(console);
}

}  // namespace

void run_menu(herd::Console& console, const fs::path& programs_folder) {
  console.say(banner());
  warn_when_no_data_here(console);
  // Done before this session has a folder of its own and before any program is started.
  tidy_after_killed_sessions();
  Historico historico;  // one folder for the whole session
  while (true) {
    console.say(" ");
    show_menu(console);
    std::optional<int> choice = read_choice(console);
    // The end of the input leaves just as the last number does. With kLeave gone here, a number
    // that passes the next test is between 1 and kLeave - 1: were kLeave 10, then 9 would take
    // index 8, while 0, 11 and -1 are refused.
    if (!choice || *choice == kLeave) return;
    console.say(" ");
    if (*choice < 1 || *choice > kLeave) {
      console.say(">> Opción no válida: escriba un número del 1 al "_cp + std::to_string(kLeave) + ".");
      continue;
    }
    run_choice(console, programs_folder, historico, menu_choices()[*choice - 1]);
  }
}

// The programs are looked for beside libro itself, whereas the data files are those of the working
// folder, so the two may differ.
void run(herd::Console& console) { run_menu(console, herd::own_program_folder()); }

}  // namespace libro
