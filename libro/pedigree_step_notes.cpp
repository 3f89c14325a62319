/*
 * Works out messages for the console from the text files the programs leave on disk, opening each
 * by a fixed name. No state passes between the functions, so each can be called alone once its
 * step has run. The two that return a bool tell the caller whether anything was shown; a
 * FatalError while reading ends without a message here.
 */
#include "libro/pedigree_step_notes.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "common/code_page_text.h"
#include "common/guide_name.h"
#include "common/fatal_error.h"
#include "common/file_names.h"
#include "common/input_file.h"
#include "pedigree/birth_year_order.h"
#include "pedigree/missing_parents.h"
#include "pedigree/text_pedigree_record.h"

namespace libro {
namespace {

bool exists(std::string_view name) {
  std::error_code error;
  // With the error code, a failed look at the file counts as not there instead of throwing.
  return std::filesystem::is_regular_file(herd::resolve_file_name(name), error);
}

// True when the file holds a byte other than a blank or a line end.
bool holds_anything(std::string_view name) {
  std::ifstream file(herd::resolve_file_name(name), std::ios::binary);
  char byte;
  while (file.get(byte)) {
    // Returns at the first such byte, so a full genea.dat is not read to its end.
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
  // The existence test comes first because holds_anything() is also false for a file that does not
  // open, and a missing genea.dat would be announced as an empty one.
  if (!exists("genea.dat") || holds_anything("genea.dat")) return false;
  console.say(
      ">> genea.txt no tiene ningún animal que se pueda leer y genea.dat ha quedado vacío: no se puede"_cp
      " continuar. Escriba los animales en genea.txt ("_cp +
      std::string(herd::kGuideAsStaffHaveIt) + " dice cómo) y vuelva a elegir la opción 1."_cp);
  return true;
}

bool show_missing_parents(herd::Console& console) {
  std::vector<pedigree::PedigreeNames> listed;
  try {
    herd::InputFile genea("genea.txt");
    // The whole list is gathered before the check, since a parent may stand on a later line than
    // its offspring. All three names go through tattoo_key() so that they compare alike.
    while (auto record = pedigree::read_text_pedigree_record(genea)) {
      listed.push_back({pedigree::tattoo_key(record->tattoo), pedigree::tattoo_key(record->sire),
                        pedigree::tattoo_key(record->dam)});
    }
  } catch (const herd::FatalError&) {
    return false;  // ordena, which read it first, said what is wrong with it
  }
  std::vector<std::string> notices =
      pedigree::missing_parent_notices("genea.txt", listed, pedigree::find_missing_parents(listed));
  for (const std::string& notice : notices) console.say(">> " + notice);
  return !notices.empty();
}

void show_mating_program_notice(herd::Console& console) {
  std::ifstream results(herd::resolve_file_name("genea.res"), std::ios::binary);
  std::string first;
  if (!std::getline(results, first)) return;
  // The stream is binary, so a CR LF line still carries its CR here.
  if (!first.empty() && first.back() == '\r') first.pop_back();
  if (first.rfind("AVISO: genea.dat tiene ", 0) != 0) return;
  // Only the first word changes: "AVISO: genea.dat tiene ..." is shown as ">> Aviso: genea.dat
  // tiene ...".
  console.say(">> Aviso" + first.substr(std::string_view("AVISO").size()));
}

}  // namespace libro
