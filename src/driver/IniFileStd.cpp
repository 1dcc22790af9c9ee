#include "driver/IniFileStd.h"

#include <cstring>

#include "foundation/Console.h"

namespace qel {

IniFileStd* ini = nullptr;

namespace {
const char kIniName[] = "tavrelon.ini";
}

bool ReadIniLine(std::FILE* f, std::string& line, bool& comment) {
  line.clear();
  comment = false;
  bool any = false;
  bool cut = false;
  int before = EOF;
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (c == '#' && before == '#') comment = true;
    before = c;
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
  std::FILE* f = OpenRegularFile(IniFileNameA, "r");
  if (f == nullptr) {
    con::Put("1. There does not exisit ");
    con::Put(IniFileNameA);
    con::Put(".");
    con::Endl();
    con::Put("A new ini-file has been generated.");
    con::Endl();
    return -1;
  }
  std::string line;
  bool comment = false;
  LineKazu = 0;
  while (LineKazu < kMaxLineKazu && ReadIniLine(f, line, comment)) ++LineKazu;
  std::fclose(f);

  f = OpenRegularFile(IniFileNameA, "r");
  if (f == nullptr) {
    con::Put("2. Fail to open ");
    con::Put(IniFileNameA);
    con::Put(".  A55D5DB9");
    con::Endl();
    return -1;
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
  std::FILE* f = OpenRegularFile(kIniName, "r");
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

const char* IniFileStd::KeyValStr(const char* text) const {
  for (const std::string& row : Ch2H) {
    if (row.empty()) continue;
    const char* p = std::strstr(row.c_str(), text);
    if (p != nullptr) return p;
  }
  return nullptr;
}

const char* IniFileStd::KeyToValStr(const char* key) const {
  for (const std::string& row : Ch2H) {
    if (row.empty() || std::strstr(row.c_str(), key) == nullptr) continue;
    const char* pch1 = std::strchr(row.c_str(), '=');
    if (pch1 == nullptr) continue;
    const char* pch2 = std::strrchr(row.c_str(), '=');
    if (pch1 != pch2) {
      con::Put("Warning: There are two '='s in a line in tavrelon.ini.");
      con::Endl();
      con::Put(row);
      con::Endl();
      con::Put("pch1 != pch2, KeyToValStrIniStd, 15343094");
      con::Endl();
    }
    return pch1 + 1;
  }
  return nullptr;
}

}  // namespace qel
