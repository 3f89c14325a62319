#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/file_names.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "tests/support/scratch_folder.h"

namespace herd {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh folder of its own as the working directory.
class FilesTest : public ::testing::Test {
 protected:
  static void write(const std::string& name, const std::string& bytes) { testing::ScratchFolder::write(name, bytes); }
  static std::string read(const std::string& name) { return testing::ScratchFolder::read(name); }
  static std::size_t entries() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
  }
  testing::ScratchFolder folder_;
};

TEST_F(FilesTest, LinesEndAtLineFeedWithOrWithoutCarriageReturn) {
  write("in.txt", "one\r\ntwo\n\nthree");
  InputFile file("in.txt");
  std::string_view line;
  std::vector<std::string> lines;
  while (file.next_line(line)) lines.emplace_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three"}));
  EXPECT_EQ(file.line_number(), 4);
}

// A CR is part of a line end only just before an LF or at the very end of the
// file (a CR LF file cut by one byte); anywhere else it is data. A UTF-8
// byte-order mark at the start is no data either.
TEST_F(FilesTest, WhatEndsALineAndWhatIsData) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"a\r\rb\r\nc\r", {"a\r\rb", "c"}},
      {"one\r\nES00003\r", {"one", "ES00003"}},
      {"\r", {""}},
      {"x\r\r", {"x\r"}},
      {"a\rb", {"a\rb"}},
      {"\xEF\xBB\xBFone\r\ntwo\r\n", {"one", "two"}},
      {"\xEF\xBB\xBF", {}},
      {"one\n\xEF\xBB\xBFtwo", {"one", "\xEF\xBB\xBFtwo"}},
      {"\xEF\xBBone", {"\xEF\xBBone"}},
  };
  for (const auto& [bytes, expected] : cases) {
    write("in.txt", bytes);
    InputFile file("in.txt");
    std::string_view line;
    std::vector<std::string> lines;
    while (file.next_line(line)) lines.emplace_back(line);
    EXPECT_EQ(lines, expected) << ::testing::PrintToString(bytes);
    EXPECT_FALSE(file.has_more_lines());
  }
}

// UTF-16 text and a spreadsheet's separated values get one message that says
// what the file is and points to the guide; anything that reads as fixed
// columns is read as before.
TEST_F(FilesTest, Utf16AndSeparatedValuesAreToldApartFromFixedColumns) {
  static constexpr RecordFormat kPedigree{"(A11,4X,A11,4X,A11,4X,I2,1X,I2,1X,I4,2X,A1,10X,A1)"};
  const std::string valid = "ES000000001    0              0               1/ 1/2000  1          M";
  static constexpr RecordFormat kFarrowings{"(A15,A15,A15,A15,F5.2,17X,A1)"};
  struct Case {
    std::string bytes;
    const char* refused_as;  // words of the message, or nullptr when the file reads as today
    const RecordFormat* layout = &kPedigree;
  };
  const Case cases[] = {
      {std::string("\xFF\xFE"
                   "E\0S\0\r\0\n\0",
                   10),
       "UTF-16"},
      {std::string("\xFE\xFF\0E\0S", 6), "UTF-16"},
      {std::string("E\0S\0"
                   "0\0"
                   "0\0",
                   8),
       "UTF-16"},
      {std::string("\0E\0S\0"
                   "0\0"
                   "0",
                   8),
       "UTF-16"},
      {"tatuaje;padre;madre;dia;mes;a\xF1o;estado;sexo\r\n" + valid + "\r\n", "punto y coma"},
      {"ES000000001;0;0;1;1;2000;1;M\r\n", "punto y coma"},
      {"ES000000001\t0\t0\t1\t1\t2000\t1\tM\r\n", "tabuladores"},
      {"\xEF\xBB\xBF"
       "ES000000001;0;0;1;1;2000;1;M\r\n",
       "punto y coma"},
      {valid + "\r\n", nullptr},
      {"ES;00000001    0              0               1/ 1/2000  1          M\r\n", nullptr},
      {"ES\t00000001    0              0               1/ 1/2000  1          M;\r\n", nullptr},
      {"\r\nES000000001;0;0;1;1;2000;1;M\r\n", nullptr},  // only the first line tells
      {std::string("ES\0"
                   "00000001    0              0               1/ 1/2000  1          M",
                   69),
       nullptr},
      {std::string(40, '\0'), nullptr},
      {"\xFF\xFE", "UTF-16"},
      {"\xFF\xFE"
       "000000001    0              0               1/ 1/2000  1          M\r\n",
       nullptr},
      // Farrowings: the first four fields are text, so a spreadsheet's line is
      // told by ending before the number weaned.
      {"501467;CO021501467;CO021501360;20/02/2020;8;2\r\n", "punto y coma", &kFarrowings},
      {"crotal\ttatuaje\tmacho\tres\tdestetados\testado\r\n", "tabuladores", &kFarrowings},
      {"501467;CO021501467    CO021501360    20/02/2020      8.00                 2\r\n", nullptr, &kFarrowings},
      {"H1;x;y\r\n", "punto y coma", &kFarrowings},
      {"H1;x\r\n", nullptr, &kFarrowings},
  };
  for (const Case& c : cases) {
    write("genea.txt", c.bytes);
    std::string message;
    try {
      InputFile file("genea.txt");
      while (auto record = file.read_record(*c.layout)) {
      }
    } catch (const FatalError& error) {
      message = error.what();
    }
    if (c.refused_as == nullptr) {
      EXPECT_EQ(message, "") << ::testing::PrintToString(c.bytes);
    } else {
      EXPECT_NE(message.find(c.refused_as), std::string::npos) << ::testing::PrintToString(c.bytes) << message;
      EXPECT_NE(message.find("genea.txt"), std::string::npos) << message;
      EXPECT_NE(message.find("columnas fijas"), std::string::npos) << message;
      // The guide as staff have it (the zip's page) and as a build has it.
      EXPECT_NE(message.find("guias\\guia.html"), std::string::npos) << message;
      EXPECT_NE(message.find("docs/guia.md"), std::string::npos) << message;
    }
  }
}

