// The analysis fixture with one DC, DS or macro line, for the tests of the
// DC, DS and macro statements.
#pragma once

#include <string>

#include "analysis/AnalysisFixture.h"

class DcdsTest : public AnalysisTest {
 public:
  // A program START, the line (opcode op, operand field `field`), END; the
  // index of the line.
  static int FieldLine(const std::wstring& op, const std::wstring& field) {
    Program({L"PRG\tSTART", L"", L"\tEND"});
    Line(1).OpStr = op;
    Line(1).OprndComChH = field;
    Line(1).OprndComStr = field;
    return 1;
  }

  // The operand texts of line k, one after another, each followed by "|".
  static std::wstring Operands(int k) {
    std::wstring s;
    for (const qel::TOprndWChAtDC& o : Line(k).vecOprndAtDC) s += o.Str + L"|";
    return s;
  }
};
