// Program names: the label of each START line, judged and stored as the
// program's name; two programs of one file may not share a name; after the
// first pass, the programs after the first that no other program calls.
#include <string>
#include <unordered_map>

#include "analysis/TCorrectScode.h"
#include "foundation/CharClass.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"

namespace qel {

namespace {

// {Q} is the quoted name, {P} and {N} 1-based positions and lengths.
const Msg kFirstLetter = {L"ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。",
                          L"The first letter of a label must be a capital alphabetical letter. "
                          L"A numeral is not allowed to be used as the first letter of a label. "};
const Msg kCharacter = {L"ラベル {Q} の第 {P} 文字目に英大文字、 数字 以外の文字が使われている。 ",
                        L"There is non-alpha-numeral character in the label of {Q}. "};
// A line of its own, without a head, right after kCharacter.
const Msg kSmallLetter = {
    L"ラベル {Q} の第 {P} 文字目に英小文字が使われている。 英小文字は使えない。 ",
    L"There is a small letter in the label. "
    L"A small letter is not allowed in a lebel of casl2. "};
const Msg kLength = {L"ラベル の長さは８文字まで。 ",
                     L"A label must be 1 to 8 characters in length. "};
const Msg kLength2 = {L"{Q}: {N} 文字ある。", L"Label: {Q}: There are {N} letters in it. "};
const Msg kReserved = {L"ラベルに予約語(GR0 - GR7) は使えない。",
                       L"The reserved words(GR0-GR7) are not allowed in a label. "};
// Three lines, the first with a head that names no line.
const Msg kDouble1 = {L"エラー： プログラム名の重複： {Q} が二つある。 ",
                      L"Error : {Q} is already defined. Duplication of the program name. "};
const Msg kDouble2 = {L"プログラム{I} と プログラム{J} の名前 ",
                      L"Program {I}, line {A} and Program {J}, line {B}."};
const Msg kDouble3 = {L"{A} 行目 と {B} 行目にある。", L"Their names must be unique each other. "};
const Msg kNeverCalled = {
    L"プログラム {name} は他のプログラムから呼び出しがなく一度も実行されない。 ",
    L"A program of the \"{name}\" is never executed. "
    L"Becasue it is not called by any other program. "};

std::wstring Nr(int n) { return std::to_wstring(n); }

}  // namespace

int TCorrectScode::CkPrgNameNW(int prg) {
  if (prg < 0 || prg >= static_cast<int>(b->vecPrgW.size())) return -1;
  const int L = b->vecPrgW[prg].StartLine;
  if (!b->IsLineIndex(L)) return -1;
  const std::wstring& s = b->vecSrcW[L].tSrc;
  const std::wstring name = s.substr(0, s.find_first_of(L" \t"));

  // A full-width blank weighs twice: its own message and one more count.
  if (ZenKakuSpaceAnalystNW(name, L) != 0) CountUp(Sev::Err);

  if (name.empty() || !IsCapital(name[0])) {
    Diag(Sev::Err, L, T(kFirstLetter));
    return -2;
  }
  const int p = CkDaiNrMoziNAW(name);
  if (p != 0) {
    const std::wstring q = StrQoteW(name);
    Diag(Sev::Err, L, FillSlots(T(kCharacter), {{L"{Q}", q}, {L"{P}", Nr(p + 1)}}));
    const int small = CkKoMoziNAW(name);
    if (small != 0) {
      con::Put(FillSlots(T(kSmallLetter), {{L"{Q}", q}, {L"{P}", Nr(small + 1)}}));
      DiagEnd(Sev::Err);
    }
    return -3;
  }
  const int n = static_cast<int>(name.size());
  if (n > GetMaxLabelMoziKazu()) {
    Diag(Sev::Err, L, T(kLength));
    con::Put(FillSlots(T(kLength2), {{L"{Q}", StrQoteW(name)}, {L"{N}", Nr(n)}}));
    con::Endl();
    return -4;
  }
  for (int r = 0; r < 9 && YoYakuGoW[r] != nullptr; ++r) {
    if (name == YoYakuGoW[r]) {
      Diag(Sev::Err, L, T(kReserved));
      return -5;
    }
  }
  b->vecPrgW[prg].PrgName = name;
  b->vecSrcW[L].Label = name;
  return 0;
}

// The first pair is the one with the smallest first program, then the
// smallest second: the earliest name that occurs again, with its second
// occurrence. A program without a name (its name failed) is not compared.
int TBasicData::CkPrgNameDoubleNW() {
  const int n = static_cast<int>(vecPrgW.size());
  std::unordered_map<std::wstring, int> first;
  int bestI = -1;
  int bestJ = -1;
  for (int j = 0; j < n; ++j) {
    const std::wstring& name = vecPrgW[j].PrgName;
    if (name.empty()) continue;
    auto it = first.find(name);
    if (it == first.end()) {
      first.emplace(name, j);
    } else if (bestI < 0 || it->second < bestI) {
      bestI = it->second;
      bestJ = j;
    }
  }
  if (bestI < 0) return 0;

  auto fill = [&](const Msg& m) {
    return FillSlots(T(m), {{L"{Q}", StrQoteW(vecPrgW[bestI].PrgName)},
                            {L"{I}", Nr(bestI + 1)},
                            {L"{J}", Nr(bestJ + 1)},
                            {L"{A}", Nr(vecPrgW[bestI].StartLine + 1)},
                            {L"{B}", Nr(vecPrgW[bestJ].StartLine + 1)}});
  };
  con::Put(fill(kDouble1));
  con::Endl();
  con::Put(fill(kDouble2));
  con::Endl();
  con::Put(fill(kDouble3));
  DiagEnd(Sev::Err);
  return -ErrKazu;
}

// The first program is where the run begins, so it is never reported.
int TBasicData::CkPrgNameInUseNW() {
  const int n = static_cast<int>(vecPrgW.size());
  for (int k = 1; k < n; ++k) {
    if (vecPrgW[k].PrgNameInUse) continue;
    Diag(Sev::Warn, vecPrgW[k].StartLine, Fill(T(kNeverCalled), L"{name}", vecPrgW[k].PrgName));
  }
  return 0;
}

}  // namespace qel