// A staff list saved as UTF-16 is sent to its program's section of the guide,
// a data file to the recipe for spreadsheets.
TEST_F(FilesTest, Utf16MessageNamesTheSectionOfTheFile) {
  struct Case {
    const char* name;
    const char* section;
  };
  const Case cases[] = {
      {"contribuciones.txt", "apartado \"contribuciones: quién cría esta temporada y cuántas camadas\""_cp},
      {"CUBRICIONES.TXT", "apartado \"cubriciones: el plan de cubriciones de la temporada\""_cp},
      {"certificados.txt", "apartado \"certificados: los certificados genealógicos\""_cp},
      {"partos.txt", "apartado \"Preparar genea.txt y partos.txt desde una hoja de cálculo\""_cp},
  };
  for (const Case& c : cases) {
    write(c.name, std::string("\xFF\xFE"
                              "E\0S\0\r\0\n\0",
                              10));
    std::string message;
    try {
      InputFile file(c.name);
    } catch (const FatalError& error) {
      message = error.what();
    }
    EXPECT_NE(message.find(c.section), std::string::npos) << c.name << ": " << message;
  }
}

// The file is read a block at a time: lines, and the CR LF that ends them, may
// straddle a block boundary anywhere.
TEST_F(FilesTest, LinesAcrossBlockBoundariesAreWhole) {
  std::vector<std::string> expected;
  std::string contents;
  for (std::size_t length : {65535u, 1u, 0u, 65534u, 200000u, 3u, 65536u, 7u}) {
    expected.push_back(std::string(length, static_cast<char>('a' + expected.size())));
    contents += expected.back() + "\r\n";
  }
  expected.push_back("last");
  contents += "last";
  write("in.txt", contents);
  InputFile file("in.txt");
  std::string_view line;
  std::vector<std::string> lines;
  while (file.next_line(line)) lines.emplace_back(line);
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(file.line_number(), 9);
  EXPECT_FALSE(file.has_more_lines());
}

TEST_F(FilesTest, ALineLongerThanAnyLayoutAllowsIsFatal) {
  write("in.txt", "first\n" + std::string(InputFile::kLongestLine + 1, 'x') + "\n");
  InputFile file("in.txt");
  std::string_view line;
  ASSERT_TRUE(file.next_line(line));
  EXPECT_THROW(file.next_line(line), FatalError);
}

TEST_F(FilesTest, MissingInputIsFatalAndNamesTheFile) {
  try {
    InputFile file("genea.txt");
    FAIL();
  } catch (const FatalError& error) {
    EXPECT_NE(std::string(error.what()).find("genea.txt"), std::string::npos);
  }
}

#ifndef _WIN32
// What stands in place of an input is said in the words of every input, and
// nothing is opened: a FIFO with no writer would keep the open waiting.
TEST_F(FilesTest, AnInputThatIsNotAFileIsToldWhatItIs) {
  fs::create_directory("carpeta");
  fs::create_symlink("no-existe.txt", "enlace");
  ASSERT_EQ(mkfifo("tuberia", 0600), 0);
  fs::create_symlink("/dev/zero", "dispositivo");
  const std::pair<const char*, std::string> cases[] = {
      {"carpeta", ": es una carpeta"},
      {"ENLACE", ": es un enlace a un fichero que no existe"},
      {"tuberia", ": es una tubería (FIFO), no un fichero"_cp},
      {"dispositivo", ": es un dispositivo, no un fichero"},
  };
  for (const auto& [name, reason] : cases) {
    try {
      InputFile file(name);
      ADD_FAILURE() << name << " was opened";
    } catch (const FatalError& error) {
      EXPECT_EQ(std::string(error.what()), std::string("No se puede abrir el fichero de entrada ") + name + reason);
    }
  }
  EXPECT_THROW(OutputFile("tuberia", OutputFile::Mode::in_place), FatalError);
  EXPECT_TRUE(something_named("Enlace"));
  EXPECT_FALSE(something_named("otro"));
}

