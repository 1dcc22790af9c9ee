/*
 * Keeps the state of the source file being assembled: its lines (vecSrcW), its programs (vecPrgW),
 * the editor paths and the language. The constructor sets the locale and then calls SetBasicData,
 * which goes through BasicDataInitW and also clears the StartLine and EndLine tables. Two look-ups
 * work from the program ranges: GetPrgNrAtLineNW maps a line to its program, and GetLineAtAbAdrNW
 * maps an address to a line.
 */
#include "foundation/TBasicData.h"

#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/Memory.h"

namespace qel {

TBasicData::TBasicData()
    : Lang(0), TextEdInUseIndex(0), MaxReservedMemoryKazu(0), PrgKazuInFile(0) {
  SetLocaleFromEnv();
  SetBasicData();
}

TBasicData::~TBasicData() = default;

void TBasicData::SetBasicData() {
  BasicDataInitW();
  // BasicDataInitW does not touch the seven StartLine and EndLine entries, so they are zeroed
  // here.
  for (int i = 0; i < 7; ++i) StartLine[i] = EndLine[i] = 0;
}

void TBasicData::BasicDataInitW() {
  SetLocaleFromEnv();
  TextEdPathH[0] = "gedit";
  TextEdPathH[1].clear();
  TextEdPathH[2].clear();
  TextEdInUseIndex = 0;
  vecSrcW.clear();
  vecPrgW.clear();
  MaxReservedMemoryKazu = 0;
  SrcFileName.clear();
  PrgKazuInFile = 0;
}

void TBasicData::BasicDataUnSetW() { BasicDataInitW(); }

void TBasicData::SetLang(int lang) {
  Lang = lang;
  SetLangTL(lang);
  SetNoMemoryMessageLang(lang);
}

void TBasicData::SetTextEdInUseIndex(int i) {
  // An index out of range is reported and replaced by 0, not refused.
  if (i < 0 || 2 < i) {
    con::Put("PrgError: index < 0 || 2 < index");
    con::Endl();
    con::Put("The index was corrected to be zero.");
    con::Endl();
    con::Put("TBasicData::SetTextEdInUseIndex(int)");
    con::Endl();
    i = 0;
  }
  TextEdInUseIndex = i;
}

void TBasicData::SetTextEdPathH(const std::string& path, int i) {
  // An index outside 0 to 2 is ignored without a message.
  if (0 <= i && i <= 2) TextEdPathH[i] = path;
}

void TBasicData::SetPrgKazuInFile(int n) {
  if (n < 0) {
    con::Put("PrgError: kazu is negative. kazu=");
    con::Put(n);
    con::Put("  TBasicData::SetPrgKazuInFile(int)");
    con::Endl();
  }
  // A negative count is reported but still stored.
  PrgKazuInFile = n;
}

int TBasicData::GetPrgNrAtLineNW(int line) const {
  if (vecPrgW.empty()) {
    con::Put("Prg. Error: 0==vecsize");
    con::Endl();
    con::Put(L"StartLine, EndLineが、まだ確定していない。 -1 を返す。");
    con::Endl();
    return -1;
  }
  for (std::size_t p = 0; p < vecPrgW.size(); ++p) {
    if (vecPrgW[p].StartLine <= line && line <= vecPrgW[p].EndLine) return static_cast<int>(p);
  }
  con::Put(L"Prg. Error: プログラムの外の行である。 -1 を返す。");
  con::Endl();
  return -1;
}

int TBasicData::GetLineAtAbAdrNW(int adr) const {
  if (vecPrgW.empty()) return -1;
  const int nLines = static_cast<int>(vecSrcW.size());
  // First pass: each line from the first program's start covers the half-open range [abAdr,
  // abAdr+word_kazu). For example, abAdr 100 with word_kazu 2 matches 100 and 101; a line with
  // word_kazu 0 matches nothing.
  for (int i = vecPrgW[0].StartLine < 0 ? 0 : vecPrgW[0].StartLine; i < nLines; ++i) {
    const TSrcDataW& s = vecSrcW[i];
    if (s.abAdr <= adr && adr < s.abAdr + s.word_kazu) return i;
  }
  // Second pass covers a program's literal area, AbAdrAtLiteConst to AbAdrAtEnd inclusive. Only
  // lines with exactly one literal are looked at; a literal with binary words matches its whole
  // span, and one without matches its own abAdr only.
  for (std::size_t prg = 0; prg < vecPrgW.size(); ++prg) {
    const TPrgDataW& p = vecPrgW[prg];
    if (!(p.AbAdrAtLiteConst <= adr && adr <= p.AbAdrAtEnd)) continue;
    const LineRange r = LineRange::Of(*this, static_cast<int>(prg), false);
    for (int i = r.first; i < r.last; ++i) {
      const TSrcDataW& s = vecSrcW[i];
      if (s.vecLiteConst.size() != 1) continue;
      const TLiteralConstW& lit = s.vecLiteConst[0];
      if (!lit.vecBin.empty()) {
        const int first = lit.vecBin[0].abAdr;
        if (first <= adr && adr < first + static_cast<int>(lit.vecBin.size())) return i;
      } else if (lit.abAdr == adr) {
        return i;
      }
    }
  }
  // Unlike GetPrgNrAtLineNW, this prints no message when both passes fail.
  return -1;
}

}  // namespace qel
