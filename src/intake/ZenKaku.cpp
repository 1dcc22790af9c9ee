// Explains a full-width blank or a two-byte character found in a word of a
// statement (a label, an opcode, an operand, a register name).
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"

namespace qel {

namespace {

// The ideographic (full-width) space, U+3000.
constexpr wchar_t kZenSpace = L'\x3000';

const Msg kZenSpaceMsg = {
    L" の中に全角の空白がある。"
    L" CASL2には全角の空白は使えない。　"
    L" CASL2では半角の空白を使う。",
    L"There is a 2-byte space in the word. "
    L"A 2-byte space is not allowed to be used in casl2. "
    L"A 1-byte space is allowed to be used in casl2.  "
    L"Remove off the 2-byte space in the word. "};

const Msg kZenMozi = {
    L" の中に全角の文字がある。"
    L" CASL2では全角の文字は使えない。",
    L"There is a 2-byte character in the word. "
    L"This character is not allowed to use in CASL2. "
    L"Remove off the 2-byte character. "};

}  // namespace

// Returns the position of the first full-width blank in word after reporting it, or 0 when there
// is none. In Japanese ErrStrJW comes before the quoted word; in English the quoted word is
// followed by a colon.
int TCorrectScode::ZenKakuSpaceAnalystNW(const std::wstring& word, int line) {
  SetLocaleFromEnv();
  const std::size_t at = word.find(kZenSpace);
  if (at == std::wstring::npos) return 0;
  DspHead(Sev::Err, line);
  if (IsJa()) {
    con::Put(ErrStrJW);
    con::Put(QoteStr(word));
  } else {
    con::Put(QoteStr(word));
    con::Put(L": ");
  }
  con::Put(T(kZenSpaceMsg));
  DiagEnd(Sev::Err);
  return static_cast<int>(at);
}

// Takes word by value and hands it on unchanged.
int TCorrectScode::ZenKakuSpaceAnalystNAW(std::wstring word, int line) {
  return ZenKakuSpaceAnalystNW(word, line);
}

// Returns 1 after reporting a full-width blank. Null or a word with no such blank gives 0. ": "
// follows the quoted word in both languages.
int TCorrectScode::ZenKakuSpaceAnalyst(const wchar_t* word, int line) {
  if (word == nullptr) return 0;
  SetLocaleFromEnv();
  const std::wstring w(word);
  if (w.find(kZenSpace) == std::wstring::npos) return 0;
  DspHead(Sev::Err, line);
  if (IsJa()) con::Put(ErrStrJW);
  con::Put(QoteStr(w));
  con::Put(L": ");
  con::Put(T(kZenSpaceMsg));
  DiagEnd(Sev::Err);
  return 1;
}

// Walks word in the locale's multibyte form and returns -2 at the first two-byte character, after
// reporting it. Returns 1 if one-byte characters were seen, else 0.
int TCorrectScode::ZenKakuMoziAnalyst(const wchar_t* word, int line, const std::wstring&) {
  SetLocaleFromEnv();
  if (word == nullptr) return 0;
  const std::string bytes = tStd->wstrTOstr(word);
  if (bytes.empty()) return 0;
  std::vector<char> buf(bytes.size() + 9, '\0');
  bytes.copy(buf.data(), bytes.size());

  // Resets mblen's conversion state before the walk.
  std::mblen(nullptr, 0);
  int seen = 0;
  // The index moves one byte at a time. A byte that begins no character (-1) ends the walk with 0,
  // even after one-byte characters.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Only the bytes that remain of the word are offered.
    const int len = std::mblen(buf.data() + i, bytes.size() - i);
    if (len == -1) return 0;
    if (len == 1) {
      seen = 1;
    } else if (len == 2) {
      DspHead(Sev::Err, line);
      con::Put(QoteStr(word));
      con::Put(L": ");
      // English output also shows the line's full source text when line is a valid index.
      if (!IsJa()) {
        if (b->IsLineIndex(line)) con::Put(b->vecSrcW[line].Src);
        con::Put(L": ");
        con::Endl();
      }
      con::Put(T(kZenMozi));
      DiagEnd(Sev::Err);
      return -2;
    }
  }
  return seen;
}

}  // namespace qel
