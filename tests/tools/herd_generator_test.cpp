// The generated herd: the same seed gives the same files, the files keep the
// breeder's layouts, and they go through the programs of the chain without a
// field error and, unless faults are asked for, without a problem reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/fatal_error.h"
#include "farrowings/farrowing_extras.h"
#include "tools/herd_generator/command_line.h"
#include "tools/herd_generator/generate.h"
#include "tools/herd_generator/herd_files.h"
#include "ordena/ordena.h"
#include "prolificidad/prolificidad.h"
#include "recodifica/recodifica.h"
#include "tests/support/scratch_folder.h"

namespace herd_generator {
namespace {

namespace fs = std::filesystem;

// Strict splitter: a line counts only when CR LF closes it, so the vector's size is the number of
// records and the final CR LF adds no empty entry. "a\r\nb\r\n" gives "a" and "b"; empty text
// gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    // Without this stop npos + 2 would wrap round to 1, and the scan would start over from the
    // second character without end. The unclosed tail is left out of the result.
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Binary mode keeps CR LF as written, which lines_of depends on. A file that cannot be opened
// reads as empty text, so callers see it as zero lines.
std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Lenient counterpart of lines_of for text ended by a bare LF: a last line without its LF still
// counts, and a CR would stay at the end of its line.
std::vector<std::string> lines_of_lf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every option not named here keeps its default, so a test changes just the fields it is about.
HerdOptions sized(int animals, std::uint64_t seed) {
  HerdOptions options;
  options.animals = animals;
  options.seed = seed;
  return options;
}

// Compares whole file texts, not the herds, so the writers are covered too. The seeds 42 and 43
// are neighbours on purpose of the check: one step must already change both files.
TEST(HerdGenerator, SameSeedGivesTheSameFilesAndAnotherSeedOtherFiles) {
  GeneratedHerd first = generate_herd(sized(800, 42));
  GeneratedHerd again = generate_herd(sized(800, 42));
  GeneratedHerd other = generate_herd(sized(800, 43));
  EXPECT_EQ(genea_txt(first.herd), genea_txt(again.herd));
  EXPECT_EQ(partos_txt(first.herd), partos_txt(again.herd));
  EXPECT_NE(genea_txt(first.herd), genea_txt(other.herd));
  EXPECT_NE(partos_txt(first.herd), partos_txt(other.herd));
}

// genea.txt: 69 columns, tattoo ending in its 6-digit ear tag, parents known
// or "0" and ten blanks, dd/mm/yyyy, status 1 or 0, sex M, F or blank.
void expect_pedigree_layout(const std::string& line) {
  // The offsets below need the full width. A failed ASSERT leaves only this function, so the
  // caller goes on with the next line.
  ASSERT_EQ(line.size(), 69u) << line;
  std::string tattoo = line.substr(0, 11);
  EXPECT_EQ(tattoo.find(' '), std::string::npos) << line;
  // Offsets 5 to 10 of the tattoo are the ear tag; the five characters before it may be anything
  // but blanks.
  EXPECT_EQ(tattoo.substr(5).find_first_not_of("0123456789"), std::string::npos) << line;
  for (std::size_t column : {11u, 26u, 41u}) EXPECT_EQ(line.substr(column, 4), "    ") << line;
  // The parents stand at offsets 15 and 30, each 11 wide. A known parent must fill the field
  // without a blank; an unknown one is "0" padded to the same width.
  for (std::size_t column : {15u, 30u}) {
    std::string parent = line.substr(column, 11);
    EXPECT_TRUE(parent == "0          " || parent.find(' ') == std::string::npos) << line;
  }
  EXPECT_EQ(line[47], '/');
  EXPECT_EQ(line[50], '/');
  int day = std::stoi(line.substr(45, 2)), month = std::stoi(line.substr(48, 2));
  EXPECT_TRUE(day >= 1 && day <= 31 && month >= 1 && month <= 12) << line;
  EXPECT_EQ(line.substr(55, 2), "  ");
  EXPECT_TRUE(line[57] == '1' || line[57] == '0') << line;
  EXPECT_EQ(line.substr(58, 10), std::string(10, ' '));
  EXPECT_TRUE(line[68] == 'M' || line[68] == 'F' || line[68] == ' ') << line;
}

// partos.txt: 83 columns; 2 to 6 farrowings a sow, 6 to 13 weaned, written
// with the decimal point.
void expect_farrowing_layout(const std::vector<std::string>& lines) {
  std::map<std::string, int> per_sow;
  for (const std::string& line : lines) {
    ASSERT_EQ(line.size(), 83u) << line;
    std::string weaned = line.substr(60, 5);
    // Five characters with ".00" from the third on leave two places for the whole piglets, as in
    // "10.00"; stod skips a leading blank.
    EXPECT_EQ(weaned.substr(2), ".00") << line;
    double value = std::stod(weaned);
    EXPECT_TRUE(value >= 6 && value <= 13) << line;
    // The tattoo starts at offset 15 and its ear tag five further on, so offsets 20 to 25 must
    // repeat the line's first six characters.
    EXPECT_EQ(line.substr(15, 15).substr(5, 6), line.substr(0, 6)) << "the ear tag ends the tattoo: " << line;
    EXPECT_TRUE(line[82] == '0' || line[82] == '1' || line[82] == '2') << line;
    ++per_sow[line.substr(0, 15)];
  }
  // Can be judged only once all lines are counted. The lower bound also holds for the sow cut
  // short to reach the wanted number, because record_farrowings passes over a sow that would keep
  // fewer than two.
  for (const auto& [sow, farrowings] : per_sow) EXPECT_TRUE(farrowings >= 2 && farrowings <= 6) << sow;
}

TEST(HerdGenerator, FilesKeepTheBreedersLayoutsAtEverySize) {
  for (int animals : {10, 300, 3000, 5000}) {
    // Adds the herd's size to failures reported inside the layout helpers, which do not know it.
    SCOPED_TRACE(animals);
    GeneratedHerd generated = generate_herd(sized(animals, 7));
    std::vector<std::string> pedigree = lines_of(genea_txt(generated.herd));
    EXPECT_EQ(pedigree.size(), static_cast<std::size_t>(animals));
    for (const std::string& line : pedigree) expect_pedigree_layout(line);
    std::vector<std::string> farrowings = lines_of(partos_txt(generated.herd));
    EXPECT_LE(farrowings.size(), 5000u);
    // The default asks for 7 records for every 10 animals, 2100 for 3000. Half the animals, here
    // 1500, leaves room for herds with too few sows to supply them all.
    EXPECT_GE(farrowings.size(), static_cast<std::size_t>(animals) / 2);
    expect_farrowing_layout(farrowings);
  }
}

// The herds past the record limit: up to 1,000,000 animals on the command
// line, and a large herd keeps one animal to a tattoo (a farm's numbers then
// reach the next farm's).
TEST(HerdGenerator, LargeHerdsHaveOneAnimalToATattoo) {
  // The limit itself is accepted and one more is refused, which pins the upper bound as inclusive.
  EXPECT_EQ(parse_command_line({"--animals", "1000000"}).options.animals, 1000000);
  EXPECT_THROW(parse_command_line({"--animals", "1000001"}), std::invalid_argument);
  EXPECT_EQ(parse_command_line({"--farrowings", "1000000"}).options.farrowings, 1000000);

  GeneratedHerd generated = generate_herd(sized(400000, 5));
  std::set<std::string> tattoos;
  for (const Animal& animal : generated.herd.animals) tattoos.insert(animal.tattoo);
  // The set keeps a repeated tattoo once, so equal sizes mean that no two animals share one.
  EXPECT_EQ(tattoos.size(), generated.herd.animals.size());
}

// Column 58 of genea.txt is the status; the rest of every line stays as it is.
TEST(HerdGenerator, ActivePercentChangesTheStatusColumnOnly) {
  // The reference herd has the same seed and size but its own status, so each line can be compared
  // with the same line of the runs below.
  const std::vector<std::string> own = lines_of(genea_txt(generate_herd(sized(2000, 5)).herd));
  struct Row {
    // 0 and 100 percent must be exact. For 33 percent of 2000 animals about 660 are expected, and
    // the draw is allowed 100 either way.
    int percent, fewest, most;
  } rows[] = {{0, 0, 0}, {33, 560, 760}, {100, 2000, 2000}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.percent);
    HerdOptions options = sized(2000, 5);
    options.active_percent = row.percent;
    std::vector<std::string> pedigree = lines_of(genea_txt(generate_herd(options).herd));
    ASSERT_EQ(pedigree.size(), own.size());
    int active = 0;
    for (std::size_t i = 0; i < pedigree.size(); ++i) {
      active += pedigree[i][57] == '1';
      std::string a = pedigree[i], b = own[i];
      // Masking the status in both copies lets one comparison cover the other 68 columns. It also
      // shows that drawing the status leaves the rest of the herd's random choices as they were.
      a[57] = b[57] = '?';
      EXPECT_EQ(a, b) << "line " << i + 1;
    }
    EXPECT_GE(active, row.fewest);
    EXPECT_LE(active, row.most);
  }
}

// The optional partos fields come after the same 83 columns: the farrowing
// date of columns 46-60, the sow's farm and her litters numbered from 1.
TEST(HerdGenerator, FarrowingFieldsFollowTheSameRecords) {
  const GeneratedHerd generated = generate_herd(sized(2000, 5));
  const std::vector<std::string> plain = lines_of(partos_txt(generated.herd));
  // Both texts come from one herd, so a difference can come only from the flag.
  const std::vector<std::string> fields = lines_of(partos_txt(generated.herd, true));
  ASSERT_EQ(plain.size(), fields.size());
  std::map<std::string, int> litters;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    ASSERT_EQ(fields[i].substr(0, 83), plain[i]) << "line " << i + 1;
    const farrowings::FarrowingExtras extras = farrowings::read_extras(fields[i].substr(83));
    // Must stay fatal: the date is dereferenced just below, and an empty optional may not be.
    ASSERT_TRUE(extras.date.has_value()) << fields[i];
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", extras.date->day, extras.date->month, extras.date->year);
    EXPECT_EQ(fields[i].substr(45, 10), date);
    EXPECT_EQ(extras.herd.substr(0, 6), "GRANJA");
    // A sow's counter starts at 0 and is raised before the comparison, so her first line must say
    // 1. This needs her lines to stand in the order of her litters.
    EXPECT_EQ(extras.parity, ++litters[fields[i].substr(0, 15)]) << fields[i];
  }
  // The true values: one line per animal, in piglets.
  const std::vector<std::string> values = lines_of_lf(true_values_txt(generated.herd));
  EXPECT_EQ(values.size(), generated.herd.animals.size());
}

