// A store filled by hand with one program, and the checker with zeroed
// counters, for the tests of the statement analysis.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/TBasicData.h"

class AnalysisTest : public ::testing::Test {
 public:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    qel::b->vecSrcW.clear();
    qel::b->vecPrgW.clear();
    qel::cs->SetKazuZero();
    qel::b->SetKazuZero();
    qel::cs->SetLang(1);
  }

  // One program over the given working texts: its START line is the first
  // and its END line the last.
  static void Program(const std::vector<std::wstring>& texts) {
    for (const std::wstring& t : texts) {
      qel::TSrcDataW line;
      line.Src = t;
      line.tSrc = t;
      qel::b->vecSrcW.push_back(line);
    }
    qel::TPrgDataW p;
    p.StartLine = 0;
    p.EndLine = static_cast<int>(texts.size()) - 1;
    qel::b->vecPrgW.push_back(p);
  }

  static qel::TSrcDataW& Line(int k) { return qel::b->vecSrcW[k]; }

  // A program of three lines whose middle line has the opcode and operand 1.
  static int Operand1Line(const std::wstring& op, const std::wstring& oprnd1) {
    Program({L"PRG\tSTART", L"", L"\tEND"});
    Line(1).OpStr = op;
    Line(1).Oprnd1ChH = oprnd1;
    return 1;
  }

  static std::string U8(const std::wstring& ws) { return testsupport::U8(ws); }
};