// The temporaries that a killed run of a program left go when the output is
// opened again; those of a process that still runs, and other files, stay.
TEST_F(FilesTest, StaleTemporariesOfAnOutputAreRemovedWhenItIsOpened) {
  pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string dead = std::to_string(ended), alive = std::to_string(getppid());
  const std::string stale[] = {".out.res." + dead + ".0.tmp", ".out.res." + dead + ".17.tmp"};
  const std::string kept[] = {".out.res." + alive + ".0.tmp", ".other.res." + dead + ".0.tmp",
                              ".out.res." + dead + ".x.tmp", "out.res." + dead + ".0.tmp", ".out.res.tmp"};
  for (const std::string& name : stale) write(name, "x");
  for (const std::string& name : kept) write(name, "x");
  OutputFile out("out.res", OutputFile::Mode::replace_at_end);
  out.write_line("new");
  out.commit();
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
  EXPECT_EQ(read("out.res"), "new\r\n");
}
#endif

TEST_F(FilesTest, NamesMatchWithoutLetterCase) {
  write("genea.dat", "     1\n");
  InputFile file("GENEA.DAT");
  std::string_view line;
  ASSERT_TRUE(file.next_line(line));
  EXPECT_EQ(line, "     1");
  write("INFOGEN.RES", "old");
  OutputFile out("infogen.res", OutputFile::Mode::replace_at_end);
  out.write_line("new");
  out.commit();
  EXPECT_EQ(read("INFOGEN.RES"), "new\r\n");
  EXPECT_FALSE(fs::exists("infogen.res") && fs::equivalent("infogen.res", "INFOGEN.RES") == false);
}

TEST_F(FilesTest, ReplaceAtEndLeavesTheOldFileUntilCommit) {
  write("out.res", "old\r\n");
  {
    OutputFile out("out.res", OutputFile::Mode::replace_at_end);
    out.write_line("half");
    EXPECT_EQ(read("out.res"), "old\r\n");
  }  // abandoned: a fatal error
  EXPECT_EQ(read("out.res"), "old\r\n");
  EXPECT_EQ(entries(), 1u);
  OutputFile out("out.res", OutputFile::Mode::replace_at_end);
  for (int i = 0; i < 20000; ++i) out.write_line("line of the report");
  out.commit();
  EXPECT_EQ(read("out.res").size(), 20000u * 20u);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FilesTest, InPlaceKeepsWhatWasWrittenAfterAFatalError) {
  {
    OutputFile out("genea.res", OutputFile::Mode::in_place);
    out.write_line("section one");
    out.flush();
    EXPECT_EQ(read("genea.res"), "section one\r\n");
    out.write_line("section two");
  }
  EXPECT_EQ(read("genea.res"), "section one\r\nsection two\r\n");
}

// The earlier file is emptied before anything of this run reaches it, however
// large it is (a large one is emptied while the program goes on) and however
// the run ends.
TEST_F(FilesTest, InPlaceHoldsOnlyThisRunsLinesWhateverTheEarlierFile) {
  enum class End { commit, nothing_written, fatal_error };
  for (std::size_t earlier : {std::size_t{0}, std::size_t{10}, std::size_t{3} << 20}) {
    for (End end : {End::commit, End::nothing_written, End::fatal_error}) {
      SCOPED_TRACE("earlier file of " + std::to_string(earlier) + " bytes, end " +
                   std::to_string(static_cast<int>(end)));
      write("genea.res", std::string(earlier, 'x'));
      std::string expected;
      {
        OutputFile out("genea.res", OutputFile::Mode::in_place);
        if (end != End::nothing_written) {
          out.write_line("section one");
          out.flush();
          expected = "section one\r\n";
        }
        if (end != End::fatal_error) out.commit();
      }
      EXPECT_EQ(read("genea.res"), expected);
    }
  }
}

TEST_F(FilesTest, AnOutputNameThatIsAFolderIsFatal) {
  fs::create_directory("geneaord.txt");
  EXPECT_THROW(OutputFile("geneaord.txt", OutputFile::Mode::replace_at_end), FatalError);
  EXPECT_THROW(OutputFile("geneaord.txt", OutputFile::Mode::in_place), FatalError);
  EXPECT_TRUE(fs::is_directory("geneaord.txt"));
  EXPECT_EQ(entries(), 1u);
  // A folder that takes the name while the file is written.
  OutputFile out("genea.dat", OutputFile::Mode::replace_at_end);
  out.write_line("x");
  fs::create_directory("genea.dat");
  EXPECT_THROW(out.commit(), FatalError);
  EXPECT_TRUE(fs::is_directory("genea.dat"));
  EXPECT_EQ(entries(), 2u);
}

TEST_F(FilesTest, AReadOnlyFolderIsFatal) {
  write("old.res", "old");
  fs::permissions(".", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  std::FILE* probe = std::fopen("probe", "wb");  // root may write anyway
  if (probe != nullptr) {
    std::fclose(probe);
    std::remove("probe");
    GTEST_SKIP() << "this user can write into read-only folders";
  }
  EXPECT_THROW(OutputFile("old.res", OutputFile::Mode::replace_at_end), FatalError);
  EXPECT_EQ(read("old.res"), "old");
}

}  // namespace
}  // namespace herd
