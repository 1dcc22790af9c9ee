// The canonical DC field split into its list of operands, each operand
// judged by its first character, and the number of words the statement
// takes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/TCorrectScode.h"
#include "dcds/DcdsText.h"
#include "foundation/CToolStd.h"
#include "foundation/CharClass.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"

namespace qel {

using namespace std::string_view_literals;

using dcds::CloseOfCharConst;

namespace {

// {s} is the quoted operand. Both begin after an empty line.
const Msg kBadFirst = {L"CASL2 で使用できない文字が {s} の中にある。 ",
                       L"There is a non-alphanumeric character  in {s}. "
                       L"It is not allowed in CASL2.  "};
const Msg kStringHint = {
    L"文字列定数（またはリテラル）は ' で始まりで ' で閉じる。",
    L"A string constant, also called a literal string constant, is a sequence of characters "
    L"surrounded by single quotes, as in 'ABC'. "
    L"The literal string constant is not correctly closed. "};
// Word-count messages: English whatever the language, nothing counted.
// {s} is the operand text, {nth} the ordinal of its position.
const wchar_t* const kEmptyOperandE = L"\"{s}\": The {nth} operand at DC is empty in description.";
const wchar_t* const kUnknownElseE = L"\"{s}\": Unknown error of else. ";

// "Error : line <n>: " in English whatever the language.
void PutEnglishErrHead(const CTool& t, int line) {
  con::Put(t.ErrStrEW + t.LineStrEW + tStd->IntToWStr(line + 1) + L": ");
}

}  // namespace

int TCorrectScode::TakeOutOprndsAtDC_NW(int line, int start) {
  if (!b->IsLineIndex(line)) return 0;
  TSrcDataW& rec = b->vecSrcW[line];
  rec.vecOprndAtDC.clear();
  const std::wstring& s = rec.OprndComChH;
  const std::size_t n = s.size();
  std::size_t i = start < 0 ? 0 : static_cast<std::size_t>(start);
  if (i < n) {
    // At most one operand more than the commas after the start.
    std::size_t commas = 0;
    for (std::size_t k = i; k < n; ++k) commas += s[k] == L',' ? 1 : 0;
    rec.vecOprndAtDC.reserve(commas + 1);
  }
  while (i < n) {
    const std::size_t first = i;
    TOprndWChAtDC o;
    if (s[i] == L'\'') {
      // A character constant, and whatever follows it up to a comma that
      // stands outside a constant.
      o.Type = L"CharConst";
      while (i < n && s[i] != L',') {
        if (s[i] == L'\'') {
          const std::size_t close = CloseOfCharConst(s, i);
          i = close == std::wstring::npos ? n : close + 1;
        } else {
          while (i < n && s[i] != L',') ++i;
        }
      }
    } else {
      o.Type = L"Const";
      while (i < n && s[i] != L',') ++i;
    }
    o.Str = s.substr(first, i - first);
    rec.vecOprndAtDC.push_back(std::move(o));
    // Past the comma; a comma at the very end opens no further operand.
    ++i;
  }
  return CkDC_NW(line) > 0 ? 1 : 0;
}

int TCorrectScode::CkDC_NW(int line) {
  if (!b->IsLineIndex(line)) return 0;
  // The checks below read the list and never change it.
  const std::vector<TOprndWChAtDC>& list = b->vecSrcW[line].vecOprndAtDC;
  for (int k = 0; k < static_cast<int>(list.size()); ++k) {
    const std::wstring& raw = list[k].Str;
    const std::size_t first = SkipBlanks(raw, 0);
    if (first == raw.size()) continue;
    const wchar_t c = raw[first];
    if (c == L'#') {
      hexNW(line, k);
    } else if (IsDigit(c) || c == L'+' || c == L'-') {
      decNW(line, k);
    } else if (IsCapital(c)) {
      const int r = adrsNW(line, k);
      if (r > 0) return r;
    } else if (c == L'\'') {
      if (moziretsuNW(line, k) > 0) return 1;
    } else {
      const std::wstring s = tStd->TrimSpTab(raw);
      con::Endl();
      DspHead(Sev::Err, line);
      con::Put(Fill(T(kBadFirst), L"{s}", QoteStr(s)));
      DiagEnd(Sev::Err);
      if (c == L'"') {
        con::Put(T(kStringHint));
        con::Endl();
        if (IsJa()) con::Endl();
      }
      return 1;
    }
  }
  return 0;
}

int TCorrectScode::SetWordKazuAtDC_NW(int line) {
  if (!b->IsLineIndex(line) || b->vecSrcW[line].OpStr != L"DC"sv) return -1;
  TSrcDataW& rec = b->vecSrcW[line];
  // The words are counted on the list as it stands; nothing here changes it.
  const std::vector<TOprndWChAtDC>& list = rec.vecOprndAtDC;
  int sum = 0;
  for (int k = 0; k < static_cast<int>(list.size()); ++k) {
    const std::wstring& s = list[k].Str;
    const wchar_t c = s.empty() ? L'\0' : s[0];
    const bool alone = s.size() == 1;
    if (s.empty() || ((c == L'#' || c == L'+' || c == L'-') && alone)) {
      PutEnglishErrHead(*this, line);
      con::Put(FillSlots(kEmptyOperandE, {{L"{nth}", tStd->GetOrdinalNrStrW(k + 1)}, {L"{s}", s}}));
      con::Endl();
      rec.word_kazu = sum;
      return 0;
    }
    if (c == L'#' || IsDigit(c) || IsCapital(c)) {
      ++sum;
    } else if (c == L'\'') {
      const int chars = CountWordKazuAtCharConst_NAW(s);
      if (chars > 0) sum += chars;
    } else if (c == L'+' || c == L'-') {
      // A sign followed by anything but a digit has been reported by the
      // decimal check and takes no word.
      if (IsDigit(s[1])) ++sum;
    } else {
      PutEnglishErrHead(*this, line);
      con::Put(Fill(kUnknownElseE, L"{s}", s));
      con::Endl();
      return 1;
    }
  }
  rec.word_kazu = sum;
  return 0;
}

}  // namespace qel
