// Character literals closed and operand fields tidied before they are
// split: the blanks after the first "=" go, the first character literal of
// each line must end with its apostrophe, and before the first "=" the
// blanks at commas go and a ";" ends the text. DC lines keep their text.
#include <string>
#include <string_view>
#include <utility>

#include "analysis/TCorrectScode.h"
#include "constants/ConstantsCommon.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

// {Q} is the quoted operand field, {N} the line number.
const Msg kConstNotClosed = {
    L"{Q}: 文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。\n"
    L"例１． :　'ABC'  （正）\n"
    L"例２． :  'ABC '' 123'  （正）\n"
    L"文字定数の中のアポストロフィ（'）は、二個続けて書く。CASL2の仕様：２．３　（４）",
    L"{Q}: A character constant is not correctly closed. The both ends of the constant must "
    L"be enclosed by a pair of apostrophes. \n"
    L"Good Example 1.:  'ABC' \n"
    L"Good Example 2.:  'ABC '' 123'\n"
    L"Note: An apostrophye (') must be written twice consecutively in a character constant. "
    L"Spec. of CASL2: 2.3 (4)"};
// With a head of its own.
const Msg kLiteralNotClosed = {
    L"エラー：　line={N}: {Q}: リテラル文字定数が正しく閉じていない。\n"
    L"正例１．：　='Ruby' \n"
    L"正例２．：  ='Ruby '' 123'",
    L"Error: line={N}: {Q}: A literal charcter constant is not correctly closed.\n"
    L"Good Example 1.:  ='Ruby' \n"
    L"Good Example 2.:  ='Ruby '' 123'"};

}  // namespace

int TCorrectScode::CkStrConstLiteralNW(int p) {
  const LineRange r = LineRange::Of(*b, p, false);
  for (int i = r.first; i < r.last; ++i) {
    TSrcDataW& s = b->vecSrcW[i];
    if (s.OpStr == L"DC"sv) continue;
    // The field is edited in place; nothing below reads it but through t.
    std::wstring& t = s.OprndComStr;

    // The blanks right after the first "=".
    const std::size_t eq = t.find(L'=');
    if (eq != std::wstring::npos) {
      std::size_t e = eq + 1;
      while (e < t.size() && IsBlankW(t[e])) ++e;
      t.erase(eq + 1, e - (eq + 1));
    }

    // The first character literal of the line.
    const std::size_t j = t.find(L"='");
    if (j != std::wstring::npos) {
      int idx = static_cast<int>(j) + 1;
      DetStrConstGL10(idx, t);
      // The closing test moves idx over the blanks that follow the constant.
      const int closing = idx;
      if (IsStrConstClosedGL10(i, idx, t) < 0) {
        const Msg& m = kLiteralNotClosed;
        con::Put(FillSlots(b->GetLang() == 0 ? m.ja : m.en,
                           {{L"{N}", std::to_wstring(i + 1)}, {L"{Q}", QoteStr(t)}}));
        DiagEnd(Sev::Err);
      } else if (static_cast<std::size_t>(closing) == j + 2 && constants::MayHoldLiteral(s.OpStr)) {
        // ='' holds no character: it would leave the operand without a word.
        // (A line whose instruction takes no literal is explained by its own
        // check.)
        Diag(Sev::Err, i, constants::kEmptyCharLiteral);
      }
    }

    DeleteSpaceOf1stEqMaeNW(t);
  }
  return 0;
}

int TCorrectScode::DetStrConstGL10(int& idx, const std::wstring& text) {
  const int n = static_cast<int>(text.size());
  if (idx < 0) idx = 0;
  ++idx;
  while (idx < n) {
    if (text[idx] == L'\'') {
      if (idx + 1 < n && text[idx + 1] == L'\'') {
        idx += 2;
        continue;
      }
      return 0;
    }
    ++idx;
  }
  idx = n;
  return 0;
}

int TCorrectScode::IsStrConstClosedGL10(int line, int& idx, const std::wstring& text) {
  const int n = static_cast<int>(text.size());
  if (idx >= 0 && idx < n) {
    const int a = idx + 1;
    if (a >= n) return 10;
    if (text[a] == L',') return 20;
    if (text[a] == L';') return 30;
    idx = a;
    while (idx < n && IsBlankW(text[idx])) ++idx;
    if (idx > a) {
      if (idx >= n) {
        idx = n - 1;
        return 60;
      }
      if (text[idx] == L',') return 40;
      if (text[idx] == L';') return 50;
    }
  }
  DspHead(Sev::Err, line);
  con::Put(FillSlots(T(kConstNotClosed), {{L"{Q}", QoteStr(text)}}));
  DiagEnd(Sev::Err);
  return -1;
}

int TCorrectScode::DeleteSpaceOf1stEqMaeNW(std::wstring& text) {
  if (text.empty() || text[0] == L'=') return 0;
  const std::size_t eq = text.find(L'=');
  const std::size_t stop = eq == std::wstring::npos ? text.size() : eq;
  // Without a blank or a ";" before the "=" the text stays as it is.
  bool edits = false;
  for (std::size_t k = 0; k < stop && !edits; ++k) edits = IsBlankW(text[k]) || text[k] == L';';
  if (!edits) return 0;
  std::wstring out;
  out.reserve(text.size());
  std::size_t r = 0;
  auto skipBlanks = [&](std::size_t from) {
    while (from < stop && IsBlankW(text[from])) ++from;
    return from;
  };
  while (r < stop) {
    const wchar_t c = text[r];
    const bool commaNext = r + 1 < text.size() && text[r + 1] == L',';
    if (IsBlankW(c) && commaNext && r + 2 < text.size() && IsBlankW(text[r + 2])) {
      out += L',';
      r = skipBlanks(r + 2);
    } else if (IsBlankW(c) && commaNext) {
      out += L',';
      r += 2;
    } else if (c == L',' && r + 1 < text.size() && IsBlankW(text[r + 1])) {
      out += L',';
      r = skipBlanks(r + 1);
    } else if (c == L';') {
      text = std::move(out);
      return 0;
    } else {
      out += c;
      ++r;
    }
  }
  if (r < text.size()) out.append(text, r, std::wstring::npos);
  text = std::move(out);
  return 0;
}

}  // namespace qel
