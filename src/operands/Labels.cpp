// Labels: taken out of every line of a program and judged (a label with no
// instruction, its first letter, its characters, its length, the register
// names), then the first pair of equal labels in the program; after the first
// pass, the labels that nothing refers to.
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/CharClass.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"
#include "link/LabelIndex.h"

namespace qel {

namespace {

// {q} is the quoted label (the working text for a line with no instruction),
// {label} the bare label, {n} its length, {max} the longest label allowed.
const Msg kNoInstruction = {L": {q}: ラベルはあるが、命令語の記述がない。",
                            L"{q}: A label is detected. But there is not any instruction code "
                            L"in the line. "};
const Msg kFirstLetter = {
    L"{q}: ラベルの先頭文字は英大文字であること。先頭文字に数字は使えない。",
    L"{q}: The first letter of a label must be a capital alphabetical letter. "
    L"A numeral cannot be used as the first letter. "};
const Msg kCharacter = {L"ラベル {label} に英大文字、 数字 以外の文字が使われている。 ",
                        L"There is an unsuitable character in the label of '{label}'. "};
const Msg kLength = {L"{q} ラベルの長さは {max} 文字まで。 {n} 文字ある。",
                     L"{q} A label must be 1 to 8 characters in length. "
                     L"It includes {n} characters in it. "};
const Msg kReserved = {L"ラベルに予約語(GR0 - GR7) は使えない。",
                       L"The reserved words (GR0-GR7) is not allowed in a label of casl2. "};
// {i} and {j} are the 1-based lines of the first two equal labels.
const Msg kDouble = {L"エラー： {i} 行目 と {j} 行目： 同じラベル {label} が二つある。",
                     L"Error : The label {label} is already defined. "
                     L"Duplication of the same label of {label}. line={i} and line={j} "
                     L"All of the labels must be unique in a program. "};
const Msg kUnreferenced = {L"ラベル {q} は一度も参照されない。 ", L"{q}Unreferenced label  "};

std::wstring Nr(int n) { return std::to_wstring(n); }

}  // namespace

int TCorrectScode::Label30GNW(int first, int last) {
  if (first < 0) first = 0;
  if (last >= static_cast<int>(b->vecSrcW.size())) last = static_cast<int>(b->vecSrcW.size()) - 1;

  // Take the label out of every line. A label followed by nothing but blanks
  // (what is left of "LOOP ;remark" once the comment is cut) has no
  // instruction either: the address pass would never place it, and every
  // reference to it would silently point at address 0.
  for (int i = first; i <= last; ++i) {
    TSrcDataW& line = b->vecSrcW[i];
    const std::wstring& w = line.tSrc;
    line.Label.clear();
    if (w.empty() || IsBlank(w[0])) continue;
    const std::size_t p = FindBlank(w);
    line.Label.assign(w, 0, p);
    if (p != std::wstring::npos && SkipBlanks(w, p) < w.size()) continue;
    // This message speaks the store's language.
    b->DspHead(Sev::Err, i);
    con::Put(Fill(b->T(kNoInstruction), L"{q}", QoteStr(tStd->TrimSpTab(w))));
    DiagEnd(Sev::Err);
  }

  for (int i = first; i <= last; ++i) {
    const std::wstring& label = b->vecSrcW[i].Label;
    if (!label.empty() && !IsCapital(label[0]))
      Diag(Sev::Err, i, Fill(T(kFirstLetter), L"{q}", StrQoteW(label)));
  }

  // Only the first line of the program with such a label is reported.
  for (int i = first; i <= last; ++i) {
    const std::wstring& label = b->vecSrcW[i].Label;
    if (label.empty() || CkDaiNrMoziNAW(label) <= 0) continue;
    Diag(Sev::Err, i, Fill(T(kCharacter), L"{label}", label));
    ZenKakuSpaceAnalystNW(label, i);
    break;
  }

  for (int i = first; i <= last; ++i) {
    const std::wstring& label = b->vecSrcW[i].Label;
    const int n = static_cast<int>(label.size());
    if (n <= GetMaxLabelMoziKazu()) continue;
    Diag(Sev::Err, i,
         FillSlots(
             T(kLength),
             {{L"{q}", StrQoteW(label)}, {L"{max}", Nr(GetMaxLabelMoziKazu())}, {L"{n}", Nr(n)}}));
  }

  for (int i = first; i <= last; ++i) {
    const std::wstring& label = b->vecSrcW[i].Label;
    if (label.empty()) continue;
    for (int r = 0; r < 9 && YoYakuGoW[r] != nullptr; ++r) {
      if (label[0] == YoYakuGoW[r][0] && label == YoYakuGoW[r]) {
        Diag(Sev::Err, i, T(kReserved));
        break;
      }
    }
  }

  CkLabelDoubleNW(first, last);
  return 0;
}

// The first pair is the one with the smallest first line, then the smallest
// second line: the earliest label that occurs again, with its second
// occurrence. One index of the labels finds it in a single walk.
int TCorrectScode::CkLabelDoubleNW(int first, int last) {
  if (first < 0) first = 0;
  if (last >= static_cast<int>(b->vecSrcW.size())) last = static_cast<int>(b->vecSrcW.size()) - 1;
  // The labels met so far, each to its first line; a first line is marked
  // once its label has come again (later repeats change nothing).
  const std::size_t n = last >= first ? static_cast<std::size_t>(last - first + 1) : 0;
  link::LabelTable seen(*b, n);
  std::vector<bool> repeated(n, false);
  int bestI = -1;
  int bestJ = -1;
  for (int i = first; i <= last; ++i) {
    if (b->vecSrcW[i].Label.empty()) continue;
    const int f = seen.Add(i);
    if (f == i || repeated[static_cast<std::size_t>(f - first)]) continue;
    repeated[static_cast<std::size_t>(f - first)] = true;
    if (bestI < 0 || f < bestI) {
      bestI = f;
      bestJ = i;
    }
  }
  if (bestI < 0) return 0;

  // No head and no line end: the summary that ends the pass follows.
  con::Put(FillSlots(
      T(kDouble),
      {{L"{label}", b->vecSrcW[bestI].Label}, {L"{i}", Nr(bestI + 1)}, {L"{j}", Nr(bestJ + 1)}}));
  CountUp(Sev::Err);
  return -1;
}

int TBasicData::CkLabelInUseNW() {
  for (const TPrgDataW& prg : vecPrgW) {
    const int last = prg.EndLine < static_cast<int>(vecSrcW.size())
                         ? prg.EndLine
                         : static_cast<int>(vecSrcW.size());
    for (int j = prg.StartLine + 1; j < last; ++j) {
      if (j < 0) continue;
      const TSrcDataW& line = vecSrcW[j];
      if (line.Label.empty() || line.LabelInUse) continue;
      Diag(Sev::Note, j, Fill(T(kUnreferenced), L"{q}", QoteStr(line.Label)));
    }
  }
  return 0;
}

}  // namespace qel
