/*
 * Tests how tp->OpenFileToVecNW reads a source file into the records of b->vecSrcW, and how
 * tp->EditW then fills each record's tSrc. b and tp are shared objects, so SetUp resets data,
 * language and error count before each test; language 1 gives English messages and 0 Japanese.
 * Read writes src.txt, requires a return of 0 and hands back the printed text, which the checks
 * compare along with the records and ErrKazu. The cases cover line ends, blanks, a byte-order
 * mark, bad encodings, read errors, the line and size limits, the reserved table size and files
 * that are not regular.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "DriverTestSupport.h"
#include "TestSupport.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"

using drivertest::InTempDir;
using drivertest::WriteFile;
using qel::b;
using qel::tp;
using testsupport::StdoutCapture;

namespace {

class SourceReader : public ::testing::Test {
 protected:
  // Within a test, ErrKazu keeps counting unless SetKazuZero is called again.
  void SetUp() override {
    b->BasicDataInitW();
    b->SetLang(1);
    tp->SetLang(1);
    tp->SetKazuZero();
  }
  // Reads bytes as a source file; returns what was printed.
  static std::string Read(const std::string& bytes) {
    // Each read replaces the stored records rather than adding to them, so a second Read of the
    // same lines yields the same list.
    WriteFile("src.txt", bytes);
    StdoutCapture cap;
    EXPECT_EQ(tp->OpenFileToVecNW("src.txt"), 0);
    return cap.Stop();
  }
  static std::vector<std::wstring> Srcs() {
    std::vector<std::wstring> out;
    for (const qel::TSrcDataW& s : b->vecSrcW) out.push_back(s.Src);
    return out;
  }
  static std::vector<std::wstring> TSrcs() {
    std::vector<std::wstring> out;
    for (const qel::TSrcDataW& s : b->vecSrcW) out.push_back(s.tSrc);
    return out;
  }
  InTempDir tmp;
};

// Only spaces and tabs are trimmed from line ends. "X", an ideographic space, a space and a tab
// become "X" plus the ideographic space. Leading blanks, as in " END", stay, and the last line
// needs no line end.
TEST_F(SourceReader, LineEndsAndTrailingBlanks) {
  const std::vector<std::wstring> want = {L"PRG\tSTART", L"",        L"\tLD GR1,A",
                                          L"",           L"X\x3000", L" END"};
  // LF ends, no LF after the last line.
  EXPECT_EQ(Read("PRG\tSTART\n   \n\tLD GR1,A  \n\t\nX\xe3\x80\x80 \t\n END"),
            "\nReading src.txt.\n");
  EXPECT_EQ(Srcs(), want);
  // CR LF ends and a final line end: the same records, no extra one.
  Read("PRG\tSTART\r\n   \r\n\tLD GR1,A  \r\n\t\r\nX\xe3\x80\x80 \t\r\n END\r\n");
  EXPECT_EQ(Srcs(), want);
  EXPECT_EQ(tp->ErrKazu, 0);
}

// The capacity check shows the table is sized from a line count taken before any line is stored. A
// file holding only the mark gives no records and capacity 0, and a mark after a space decodes to
// U+FEFF in the text.
TEST_F(SourceReader, ByteOrderMarkAtTheStartIsSkipped) {
  struct BomCase {
    std::string bytes;
    std::vector<std::wstring> want;
  };
  const BomCase cases[] = {
      {"\xEF\xBB\xBFPRG START\n RET\n END\n", {L"PRG START", L" RET", L" END"}},
      {"\xEF\xBB\xBF\n; c\r\n", {L"", L"; c"}},
      {"\xEF\xBB\xBF", {}},
      // Only at the very start: elsewhere it is a character of the line.
      {"A START\n\xEF\xBB\xBF RET", {L"A START", L"\xFEFF RET"}},
      {" \xEF\xBB\xBF", {L" \xFEFF"}},
  };
  for (const BomCase& c : cases) {
    EXPECT_EQ(Read(c.bytes), "\nReading src.txt.\n") << c.bytes;
    EXPECT_EQ(Srcs(), c.want) << c.bytes;
    // The line table was reserved from the line count and never grew.
    EXPECT_EQ(b->vecSrcW.capacity(), c.want.size()) << c.bytes;
  }
  EXPECT_EQ(tp->ErrKazu, 0);
}

TEST_F(SourceReader, ReadErrorIsNoEndOfTheFile) {
  // Reading the process's own memory from address 0 fails (EIO).
  const std::string name = "/proc/self/mem";
  std::FILE* probe = std::fopen(name.c_str(), "r");
  if (probe == nullptr) GTEST_SKIP() << name << " does not open here";
  std::fclose(probe);
  for (int lang : {1, 0}) {
    tp->SetLang(lang);
    tp->SetKazuZero();
    StdoutCapture cap;
    EXPECT_EQ(tp->OpenFileToVecNW(name), 0);
    EXPECT_EQ(cap.Stop(), lang ? "\nReading " + name +
                                     ".\n"
                                     "Error : line 1: The file cannot be read from this line on "
                                     "(a read error). The reading of the file stopped here. \n"
                               : "\n'" + name +
                                     "' を読み込みます。\n"
                                     "エラー： 1 行目： ファイルのこの行から先が読めない"
                                     "（読み込みエラー）。ファイルの読み込みはここで止まった。\n");
    EXPECT_TRUE(b->vecSrcW.empty());
    EXPECT_EQ(tp->ErrKazu, 1);
  }
}

TEST_F(SourceReader, UndecodableLineStopsTheReadingWithAnError) {
  const std::string out = Read("A START\n LD GR1,A\n ST \xff\xfe GR1\n RET\n");
  EXPECT_EQ(out,
            "\nReading src.txt.\n"
            "Error : line 3: The line cannot be read in the character encoding of your locale. "
            "The reading of the file stopped here. \n");
  EXPECT_EQ(Srcs(), (std::vector<std::wstring>{L"A START", L" LD GR1,A"}));
  EXPECT_EQ(tp->ErrKazu, 1);
  // An incomplete character at the very end of the file, in Japanese.
  tp->SetKazuZero();
  tp->SetLang(0);
  EXPECT_EQ(Read("A START\n\xe3\x80"),
            "\n'src.txt' を読み込みます。\n"
            "エラー： 2 行目： この行はロケールの文字コードで読めない。"
            "ファイルの読み込みはここで止まった。\n");
  EXPECT_EQ(Srcs(), (std::vector<std::wstring>{L"A START"}));
  EXPECT_EQ(tp->ErrKazu, 1);
}

// A file that does not open returns -1, leaves the two records put there beforehand and adds
// nothing to ErrKazu.
TEST_F(SourceReader, FileThatDoesNotOpenLeavesTheStoreAlone) {
  b->vecSrcW.resize(2);
  StdoutCapture cap;
  EXPECT_EQ(tp->OpenFileToVecNW("nothing.txt"), -1);
  EXPECT_EQ(cap.Stop(),
            "\nReading nothing.txt.\n\nThe file nothing.txt does not open. "
            "Misspellings?  Or the file does not exist there.\n");
  EXPECT_EQ(b->vecSrcW.size(), 2u);
  EXPECT_EQ(tp->ErrKazu, 0);
}

TEST_F(SourceReader, ReadingStopsAfterTheLastLineTheTableTakes) {
  // One empty line more than the table takes, then a statement.
  const std::string out = Read(std::string(131073, '\n') + " END\n");
  EXPECT_EQ(out,
            "\nReading src.txt.\n"
            "Error : line 131073: The source file has too many lines. "
            "It must be 131072 lines or less. The reading of the file stopped here. \n");
  EXPECT_EQ(b->vecSrcW.size(), 131072u);
  EXPECT_EQ(tp->ErrKazu, 1);
  // Swapping with an empty vector frees the large table, which clear() would leave allocated.
  std::vector<qel::TSrcDataW>().swap(b->vecSrcW);
}

TEST_F(SourceReader, OverlongLineStopsTheReadingWithAnError) {
  // 65536 bytes are a line; one more byte stops the reading there.
  const std::string longest = " DC '" + std::string(65536 - 6, 'a') + "'";
  EXPECT_EQ(Read("A START\n" + longest + "\n END\n"), "\nReading src.txt.\n");
  ASSERT_EQ(b->vecSrcW.size(), 3u);
  EXPECT_EQ(b->vecSrcW[1].Src.size(), 65536u);
  EXPECT_EQ(tp->ErrKazu, 0);
  for (int lang : {1, 0}) {
    tp->SetLang(lang);
    EXPECT_EQ(Read("A START\n RET\n" + longest + "a\n END\n"),
              lang ? "\nReading src.txt.\n"
                     "Error : line 3: The line is too long. It must be 65536 bytes or less. "
                     "The reading of the file stopped here. \n"
                   : "\n'src.txt' を読み込みます。\n"
                     "エラー： 3 行目： この行が長すぎる。65536 バイト以内にすること。"
                     "ファイルの読み込みはここで止まった。\n");
    EXPECT_EQ(Srcs(), (std::vector<std::wstring>{L"A START", L" RET"}));
  }
  EXPECT_EQ(tp->ErrKazu, 2);
}

TEST_F(SourceReader, TheLineCountStopsAtTheFirstLineTooLong) {
  // The line table is reserved for the lines up to the one refused, not for
  // everything after it; a line of 65536 bytes after the byte-order mark is
  // no line too long.
  const std::string tooLong(65537, 'a');
  const struct {
    std::string bytes;
    std::size_t lines;
  } cases[] = {
      {"A START\n RET\n" + tooLong + "\n", 2},
      {"A START\n RET\n" + tooLong + "\n" + std::string(100000, '\n'), 2},
      {"A START\n RET\n" + tooLong + "\n" + std::string(50000, ' ') + "\n END\n", 2},
      {tooLong + std::string(100000, '\n'), 0},
      {"\xEF\xBB\xBF" + std::string(65536, 'a') + "\n B\n" + tooLong + "\n\n\n\n", 2},
  };
  for (const auto& c : cases) {
    tp->SetKazuZero();
    const std::string out = Read(c.bytes);
    EXPECT_NE(out.find("The line is too long."), std::string::npos) << out;
    EXPECT_EQ(b->vecSrcW.size(), c.lines);
    EXPECT_EQ(b->vecSrcW.capacity(), c.lines + 1) << c.bytes.size();
    EXPECT_EQ(tp->ErrKazu, 1);
  }
}

TEST_F(SourceReader, AHugeFileWithoutLineEndsIsRefusedAtOnce) {
  // A sparse file of 3 GiB: a statement, then NUL bytes without a line end
  // up to a thousand line ends at its very end. Only its start is read.
  {
    const int fd = open("huge.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string start = "A START\n";
    const std::string ends(1000, '\n');
    const off_t far = off_t{3} << 30;
    const bool written =
        write(fd, start.data(), start.size()) == static_cast<ssize_t>(start.size()) &&
        pwrite(fd, ends.data(), ends.size(), far) == static_cast<ssize_t>(ends.size());
    close(fd);
    // On a file system that cannot hold this sparse file, the test is skipped.
    if (!written) GTEST_SKIP() << "no sparse file of 3 GiB here";
  }
  // And the page map of the process, which reads as a regular file of
  // 256 GiB on a 64-bit system.
  for (const std::string name : {"huge.txt", "/proc/self/pagemap"}) {
    std::FILE* probe = std::fopen(name.c_str(), "r");
    // A name that does not open here is passed over rather than failing the test.
    if (probe == nullptr) continue;
    std::fclose(probe);
    tp->SetKazuZero();
    const auto t0 = std::chrono::steady_clock::now();
    StdoutCapture cap;
    EXPECT_EQ(tp->OpenFileToVecNW(name), 0);
    const std::string out = cap.Stop();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Slow builds and emulators take far less; the whole file takes minutes.
    EXPECT_LT(s, 20.0) << name;
    EXPECT_EQ(tp->ErrKazu, 1) << out;
    if (name == "huge.txt") {
      EXPECT_EQ(b->vecSrcW.capacity(), 2u);
      EXPECT_EQ(out,
                "\nReading huge.txt.\n"
                "Error : line 2: The line is too long. It must be 65536 bytes or less. "
                "The reading of the file stopped here. \n");
      EXPECT_EQ(Srcs(), (std::vector<std::wstring>{L"A START"}));
    }
  }
}

// A character device, a FIFO and a folder each get -1 and the not-open message, store nothing and
// add no error. Opening the FIFO must not wait for a writer.
TEST_F(SourceReader, DevicePipeOrFolderDoesNotOpen) {
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  ASSERT_EQ(mkdir("dir", 0700), 0);
  for (const std::string name : {"/dev/zero", "pipe", "dir"}) {
    StdoutCapture cap;
    EXPECT_EQ(tp->OpenFileToVecNW(name), -1);
    EXPECT_EQ(cap.Stop(), "\nReading " + name + ".\n\nThe file " + name +
                              " does not open. Misspellings?  Or the file does not exist there.\n");
    EXPECT_TRUE(b->vecSrcW.empty());
  }
  EXPECT_EQ(tp->ErrKazu, 0);
}

// EditW sets tSrc to "" for a whole-line comment while Src keeps the text, and turns a run of two
// or more leading blanks into one space: "\t\tRET" becomes " RET" and " \tNOP" becomes " NOP". A
// single leading blank, as in " LD" or "\tLD", stays. The ideographic space counts as no blank,
// and a row starting with a label is kept unchanged.
TEST_F(SourceReader, FirstEditPreparesTheWorkingTexts) {
  Read(
      "  ; note\n"
      "L ;not a whole-line comment\n"
      "    LD GR1,A  \xe3\x80\x80 ; c\n"
      "\t\tRET\n"
      " \tNOP\n"
      " LD\n"
      "\tLD\n"
      "\xe3\x80\x80LD\n");
  StdoutCapture cap;
  EXPECT_EQ(tp->EditW(), 0);
  EXPECT_EQ(cap.Stop(), "");
  EXPECT_EQ(TSrcs(), (std::vector<std::wstring>{L"", L"L ;not a whole-line comment",
                                                L" LD GR1,A  \x3000 ; c", L" RET", L" NOP", L" LD",
                                                L"\tLD", L"\x3000LD"}));
  EXPECT_EQ(b->vecSrcW[0].Src, L"  ; note");
  EXPECT_EQ(tp->ErrKazu, 0);
}

// Each source with no statement, whether empty, only blank lines or only comment lines (even
// indented ones), makes EditW return 1 and count one error in either language.
TEST_F(SourceReader, EmptySourceIsOneError) {
  const char* const sources[] = {"", "\n\n\n", "  \n\t\n", "; a\n  ;b\n\t; c\n"};
  for (const char* src : sources) {
    for (int lang : {1, 0}) {
      b->SetLang(lang);
      tp->SetLang(lang);
      tp->SetKazuZero();
      Read(src);
      StdoutCapture cap;
      EXPECT_EQ(tp->EditW(), 1) << src;
      EXPECT_EQ(cap.Stop(), lang
                                ? "Error: The source code is empty.\n"
                                  "  The assembler is ready to go! \n"
                                : "エラー：　アセンブラは準備完了、 ソースコードの記述がない。 \n");
      EXPECT_EQ(tp->ErrKazu, 1);
    }
  }
}

}  // namespace
