// The memory words of DC and DS statements: every DC operand becomes its
// kind, its value and its words (a decimal, hexadecimal or address
// constant one word, a character constant one word per character), and
// every DS statement gets its count of zero words.
#include <climits>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/TCorrectScode.h"
#include "constants/CharWord.h"
#include "foundation/CToolStd.h"
#include "foundation/CharClass.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"
#include "link/LabelIndex.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

// {s} is the operand text, {ord} its ordinal ("1st", "2nd", ...), {n} the
// line number, {v} the value of a decimal constant. The empty-operand and
// the unknown-operand texts are English in both languages, heads included.
const wchar_t kEmptyOperand[] =
    L"Error : line {n}: \"{s}\": The {ord} operand at DC is empty in description.";
const wchar_t kUnknownOperand1[] = L"Prg. Error: line {n}: Unknown else error at DC: \"{s}\"";
const wchar_t kUnknownOperand2[] = L"at the {ord} operand ";
const Msg kNoSuchLabel = {
    L": アドレス定数 {s} と一致する ラベル が存在しない。",
    L"{s} is not an address constant. There does not exist any label which is "
    L"identical with {s}. "};
const Msg kDecRange = {
    L"十進定数 {v} が -32768 から 32767 までの範囲にないので、"
    L"その下位１６ビットが格納される。（仕様2・3（４））  ",
    L"{v} The decimal number constant is out of range. "
    L"It should be between -32768 and 32767. "
    L"So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) "};
// The count text of a DS line that is not wholly a number; {n} is the count
// read from its beginning.
const wchar_t kDsCount[] = L"Prg. Error: Fail to strtoL(); buf={n}";

// The most words one DS line is given: more than the memory holds, so the
// size check of the file rejects such a count, while a count text too large
// for an int cannot exhaust the memory or overflow a counter.
constexpr long long kMaxDsWords = 65536;

int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}

// The low 32 bits of v as a signed int.
int Low32(long long v) {
  const std::uint32_t u = static_cast<std::uint32_t>(static_cast<unsigned long long>(v));
  if (u <= 0x7FFFFFFFu) return static_cast<int>(u);
  return -static_cast<int>(~u) - 1;
}

std::wstring LineNr(int line) { return tStd->IntToWStr(line + 1); }

}  // namespace

int TOprndWChAtDC::StrToBin() {
  vecBin.clear();
  // The text between the opening and the closing apostrophe.
  const std::size_t n = Str.size();
  const std::wstring inner = n >= 2 ? Str.substr(1, n - 2) : std::wstring();
  for (std::size_t i = 0; i < inner.size(); ++i) {
    TCharConstW c;
    if (inner[i] == L'\'' && i + 1 < inner.size() && inner[i + 1] == L'\'') {
      c.Bin = 0x27;
      ++i;
    } else {
      c.Bin = CharWord(inner[i]);
    }
    vecBin.push_back(c);
  }
  return static_cast<int>(vecBin.size());
}

int TCorrectScode::SetMryInAtDC_NW(int p) {
  const LineRange r = LineRange::Of(*b, p, false);
  const link::LabelIndexScope labels(*b, p);
  for (int i = r.first; i < r.last; ++i) {
    TSrcDataW& s = b->vecSrcW[i];
    if (s.OpStr != L"DC"sv) continue;
    s.word_kazu = 0;
    std::wstring text;
    int total = 0;
    const int n = static_cast<int>(s.vecOprndAtDC.size());
    for (int k = 0; k < n; ++k) {
      const std::wstring& str = s.vecOprndAtDC[k].Str;
      if (str.empty() || str == L"#"sv || str == L"+"sv || str == L"-"sv) {
        const std::wstring ord = tStd->GetOrdinalNrStrW(k + 1);
        con::Put(Fill(Fill(Fill(kEmptyOperand, L"{n}", LineNr(i)), L"{ord}", ord), L"{s}", str));
        DiagEnd(Sev::Err);
        break;
      }
      const wchar_t c = str[0];
      if (c == L'#') {
        CkHexAtDCandMryInNW(i, k);
        total += 1;
      } else if (c == L'\'') {
        total += CkCharConstAtDCandMryInNW(i, k);
      } else if (IsDigit(c) || c == L'+' || c == L'-') {
        CkDecAtDCandMryInNW(i, k);
        total += 1;
      } else if (IsCapital(c)) {
        CkAdrConstAtDCandMryInNW(i, k);
        total += 1;
      } else {
        con::Put(Fill(Fill(kUnknownOperand1, L"{n}", LineNr(i)), L"{s}", str));
        con::Endl();
        con::Put(Fill(kUnknownOperand2, L"{ord}", tStd->GetOrdinalNrStrW(k + 1)));
        DiagEnd(Sev::Err);
      }
      text += str;
      if (k != n - 1) text += L',';
    }
    s.word_kazu = total;
    s.OprndComStr = std::move(text);
  }
  return 0;
}

