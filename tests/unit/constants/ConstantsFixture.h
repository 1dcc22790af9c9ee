// A store filled by hand with programs of a few lines, the checker with
// zeroed counters, and the printed text of one call, for the tests of the
// constant and literal checks.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "analysis/TCorrectScode.h"
#include "foundation/TBasicData.h"

class ConstantsTest : public ::testing::Test {
 public:
  void SetUp() override { Reset(1); }
  void TearDown() override { Reset(1); }

  static void Reset(int lang) {
    qel::b->vecSrcW.clear();
    qel::b->vecPrgW.clear();
    qel::cs->SetKazuZero();
    qel::b->SetKazuZero();
    qel::cs->SetLang(lang);
    qel::b->SetLang(lang);
  }

  // One line of a program: label, opcode, operand field.
  struct L {
    const wchar_t* label;
    const wchar_t* op;
    const wchar_t* field;
  };

  // Appends a program over the given lines (the first is its START line,
  // the last its END line) named by the START line's label. Returns its
  // number.
  static int Program(const std::vector<L>& lines) {
    qel::TPrgDataW p;
    p.StartLine = static_cast<int>(qel::b->vecSrcW.size());
    for (const L& l : lines) {
      qel::TSrcDataW s;
      s.Label = l.label;
      s.OpStr = l.op;
      s.OprndComStr = l.field;
      qel::b->vecSrcW.push_back(s);
    }
    p.EndLine = static_cast<int>(qel::b->vecSrcW.size()) - 1;
    p.PrgName = lines.front().label;
    qel::b->vecPrgW.push_back(p);
    return static_cast<int>(qel::b->vecPrgW.size()) - 1;
  }

  static qel::TSrcDataW& Line(int k) { return qel::b->vecSrcW[k]; }

  // What f prints.
  static std::string Printed(const std::function<void()>& f) {
    testsupport::StdoutCapture cap;
    f();
    return cap.Stop();
  }

  static std::string U8(const std::wstring& ws) { return testsupport::U8(ws); }
};
