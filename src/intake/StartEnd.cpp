// The frame of every program: a label on the START line, none on the END
// line, and nothing but blanks and comments between two programs.
#include <string>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"

namespace qel {

namespace {

// Shown when the START line has no label, that is when its source text begins with a blank.
const Msg kStartLabel = {L"START アセンブラ命令の左にラベルが必要",
                         L"A label is expected at the left side "
                         L"of the START assembler instruction. "};
// Two texts, each put on a line of its own; the second has no English text, so only the first is
// shown in English.
const Msg kEndLabel[] = {
    {L"END アセンブラ命令の左にラベルがある。 ",
     L"There is a label at the left side "
     L"of the END assembler instruction. "
     L"It is of no use. "},
    {L"END アセンブラ命令の左のラベルには、"
     L"CASL2 仕様上の役目はないので不要である。",
     nullptr},
};
const Msg kTextBetween = {
    L"プログラムとプログラムの間にソースコードがある。"
    L"END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。"
    L"コメント記号(;)を前置する、あるいは、削除する。",
    L" "
    L": There are some unknown string between two programs. "
    L"There are some unknown string between END and START. "
    L"It should be deleted. Or a comment mark(;) "
    L"is expected at the left side of the description."};

}  // namespace

// Checks program p's frame: a label on its START line, none on its END line. START is checked
// first, and an error there returns 1 without looking at END. An out-of-range p, START index or
// END index gives 0 with no message.
int TCorrectScode::StartEndNW(int p) {
  if (p < 0 || p >= static_cast<int>(b->vecPrgW.size())) return 0;
  const int s = b->vecPrgW[p].StartLine;
  const int e = b->vecPrgW[p].EndLine;
  if (!b->IsLineIndex(s) || !b->IsLineIndex(e)) return 0;

  const std::wstring& startSrc = b->vecSrcW[s].Src;
  // An empty START line passes: only a blank first character counts as a missing label.
  if (!startSrc.empty() && IsBlank(startSrc[0])) {
    Diag(Sev::Err, s, kStartLabel);
    return 1;
  }
  const std::wstring& endSrc = b->vecSrcW[e].Src;
  // A non-blank first character means text in the label column; an empty END line is reported the
  // same way.
  if (endSrc.empty() || !IsBlank(endSrc[0])) {
    DspHead(Sev::Err, e);
    // T picks the language's text; a null text is skipped, and the error is counted once after all
    // lines are put.
    for (const Msg& m : kEndLabel) {
      if (T(m) == nullptr) continue;
      con::Put(T(m));
      con::Endl();
    }
    CountUp(Sev::Err);
    return 1;
  }
  return 0;
}

// Scans the lines strictly between one program's END and the next one's START in the edited text
// tSrc, where EditW has already emptied comment lines. Returns -1 after reporting the first such
// line, and 0 when there are none or fewer than two programs.
int TCorrectScode::IsAnySrcOutsideStartEndNW() {
  const int prgKazu = static_cast<int>(b->vecPrgW.size());
  if (prgKazu < 2) return 0;
  const int lineKazu = static_cast<int>(b->vecSrcW.size());

  for (int k = 0; k + 1 < prgKazu; ++k) {
    // The range is inclusive at both ends; from is raised to 0 and the scan stays below the line
    // count.
    const int from = b->vecPrgW[k].EndLine + 1;
    const int to = b->vecPrgW[k + 1].StartLine - 1;
    for (int i = from < 0 ? 0 : from; i <= to && i < lineKazu; ++i) {
      const std::wstring& t = b->vecSrcW[i].tSrc;
      std::size_t first = std::wstring::npos;
      std::size_t last = 0;
      // First and last non-blank positions: for t = L"  ab " first is 2, last is 3, and trimmed is
      // "ab".
      for (std::size_t j = 0; j < t.size(); ++j)
        if (!IsBlank(t[j])) {
          if (first == std::wstring::npos) first = j;
          last = j;
        }
      if (first == std::wstring::npos) continue;

      const std::wstring trimmed = t.substr(first, last - first + 1);
      con::Endl();
      con::Put(L"indexFirst=" + tStd->IntToWStr(static_cast<int>(first)));
      con::Endl();
      con::Put(L"indexLast=" + tStd->IntToWStr(static_cast<int>(last)));
      con::Endl();
      con::Put(L"1. [" + t + L"]");
      con::Endl();
      con::Put(L"2. [" + trimmed + L"]");
      con::Endl();
      con::Put(L"3. size=" + tStd->IntToWStr(static_cast<int>(trimmed.size())));
      con::Endl();

      DspHead(Sev::Err, i);
      con::Put(StrQoteW(trimmed));
      con::Put(T(kTextBetween));
      DiagEnd(Sev::Err);
      return -1;
    }
  }
  return 0;
}

}  // namespace qel
