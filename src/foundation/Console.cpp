#include "foundation/Console.h"

#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "foundation/CToolStd.h"

namespace qel {
namespace con {

namespace {
// Whether the last byte that went out ended a line (or nothing went out).
bool atLineStart = true;
}  // namespace

void Put(const std::string& s) {
  if (s.empty()) return;
  std::fwrite(s.data(), 1, s.size(), stdout);
  atLineStart = s.back() == '\n';
}

void Put(const char* s) {
  if (s == nullptr || *s == '\0') return;
  std::fputs(s, stdout);
  atLineStart = s[std::strlen(s) - 1] == '\n';
}

void Put(const std::wstring& ws) { Put(tStd->wstrTOstr(ws)); }

void Put(const wchar_t* ws) {
  if (ws) Put(std::wstring(ws));
}

void Put(int n) { Put(tStd->IntToStr(n)); }

void Endl() {
  std::fputc('\n', stdout);
  atLineStart = true;
  std::fflush(stdout);
}

void StartLine() {
  if (!atLineStart) Endl();
}

void Flush() { std::fflush(stdout); }

namespace {

// One line of f without its line end, at most max bytes of it. With longer,
// reading stops after max bytes and says whether the line went on; without
// it, the rest of a longer line is read and dropped.
bool ReadLineCore(std::FILE* f, std::string& line, std::size_t max, bool* longer) {
  line.clear();
  if (longer) *longer = false;
  int c;
  bool any = false;
  while ((c = getc_unlocked(f)) != EOF) {
    any = true;
    if (c == '\n') return true;
    if (line.size() < max) {
      line.push_back(static_cast<char>(c));
    } else if (longer) {
      *longer = true;
      return true;
    }
  }
  return any;
}

}  // namespace

bool ReadLine(std::FILE* f, std::string& line, std::size_t max) {
  return ReadLineCore(f, line, max, nullptr);
}

bool ReadLineUpTo(std::FILE* f, std::string& line, std::size_t max, bool& longer) {
  return ReadLineCore(f, line, max, &longer);
}

bool ReadLine(std::string& line) {
  std::fflush(stdout);
  return ReadLine(stdin, line, kMaxConsoleLine);
}

void SkipUtf8Bom(std::FILE* f) {
  char head[kUtf8BomBytes];
  if (std::fread(head, 1, kUtf8BomBytes, f) == kUtf8BomBytes &&
      std::memcmp(head, kUtf8Bom, kUtf8BomBytes) == 0)
    return;
  std::clearerr(f);
  std::fseek(f, 0L, SEEK_SET);
}

}  // namespace con

namespace {

bool IsPlainC(const char* name) {
  return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// The environment variables that choose the locale, side by side.
std::string LocaleEnv() {
  static const char* const kNames[] = {
      "LC_ALL",       "LC_CTYPE",       "LC_NUMERIC",        "LC_TIME", "LC_COLLATE",
      "LC_MONETARY",  "LC_MESSAGES",    "LC_PAPER",          "LC_NAME", "LC_ADDRESS",
      "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANG",    "LOCPATH"};
  std::string env;
  for (const char* name : kNames) {
    const char* v = std::getenv(name);
    env += v == nullptr ? "-" : std::string("=") + v;
    env += '\0';
  }
  return env;
}

}  // namespace

void SetLocaleFromEnv() {
  // Every object sets the locale when it starts and at every cycle: once
  // it has been set from this environment and nothing has changed it since,
  // setting it again would only search the locale files anew.
  // (Never destroyed: the objects' destructors call this at exit too.)
  static std::string& lastEnv = *new std::string;
  static std::string& lastLocale = *new std::string;
  std::string env = LocaleEnv();
  const char* now = std::setlocale(LC_ALL, nullptr);
  if (!lastLocale.empty() && now != nullptr && env == lastEnv && lastLocale == now) return;

  if (std::setlocale(LC_ALL, "") == nullptr) {
    // Some category names a locale this machine lacks: every category whose
    // locale exists still takes it, the others stay as they are.
    for (int category : {LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY, LC_MESSAGES})
      std::setlocale(category, "");
  }
  // The C locale knows no character beyond ASCII: Japanese text would be
  // lost in every conversion.
  if (IsPlainCType()) std::setlocale(LC_CTYPE, "C.UTF-8");
  const char* set = std::setlocale(LC_ALL, nullptr);
  lastEnv = std::move(env);
  lastLocale = set != nullptr ? set : "";
}

bool IsUtf8Locale() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

bool IsPlainCType() { return IsPlainC(std::setlocale(LC_CTYPE, nullptr)); }

}  // namespace qel
