// The store filled by hand, for the tests of the label, program-name,
// START-operand and address-operand checks.
#pragma once

#include <string>
#include <vector>

#include "analysis/AnalysisFixture.h"

class OperandsTest : public AnalysisTest {
 public:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }

  static void Clear() {
    Reset();
    qel::cs->CommaAriFlagForNextOprnd = 0;
    qel::b->SetLang(1);
  }

  static void Lang(int lang) {
    qel::cs->SetLang(lang);
    qel::b->SetLang(lang);
  }

  // One more program after those already in the store, over the given
  // working texts: its first text is the START line, its last the END line.
  static int AddProgram(const std::vector<std::wstring>& texts) {
    qel::TPrgDataW p;
    p.StartLine = static_cast<int>(qel::b->vecSrcW.size());
    for (const std::wstring& t : texts) {
      qel::TSrcDataW line;
      line.Src = t;
      line.tSrc = t;
      qel::b->vecSrcW.push_back(line);
    }
    p.EndLine = static_cast<int>(qel::b->vecSrcW.size()) - 1;
    qel::b->vecPrgW.push_back(p);
    return static_cast<int>(qel::b->vecPrgW.size()) - 1;
  }

  // A line whose operands 1 to 4 are given, in a program of three lines.
  static int OperandLine(const std::wstring& o1, const std::wstring& o2 = L"",
                         const std::wstring& o3 = L"", const std::wstring& o4 = L"") {
    Program({L"PRG\tSTART", L"", L"\tEND"});
    qel::TSrcDataW& l = Line(1);
    l.Oprnd1ChH = o1;
    l.Oprnd2ChH = o2;
    l.Oprnd3ChH = o3;
    l.Oprnd4ChH = o4;
    return 1;
  }
};
