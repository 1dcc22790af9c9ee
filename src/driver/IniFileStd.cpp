#include "driver/IniFileStd.h"

#include <cstring>

#include "foundation/Console.h"

namespace qel {

IniFileStd* ini = nullptr;

namespace {
const char kIniName[] = "tavrelon.ini";
}

bool ReadIniLine(std::FILE* f, std::string& line) {
  if (!con::ReadLine(f, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

IniFileStd::IniFileStd() : IniFileNameA(kIniName), LineKazu(0), RowKazu(0), SpareRowKazu(9) {
  SetLocaleFromEnv();
}

IniFileStd::~IniFileStd() = default;

int IniFileStd::ReadIniFileAndGetBasicDataOfIniFile() {
  std::FILE* f = std::fopen(IniFileNameA, "r");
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
  LineKazu = 0;
  while (ReadIniLine(f, line)) ++LineKazu;
  std::fclose(f);

  f = std::fopen(IniFileNameA, "r");
  if (f == nullptr) {
    con::Put("2. Fail to open ");
    con::Put(IniFileNameA);
    con::Put(".  A55D5DB9");
    con::Endl();
    return -1;
  }
  ComAriFlag.assign(static_cast<std::size_t>(LineKazu) + 15, 0);
  for (int i = 0; i < LineKazu && ReadIniLine(f, line); ++i) {
    ComAriFlag[i] = line.find("##") != std::string::npos ? 1 : 0;
  }
  std::fclose(f);
  return 0;
}

int IniFileStd::PrepToGetIniData() {
  Ch2H.clear();
  Ch2H.reserve(static_cast<std::size_t>(LineKazu + SpareRowKazu));
  return 0;
}

int IniFileStd::ReadIniFileAgain() {
  std::FILE* f = std::fopen(kIniName, "r");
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
  // Only the lines that the first pass counted and flagged are taken.
  for (int i = 0; i < LineKazu && ReadIniLine(f, line); ++i) {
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
