#include "driver/IniFileStd.h"

#include <cstring>

#include "foundation/CTool.h"
#include "foundation/Console.h"
#include "foundation/RegularFile.h"

namespace qel {

IniFileStd* ini = nullptr;

namespace {

const char kIniName[] = "tavrelon.ini";

// The settings file opened for reading at its first row: a byte-order mark
// before it is no part of it. Null when it does not open.
std::FILE* OpenIni(const char* name) {
  std::FILE* f = OpenRegularFile(name, "r");
  if (f != nullptr) con::SkipUtf8Bom(f);
  return f;
}

}  // namespace

bool ReadIniLine(std::FILE* f, std::string& line, bool& comment) {
  line.clear();
  comment = false;
  bool any = false;
  bool cut = false;
  // Before the first character that is no blank: "##" there makes the line
  // a comment; a "##" further on is part of a setting's value.
  bool lead = true;
  bool hash = false;
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (lead && (hash || !CTool::IsBlank(static_cast<char>(c)))) {
      if (c == '#' && !hash) {
        hash = true;
      } else {
        comment = hash && c == '#';
        lead = false;
      }
    }
    if (line.size() < IniFileStd::kMaxLineBytes)
      line.push_back(static_cast<char>(c));
    else
      cut = true;
  }
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

IniFileStd::IniFileStd() : IniFileNameA(kIniName), LineKazu(0), RowKazu(0), SpareRowKazu(9) {
  SetLocaleFromEnv();
}

IniFileStd::~IniFileStd() = default;

int IniFileStd::ReadIniFileAndGetBasicDataOfIniFile() {
  std::FILE* f = OpenIni(IniFileNameA);
  if (f == nullptr) {
    con::Put("1. There does not exisit ");
    con::Put(IniFileNameA);
    con::Put(".");
    con::Endl();
    return -1;
  }
  std::string line;
  bool comment = false;
  LineKazu = 0;
  while (LineKazu < kMaxLineKazu && ReadIniLine(f, line, comment)) ++LineKazu;
  std::fclose(f);

  f = OpenIni(IniFileNameA);
  if (f == nullptr) {
    con::Put("2. Fail to open ");
    con::Put(IniFileNameA);
    con::Put(".  A55D5DB9");
    con::Endl();
    return -2;
  }
  ComAriFlag.assign(static_cast<std::size_t>(LineKazu) + 15, 0);
  for (int i = 0; i < LineKazu && ReadIniLine(f, line, comment); ++i) {
    ComAriFlag[i] = comment ? 1 : 0;
  }
  std::fclose(f);
  return 0;
}

int IniFileStd::PrepToGetIniData() {
  Ch2H.clear();
  Ch2H.reserve(static_cast<std::size_t>(LineKazu) + static_cast<std::size_t>(SpareRowKazu));
  return 0;
}

int IniFileStd::ReadIniFileAgain() {
  std::FILE* f = OpenIni(kIniName);
  if (f == nullptr) {
    con::Put("Fail to open tavrelon.ini.");
    con::Endl();
    con::Put("IniFileStd::ReadIniFileAgain(),   076602A9");
    con::Endl();
    return -1;
  }
  RowKazu = 0;
  Ch2H.clear();
  std::string line;
  bool comment = false;
  // Only the lines that the first pass counted and flagged are taken.
  for (int i = 0; i < LineKazu && ReadIniLine(f, line, comment); ++i) {
    if (ComAriFlag[i] != 0) continue;
    Ch2H.push_back(line);
    ++RowKazu;
  }
  std::fclose(f);
  return 0;
}

namespace {

// The row's text after its leading blanks when it starts with text, else
// null.
const char* AtRowStart(const std::string& row, const char* text) {
  std::size_t from = 0;
  while (from < row.size() && CTool::IsBlank(row[from])) ++from;
  const std::size_t n = std::strlen(text);
  if (row.compare(from, n, text) != 0) return nullptr;
  return row.c_str() + from;
}

}  // namespace

const char* IniFileStd::KeyValStr(const char* text) const {
  for (const std::string& row : Ch2H) {
    const char* p = AtRowStart(row, text);
    if (p != nullptr) return p;
  }
  return nullptr;
}

const char* IniFileStd::KeyToValStr(const char* key) const {
  const std::size_t n = std::strlen(key);
  const bool withEq = n > 0 && key[n - 1] == '=';
  for (const std::string& row : Ch2H) {
    const char* p = AtRowStart(row, key);
    if (p == nullptr) continue;
    p += n;
    if (withEq) return p;
    if (*p == '=') return p + 1;
  }
  return nullptr;
}

}  // namespace qel