int TCorrectScode::CkHexAtDCandMryInNW(int line, int k) {
  if (!b->IsLineIndex(line)) return 0;
  TSrcDataW& s = b->vecSrcW[line];
  if (k < 0 || k >= static_cast<int>(s.vecOprndAtDC.size())) return 0;
  TOprndWChAtDC& op = s.vecOprndAtDC[k];
  // The digits after "#" as a hexadecimal number, up to the first
  // character that is not a hexadecimal digit.
  long long v = 0;
  for (std::size_t i = 1; i < op.Str.size(); ++i) {
    const int d = HexValue(op.Str[i]);
    if (d < 0) break;
    v = v * 16 + d;
    if (v > INT_MAX) v = INT_MAX;
  }
  op.Bin = static_cast<int>(v);
  op.Type = L"Hex";
  s.word_kazu += 1;
  return 0;
}

int TCorrectScode::CkDecAtDCandMryInNW(int line, int k) {
  if (!b->IsLineIndex(line)) return 0;
  TSrcDataW& s = b->vecSrcW[line];
  if (k < 0 || k >= static_cast<int>(s.vecOprndAtDC.size())) return 0;
  TOprndWChAtDC& op = s.vecOprndAtDC[k];
  // Base 10 with an optional sign; beyond the 64-bit range the nearest
  // limit; anything after the digits is ignored.
  const long long v = std::wcstoll(op.Str.c_str(), nullptr, 10);
  if (v < -32768 || v > 32767) {
    Diag(Sev::Note, line, Fill(T(kDecRange), L"{v}", std::to_wstring(v)), k + 1);
  }
  op.Bin = Low32(v);
  op.Type = L"Dec";
  s.word_kazu += 1;
  return 0;
}

int TCorrectScode::CkCharConstAtDCandMryInNW(int line, int k) {
  if (!b->IsLineIndex(line)) return 0;
  TSrcDataW& s = b->vecSrcW[line];
  if (k < 0 || k >= static_cast<int>(s.vecOprndAtDC.size())) return 0;
  TOprndWChAtDC& op = s.vecOprndAtDC[k];
  int n = CountWordKazuAtCharConst_NAW(op.Str);
  // A constant without its closing apostrophe never gets here (the DC
  // check rejects it); a negative count would move the addresses back.
  if (n < 0) n = 0;
  op.StrToBin();
  op.Type = L"MoziRetuConst";
  s.word_kazu += n;
  return n;
}

int TCorrectScode::CkAdrConstAtDCandMryInNW(int line, int k) {
  if (!b->IsLineIndex(line)) return -1;
  TSrcDataW& s = b->vecSrcW[line];
  if (k < 0 || k >= static_cast<int>(s.vecOprndAtDC.size())) return -1;
  TOprndWChAtDC& op = s.vecOprndAtDC[k];
  const int prg = b->GetPrgNrAtLineNW(line);
  // A label of the constant's own program, its START label (the program's
  // name) included.
  const int at = link::FindLabelLine(*b, prg, op.Str);
  if (at >= 0) {
    b->vecSrcW[at].LabelInUse = true;
    op.Bin = b->vecSrcW[at].abAdr;
  } else {
    // The name of another program of the file: its start address, which
    // the link pass knows for every program.
    const int q = link::FindPrgNr(*b, op.Str);
    if (q < 0 || q == prg) {
      b->DspHead(Sev::Err, line);
      con::Put(Fill(b->T(kNoSuchLabel), L"{s}", op.Str));
      DiagEnd(Sev::Err);
      return -1;
    }
    b->vecPrgW[q].PrgNameInUse = true;
    op.Bin = b->vecPrgW[q].AbAdrAtStart;
  }
  op.Type = L"Label";
  s.word_kazu += 1;
  return 0;
}

int TCorrectScode::SetMryInAtDS_NW(int p) {
  const LineRange r = LineRange::Of(*b, p, false);
  for (int i = r.first; i < r.last; ++i) {
    TSrcDataW& s = b->vecSrcW[i];
    if (s.OpStr != L"DS"sv) continue;
    const wchar_t* text = s.Oprnd1ChH.c_str();
    wchar_t* rest = nullptr;
    long long n = std::wcstoll(text, &rest, 10);
    if (rest != nullptr && *rest != L'\0') {
      con::Put(Fill(kDsCount, L"{n}", std::to_wstring(n)));
      con::Endl();
    }
    if (n < 0) n = 0;
    if (n > kMaxDsWords) n = kMaxDsWords;
    s.word_kazu = static_cast<int>(n);
    s.first_word = 0;
    s.vecWord.assign(static_cast<std::size_t>(n), TWord());
  }
  return 0;
}

}  // namespace qel
