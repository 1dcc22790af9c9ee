#include "foundation/Console.h"

#include <clocale>
#include <cstdio>

#include "foundation/CToolStd.h"

namespace qel {
namespace con {

void Put(const std::string& s) {
  if (!s.empty()) std::fwrite(s.data(), 1, s.size(), stdout);
}

void Put(const char* s) {
  if (s) std::fputs(s, stdout);
}

void Put(const std::wstring& ws) { Put(tStd->wstrTOstr(ws)); }

void Put(const wchar_t* ws) {
  if (ws) Put(std::wstring(ws));
}

void Put(int n) { Put(tStd->IntToStr(n)); }

void Endl() {
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void Flush() { std::fflush(stdout); }

bool ReadLine(std::FILE* f, std::string& line, std::size_t max) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') return true;
    if (line.size() < max) line.push_back(static_cast<char>(c));
  }
  return any;
}

bool ReadLine(std::string& line) {
  std::fflush(stdout);
  return ReadLine(stdin, line, kMaxConsoleLine);
}

}  // namespace con

void SetLocaleFromEnv() { std::setlocale(LC_ALL, ""); }

}  // namespace qel