TEST(HerdGenerator, DefaultHerdLooksLikeAClosedBreed) {
  GeneratedHerd generated = generate_herd(HerdOptions{});
  std::set<int> years;
  std::map<std::string, std::set<std::string>> tattoos_of_ear_tag;
  int founders = 0, active_sows = 0, active_boars = 0;
  for (const std::string& line : lines_of(genea_txt(generated.herd))) {
    years.insert(std::stoi(line.substr(51, 4)));
    // Groups the distinct tattoos under their six-digit ear tag. A tag with two or more is shared
    // by different animals, which is counted further down.
    tattoos_of_ear_tag[line.substr(5, 6)].insert(line.substr(0, 11));
    founders += line.substr(15, 11) == "0          " && line.substr(30, 11) == "0          ";
  }
  for (const Animal& animal : generated.herd.animals) {
    active_sows += animal.active && animal.breeding && animal.sex == 'F';
    active_boars += animal.active && animal.breeding && animal.sex == 'M';
  }
  // One year of founders and 14 yearly cohorts make 15 birth years; the bounds leave a little
  // room.
  EXPECT_GE(years.size(), 13u);
  EXPECT_LE(years.size(), 16u);
  // plan_for gives 3000 animals 100 founder sows and 20 founder boars, so about 120 lines without
  // either parent are expected.
  EXPECT_GE(founders, 50);
  EXPECT_GE(active_sows, 200);
  EXPECT_GE(active_boars, 20);
  EXPECT_LE(active_boars, 80);
  int shared = 0;
  for (const auto& [ear_tag, tattoos] : tattoos_of_ear_tag) shared += tattoos.size() > 1;
  EXPECT_GE(shared, 3);
  // The generator's own count must agree with what a reader of the file finds.
  EXPECT_EQ(shared, generated.shared_ear_tags);
  EXPECT_EQ(generated.herd.farrowings.size(), 2100u);
}

