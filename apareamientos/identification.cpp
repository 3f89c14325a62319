/*
 * Turns what the user types into a row of the animal table. ask_mode stores the kind of identifier
 * in the session, ask_animal reads and checks one reply, and a lookup in the session's index gives
 * the number of matches and the last matching row. The three public functions wrap these steps in
 * different loops. The mode in the session is shared state that the helpers read, so it has to be
 * asked before an animal is.
 */
#include "apareamientos/identification.h"

#include <span>
#include <string_view>

#include "common/blanks.h"
#include "common/record_format.h"
#include "common/record_reader.h"
#include "common/record_writer.h"

namespace apareamientos {

namespace {

inline constexpr herd::RecordFormat kCrotalReply{"(A6)"};
inline constexpr herd::RecordFormat kTattooReply{"(A11)"};
inline constexpr herd::RecordFormat kTypedTattooLine{"(A11)"};

constexpr std::string_view kAmbiguousCrotal = "Crotales repetidos. Hacer consulta por tatuaje";

enum class Reply { end_run, wrong_length, typed };

bool by_tattoo(const Session& session) { return session.identification_mode == 1; }

void ask_mode(Session& session) {
  do {
    session.show(free_text(" "));
    session.show(free_text("Identificar animales por crotal (0) o tatuaje(1) ?"));
    session.read_number(session.identification_mode);
  } while (session.identification_mode != 0 && session.identification_mode != 1);
}

// True for "0" followed by blanks only; "000000" is taken as an identifier. The field must not be
// empty, since its first character is read unchecked.
bool is_lone_zero(std::string_view field) {
  return field[0] == '0' && field.find_first_not_of(' ', 1) == std::string_view::npos;
}

// Shows the prompt and reads the identifier into `field` (6 or 11 characters,
// blank-padded, as the mode asks).
Reply ask_animal(Session& session, std::string_view prompt, std::string& field) {
  session.show(free_text(prompt));
  std::string typed = session.read_reply();
  bool tattoo = by_tattoo(session);
  int width = tattoo ? kinship::kTattooLength : kinship::kCrotalLength;
  herd::RecordReader reply(tattoo ? kTattooReply : kCrotalReply, typed, "teclado", 0);
  field = reply.text(width);
  // Tested before the length, because a lone 0 is shorter than either identifier and would
  // otherwise be refused as too short.
  if (is_lone_zero(field)) return Reply::end_run;
  // The padding does not count, so a crotal of five characters, padded to six, is refused.
  if (herd::without_trailing_blanks(field).size() != static_cast<std::size_t>(width)) {
    session.show(free_text(tattoo ? "Ha de tener 11 caracteres!! Prueba de nuevo."
                                  : "Crotal debe tener 6 caracteres!! Prueba de nuevo."));
    return Reply::wrong_length;
  }
  return Reply::typed;
}

struct Matches {
  int count = 0;
  int last = 0;  // row of the last match, 0 = none
};

// Several matches are reduced to the last row of the index's list; callers that must not accept a
// shared identifier have to check count themselves.
Matches matches_of(std::span<const int> rows) {
  return {static_cast<int>(rows.size()), rows.empty() ? 0 : rows.back()};
}

Matches crotal_lookup(const Session& session, std::string_view crotal) {
  return matches_of(session.index.rows_with_crotal(crotal));
}

Matches tattoo_lookup(const Session& session, std::string_view tattoo) {
  return matches_of(session.index.rows_with_tattoo(tattoo));
}

Matches lookup(const Session& session, std::string_view field) {
  return by_tattoo(session) ? tattoo_lookup(session, field) : crotal_lookup(session, field);
}

void show_unknown(Session& session, std::string_view field, std::string_view message) {
  session.show(free_text(field));
  session.show(free_text(message));
}

}  // namespace

std::optional<Identified> identify_for_relationships(Session& session) {
  while (true) {
    ask_mode(session);
    std::string field;
    Reply reply = ask_animal(session, "Animal ? (0=salir)", field);
    if (reply == Reply::end_run) return std::nullopt;
    if (reply == Reply::wrong_length) continue;

    Matches found;
    if (by_tattoo(session)) {
      session.write(free_text("Animal ="));
      // Written before the result is known, so a tattoo that matches no animal still leaves its
      // line in genea.res.
      session.write(herd::RecordWriter(kTypedTattooLine).text(field).line());
      found = tattoo_lookup(session, field);
    } else {
      found = crotal_lookup(session, field);
      // Runs before the test for several matches, so an ambiguous crotal leaves the tattoo of each
      // of its bearers in genea.res, the identifier the message then asks for.
      for (int i : session.index.rows_with_crotal(field)) {
        session.write(free_text("Crotal        Tatuaje"));
        session.write(herd::FreeLine().text(field).text("    ").text(session.table[i].tattoo));
      }
      // Only crotals are refused for having several bearers; a shared tattoo goes on with its last
      // row.
      if (found.count > 1) {
        session.show(free_text(kAmbiguousCrotal));
        session.write(free_text(kAmbiguousCrotal));
        continue;
      }
    }
    if (found.count == 0) {
      show_unknown(session, field, "Animal inexistente!! Prueba de nuevo.");
      continue;
    }
    if (by_tattoo(session)) session.write(free_text("Ani    fxy"));
    return Identified{found.last, field, by_tattoo(session)};
  }
}

std::optional<IdentifiedPair> identify_pair(Session& session) {
  while (true) {
    ask_mode(session);
    std::string first;
    while (true) {
      Reply reply = ask_animal(session, "Animal 1 ? (0=salir)", first);
      if (reply == Reply::end_run) return std::nullopt;
      if (reply == Reply::wrong_length) continue;
      // Only the existence of the first animal is settled here; whether its crotal is shared is
      // judged once both are known.
      if (lookup(session, first).count > 0) break;
      show_unknown(session, first, "Animal 1 inexistente!! Prueba de nuevo.");
    }

    std::string second;
    Matches first_found, second_found;
    while (true) {
      session.show(free_text(" "));
      Reply reply = ask_animal(session, "Animal 2 ? (0=salir)", second);
      if (reply == Reply::end_run) return std::nullopt;
      if (reply == Reply::wrong_length) continue;
      // The mode cannot have changed since the first animal was accepted, as only the outer loop
      // asks for it, so this lookup finds at least one match again.
      first_found = lookup(session, first);
      second_found = lookup(session, second);
      if (second_found.count > 0) break;
      show_unknown(session, second, "Animal 2 inexistente!! Prueba de nuevo.");
    }

    // Both counts are at least 1 here, so a sum above 2 means that one of the crotals has several
    // bearers, as in 1 + 2 = 3. The same unshared crotal typed twice gives 2 and passes.
    if (!by_tattoo(session) && first_found.count + second_found.count > 2) {
      session.show(free_text(kAmbiguousCrotal));
      continue;
    }
    bool tattoo = by_tattoo(session);
    return IdentifiedPair{Identified{first_found.last, first, tattoo}, Identified{second_found.last, second, tattoo}};
  }
}

// The inner loop repeats only the animal prompt, keeping the chosen mode after a wrong length or
// an unknown animal.
std::optional<Identified> identify_for_chart(Session& session) {
  while (true) {
    ask_mode(session);
    while (true) {
      std::string field;
      Reply reply = ask_animal(session, "Animal ? (0=salir)", field);
      if (reply == Reply::end_run) return std::nullopt;
      if (reply == Reply::wrong_length) continue;
      Matches found = lookup(session, field);
      if (found.count == 0) {
        show_unknown(session, field, "Animal inexistente!! Prueba de nuevo.");
        continue;
      }
      if (!by_tattoo(session) && found.count > 1) {
        session.show(free_text(kAmbiguousCrotal));
        break;  // back to the mode question
      }
      return Identified{found.last, field, by_tattoo(session)};
    }
  }
}

}  // namespace apareamientos
