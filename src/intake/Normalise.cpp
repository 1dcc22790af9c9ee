// The canonical form of an operand field: comment cut, TABs turned into
// blanks, runs of blanks shortened, blanks beside commas removed (DC) and
// both ends trimmed. Where the operands may hold character constants or
// literals, everything from the first to the last apostrophe is kept as it
// stands.
#include <string>
#include <string_view>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/TBasicData.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

constexpr wchar_t kApost = L'\'';
constexpr wchar_t kSemi = L';';

// Applies f to the parts of s that lie outside the span from its first to
// its last apostrophe (the whole of s when it has none).
template <class F>
std::wstring OutsideQote(const std::wstring& s, F f) {
  const std::size_t first = s.find(kApost);
  if (first == std::wstring::npos) return f(s);
  const std::size_t last = s.rfind(kApost);
  return f(s.substr(0, first)) + s.substr(first, last - first + 1) + f(s.substr(last + 1));
}

std::wstring TabsToSpaces(std::wstring s) {
  for (wchar_t& c : s)
    if (c == L'\t') c = L' ';
  return s;
}

std::wstring SpacesToASpace(const std::wstring& s) {
  std::wstring out;
  out.reserve(s.size());
  for (wchar_t c : s)
    if (!(c == L' ' && !out.empty() && out.back() == L' ')) out.push_back(c);
  return out;
}

// Removes every blank that touches a comma, however many stand in a row.
std::wstring SpacesBesideCommasOut(const std::wstring& s) {
  std::wstring out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] != L' ') {
      out.push_back(s[i++]);
      continue;
    }
    std::size_t j = i;
    while (j < s.size() && s[j] == L' ') ++j;
    const bool commaBefore = !out.empty() && out.back() == L',';
    const bool commaAfter = j < s.size() && s[j] == L',';
    if (!commaBefore && !commaAfter) out.append(s, i, j - i);
    i = j;
  }
  return out;
}

// True when every treatment below leaves s as it is: no comment mark, no
// TAB, no run of blanks, no blank at either end and, for DC, none beside a
// comma. Each call of TrimZenOprndComNW visits the whole file, so most
// fields it meets are already in this form.
bool IsCanonical(const std::wstring& s, bool dc) {
  if (s.empty()) return true;
  if (s.front() == L' ' || s.back() == L' ') return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const wchar_t c = s[i];
    if (c == kSemi || c == L'\t') return false;
    if (c != L' ') continue;
    const wchar_t next = s[i + 1];
    if (next == L' ') return false;
    if (dc && (next == L',' || s[i - 1] == L',')) return false;
  }
  return true;
}

}  // namespace

std::wstring TCorrectScode::DeleteComAllLine(std::wstring s) {
  const std::size_t f = s.find(kSemi);
  if (f != std::wstring::npos) s.erase(f);
  return s;
}

std::wstring TCorrectScode::TabToSpaceAllLine(std::wstring s) { return TabsToSpaces(s); }

std::wstring TCorrectScode::SpacesToASpaceAllLine(std::wstring s) { return SpacesToASpace(s); }

std::wstring TCorrectScode::DeleteComMaeQoteALine(std::wstring s) {
  const std::size_t f = s.find(kSemi);
  if (f == std::wstring::npos) return s;
  const std::size_t a = s.find(kApost);
  if (a == std::wstring::npos || f < a) {
    s.erase(f);
    return s;
  }
  // Cut before the first semicolon after the last apostrophe.
  const std::size_t next = s.find(kSemi, s.rfind(kApost));
  if (next != std::wstring::npos) s.erase(next);
  return s;
}

std::wstring TCorrectScode::TabToSpaceMaeQoteALine(std::wstring s) {
  return OutsideQote(s, TabsToSpaces);
}

std::wstring TCorrectScode::SpacesToASpaceMaeQoteALine(std::wstring s) {
  return OutsideQote(s, SpacesToASpace);
}

std::wstring TCorrectScode::EraseSpaceMaeAtoComma(std::wstring s) {
  return OutsideQote(s, SpacesBesideCommasOut);
}

int TCorrectScode::TrimZenOprndComNW(int) {
  for (TSrcDataW& rec : b->vecSrcW) {
    if (rec.OpStr.empty() || rec.OprndComStr.empty()) continue;
    if (IsCanonical(rec.OprndComStr, rec.OpStr == L"DC"sv)) continue;
    std::wstring s = rec.OprndComStr;
    if (IsOpGroupNoLitCharConst(rec.OpStr)) {
      s = DeleteComAllLine(s);
      s = TabToSpaceAllLine(s);
      s = SpacesToASpaceAllLine(s);
    } else if (rec.OpStr == L"DC"sv) {
      s = DeleteComMaeQoteALine(s);
      s = TabToSpaceMaeQoteALine(s);
      s = SpacesToASpaceMaeQoteALine(s);
      s = EraseSpaceMaeAtoComma(s);
    } else if (IsOpGroupWithLitCharConst(rec.OpStr)) {
      s = DeleteComMaeQoteALine(s);
      s = TabToSpaceMaeQoteALine(s);
      s = SpacesToASpaceMaeQoteALine(s);
    } else {
      continue;
    }
    rec.OprndComStr = tStd->TrimSpTab(s);
  }
  return 0;
}

}  // namespace qel
