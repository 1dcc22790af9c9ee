// Reader of the configuration file: keeps its non-comment lines and answers
// look-ups of a key at the start of a line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qel {

class IniFileStd {
 public:
  IniFileStd();
  ~IniFileStd();

  const char* GetIniFileNameA() const { return IniFileNameA; }
  // First pass: counts the lines and marks the comment lines ("##").
  // 0, or -1 when the file cannot be opened (-2 when it opened once but not
  // a second time).
  int ReadIniFileAndGetBasicDataOfIniFile();
  int PrepToGetIniData();
  // Second pass: keeps the lines that are not comments. 0, or -1.
  int ReadIniFileAgain();
  // The first kept line that starts with text (after blanks and TABs), from
  // that text on, or null.
  const char* KeyValStr(const char* text) const;
  // The value of the first kept line that starts with key (after blanks and
  // TABs) and an "=" (the key may end with it): all the text after that
  // "=", whatever it holds. Null when no line does.
  const char* KeyToValStr(const char* key) const;

  // A file this long is no configuration the program wrote: lines after
  // this many are not read, and a line keeps this many bytes at most (any
  // file name fits), so that no count overflows and no huge file fills the
  // memory.
  static constexpr int kMaxLineKazu = 4096;
  static constexpr std::size_t kMaxLineBytes = 4096;

  const char* IniFileNameA;
  int LineKazu;
  // Per line of the first pass: 1 for a comment line.
  std::vector<char> ComAriFlag;
  int RowKazu;
  int SpareRowKazu;
  // The kept lines, without their line ends.
  std::vector<std::string> Ch2H;
};

extern IniFileStd* ini;

// Reads one line of f into line, without its line end; a carriage return
// before the line end is dropped too. At most IniFileStd::kMaxLineBytes are
// kept, the rest of the line is read and dropped; comment tells whether
// the line's first characters after blanks and TABs are "##". False at the
// end of the file.
bool ReadIniLine(std::FILE* f, std::string& line, bool& comment);

}  // namespace qel