// Runs the chain in a scratch folder of its own.
class ChainOnGeneratedHerd : public testing::Test {
 protected:
  // Built anew for each test, so the plain file names below cannot pick up a report left by
  // another one.
  herd::testing::ScratchFolder folder_;

  void write(const GeneratedHerd& generated) {
    write_file("genea.txt", genea_txt(generated.herd));
    write_file("partos.txt", partos_txt(generated.herd));
  }

  // The program's run; a field error or any other fatal error fails the test.
  template <typename Run>
  std::string run(Run program) {
    // An empty keyboard: a program that asks for input meets the end of it at once instead of
    // waiting.
    std::istringstream keyboard;
    std::ostringstream screen, errors;
    herd::Console console(keyboard, screen, errors);
    try {
      program(console);
    } catch (const herd::FatalError& error) {
      // A non-fatal failure, so the screen text gathered so far is still returned. Other
      // exceptions pass through to the test framework.
      ADD_FAILURE() << "fatal error: " << error.what();
    }
    EXPECT_EQ(errors.str(), "");
    return screen.str();
  }
};

TEST_F(ChainOnGeneratedHerd, SampleSizedHerdPassesWithoutAProblem) {
  GeneratedHerd generated = generate_herd(sized(3000, 2025));
  write(generated);
  run(ordena::run);
  std::string screen = run(recodifica::run);
  EXPECT_EQ(screen.find("ERROR"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("AVISO"), std::string::npos) << screen;
  std::vector<std::string> report = lines_of(read_file("infogen.res"));
  // Guards the fixed positions 4 and 16 read next.
  ASSERT_EQ(report.size(), 18u);
  EXPECT_EQ(report[4], " No. ANIMALES LEIDOS 3000");
  EXPECT_EQ(report[16], " No. animales nacidos antes que padre o madre  0");
  EXPECT_EQ(lines_of(read_file("genea.dat")).size(), 3000u);
  run(prolificidad::run);
  EXPECT_GT(lines_of(read_file("infopar.res")).size(), 300u);
}

TEST_F(ChainOnGeneratedHerd, BenchmarkSizedHerdFillsBothLimits) {
  HerdOptions options = sized(5000, 9);
  // Asked for outright, since the default for 5000 animals would be 3500. record_farrowings can
  // hit the number exactly: with 5 left and a sow of 4 it takes 3, leaving 2 for the next.
  options.farrowings = 5000;
  GeneratedHerd generated = generate_herd(options);
  EXPECT_EQ(generated.herd.farrowings.size(), 5000u);
  write(generated);
  run(ordena::run);
  std::string screen = run(recodifica::run);
  EXPECT_NE(screen.find(" No. animales nacidos antes que padre o madre  0"), std::string::npos);
  EXPECT_EQ(screen.find("ERROR"), std::string::npos);
  run(prolificidad::run);
}

TEST_F(ChainOnGeneratedHerd, DeliberateFaultsShowInTheValidationReport) {
  HerdOptions options = sized(300, 6);
  options.repeated_tattoo = true;
  options.parent_after_offspring = true;
  GeneratedHerd generated = generate_herd(options);
  // Both faults must really have been placed, or the counts below would prove nothing.
  ASSERT_EQ(generated.faults.size(), 2u);
  write(generated);
  run(ordena::run);
  run(recodifica::run);
  std::vector<std::string> report = lines_of(read_file("infogen.res"));
  // Problem lines shift the report's positions, so whole lines are counted wherever they stand.
  std::multiset<std::string> problems(report.begin(), report.end());
  EXPECT_EQ(problems.count(" AVISO: HIJO NACIDO ANTES QUE PARENTAL"), 1u);
  // The pair sharing a tattoo brings this message twice, while genea.dat loses one record: 300 - 1
  // = 299.
  EXPECT_EQ(problems.count(" ERROR: ANIMAL REPETIDO"), 2u);
  EXPECT_EQ(problems.count(" ERROR: PARENTAL APARECE COMO PADRE Y MADRE"), 0u);
  EXPECT_EQ(problems.count(" No. animales nacidos antes que padre o madre  1"), 1u);
  EXPECT_EQ(lines_of(read_file("genea.dat")).size(), 299u);
}

}  // namespace
}  // namespace herd_generator
