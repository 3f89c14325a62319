/*
 * Works out, from the files on the disk, what to tell the user after the pedigree step. The three
 * notes are independent and keep no state: each one reads its files anew, says its line if there
 * is cause and stays silent when a file cannot be read. The two that return a value let the caller
 * choose its closing message.
 */
#include "libro/pedigree_step_notes.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "common/code_page_text.h"
#include "common/guide_name.h"
#include "common/day_number.h"
#include "common/fatal_error.h"
#include "common/file_names.h"
#include "common/input_file.h"
#include "common/record_limit.h"
#include "pedigree/birth_year_order.h"
#include "pedigree/kept_animals.h"
#include "pedigree/text_pedigree_record.h"

namespace libro {
namespace {

bool exists(std::string_view name) {
  std::error_code error;
  return std::filesystem::is_regular_file(herd::resolve_file_name(name), error);
}

// True when the file holds a byte other than a blank or a line end.
bool holds_anything(std::string_view name) {
  // A file that cannot be opened also gives false, so the caller asks exists() first. Binary mode
  // keeps Windows from ending the reading at a Ctrl-Z byte.
  std::ifstream file(herd::resolve_file_name(name), std::ios::binary);
  char byte;
  while (file.get(byte)) {
    if (byte != ' ' && byte != '\r' && byte != '\n' && byte != '\t') return true;
  }
  return false;
}

}  // namespace

void show_animal_out_of_order(herd::Console& console) {
  try {
    herd::InputFile sorted("geneaord.txt");
    if (auto first = pedigree::first_animal_out_of_order(sorted)) {
      console.say(">> El primer animal fuera de orden: " + pedigree::animal_out_of_order_text(*first) +
                  ". Corrija su fecha en genea.txt y vuelva a elegir la opción 1."_cp);
    }
  } catch (const herd::FatalError&) {
    // recodifica's own message above says what is wrong with the file.
  }
}

bool show_when_no_animal_was_coded(herd::Console& console) {
  if (!exists("genea.dat") || holds_anything("genea.dat")) return false;
  console.say(
      ">> genea.txt no tiene ningún animal que se pueda leer y genea.dat ha quedado vacío: no se puede"_cp
      " continuar. Escriba los animales en genea.txt ("_cp +
      std::string(herd::kGuideAsStaffHaveIt) + " dice cómo) y vuelva a elegir la opción 1."_cp);
  return true;
}

bool show_animals_left_out(herd::Console& console) {
  // Without this file there is no need to read the whole of genea.txt again.
  if (!exists(pedigree::kLeftOutFile)) return false;
  std::vector<pedigree::DatedPedigreeRecord> listed;
  try {
    herd::InputFile genea("genea.txt");
    while (auto record = pedigree::read_text_pedigree_record(genea)) {
      // The day is worked out before the record is moved into the list, while its fields can still
      // be read.
      std::int32_t day =
          herd::day_number(static_cast<std::int32_t>(record->birth_month), static_cast<std::int32_t>(record->birth_day),
                           static_cast<std::int32_t>(record->birth_year));
      listed.push_back({std::move(*record), day});
    }
  } catch (const herd::FatalError&) {
    return false;  // ordena, which read it first, said what is wrong with it
  }
  const auto room = static_cast<std::size_t>(herd::kMaxRecords);
  if (listed.size() <= room) return false;
  // The choice is made again from the same list only to get its counts; no file is written here.
  pedigree::KeptAnimals kept = pedigree::choose_kept_animals(listed, room);
  console.say(">> " + pedigree::kept_animals_notice(kept, room));
  // Animals that are not active may be left out too: the notice is then given, but the result is
  // false.
  return kept.active_cut_short > 0 || kept.active_left_out > 0;
}

}  // namespace libro
