/*
 * Tests TBasicData lookups, its reset and its record types on hand-filled vectors. The lookups map
 * a line to the index of its program and an absolute address to its line. They return -1 on
 * failure and sometimes print to stdout, which StdoutCapture collects for exact comparison.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "foundation/TBasicData.h"

using qel::TBasicData;
using qel::TLiteralConstW;
using qel::TPrgDataW;
using qel::TSrcDataW;
using testsupport::StdoutCapture;

namespace {

// Builds a program record for lines start to end; every other field stays zero.
TPrgDataW Prg(int start, int end) {
  TPrgDataW p;
  p.StartLine = start;
  p.EndLine = end;
  return p;
}

TEST(TBasicDataLookup, ProgramOfALine) {
  TBasicData s;
  {
    StdoutCapture cap;
    // With vecPrgW empty no line can be placed, so the lookup prints a two-line report and returns
    // -1.
    EXPECT_EQ(s.GetPrgNrAtLineNW(3), -1);
    EXPECT_EQ(cap.Stop(),
              "Prg. Error: 0==vecsize\n"
              "StartLine, EndLineが、まだ確定していない。 -1 を返す。\n");
  }
  s.vecPrgW = {Prg(3, 10), Prg(12, 20)};
  StdoutCapture cap;
  EXPECT_EQ(s.GetPrgNrAtLineNW(3), 0);
  EXPECT_EQ(s.GetPrgNrAtLineNW(10), 0);
  EXPECT_EQ(s.GetPrgNrAtLineNW(12), 1);
  EXPECT_EQ(s.GetPrgNrAtLineNW(20), 1);
  EXPECT_EQ(cap.Stop(), "");
  StdoutCapture cap2;
  EXPECT_EQ(s.GetPrgNrAtLineNW(11), -1);
  EXPECT_EQ(cap2.Stop(), "Prg. Error: プログラムの外の行である。 -1 を返す。\n");
}

TEST(TBasicDataLookup, LineOfAnAddressWordsAndLiterals) {
  TBasicData s;
  EXPECT_EQ(s.GetLineAtAbAdrNW(0), -1);
  s.vecSrcW.resize(6);
  s.vecPrgW = {Prg(0, 5)};
  // line 1: DS 5 at 100; line 2: one word at 105; line 3 and 4 use literals.
  s.vecSrcW[1].abAdr = 100;
  s.vecSrcW[1].word_kazu = 5;
  s.vecSrcW[2].abAdr = 105;
  s.vecSrcW[2].word_kazu = 1;
  TLiteralConstW chars;
  chars.vecBin.resize(3);
  for (int i = 0; i < 3; ++i) chars.vecBin[i].abAdr = 200 + i;
  chars.abAdr = 200;
  s.vecSrcW[3].vecLiteConst.push_back(chars);
  TLiteralConstW num;
  num.abAdr = 203;
  s.vecSrcW[4].vecLiteConst.push_back(num);
  s.vecPrgW[0].AbAdrAtLiteConst = 200;
  s.vecPrgW[0].AbAdrAtEnd = 204;

  EXPECT_EQ(s.GetLineAtAbAdrNW(100), 1);
  EXPECT_EQ(s.GetLineAtAbAdrNW(104), 1);
  EXPECT_EQ(s.GetLineAtAbAdrNW(105), 2);
  EXPECT_EQ(s.GetLineAtAbAdrNW(106), -1);
  EXPECT_EQ(s.GetLineAtAbAdrNW(202), 3);
  EXPECT_EQ(s.GetLineAtAbAdrNW(203), 4);
  EXPECT_EQ(s.GetLineAtAbAdrNW(204), -1);  // in the pool, no literal there
  EXPECT_EQ(s.GetLineAtAbAdrNW(500), -1);
}

TEST(TBasicDataReset, InitKeepsLanguageAndCounters) {
  TBasicData s;
  s.SetLang(1);
  s.ErrKazu = 3;
  s.SetTextEdPathH("vi", 0);
  s.SetTextEdPathH("emacs", 1);
  s.vecSrcW.resize(2);
  s.vecPrgW.resize(1);
  s.SrcFileName = "a.casl";
  s.MaxReservedMemoryKazu = 9;
  s.PrgKazuInFile = 1;
  // Only the language, ErrKazu and the editor slots survive; slot 0 returns to gedit, slot 1 is
  // emptied, and sources, programs, file name and counts are cleared.
  s.BasicDataInitW();
  EXPECT_EQ(s.GetLang(), 1);
  EXPECT_EQ(s.GetLangTL(), 1);
  EXPECT_EQ(s.ErrKazu, 3);
  EXPECT_EQ(s.TextEdPathH[0], "gedit");
  EXPECT_EQ(s.TextEdPathH[1], "");
  EXPECT_TRUE(s.vecSrcW.empty());
  EXPECT_TRUE(s.vecPrgW.empty());
  EXPECT_EQ(s.SrcFileName, "");
  EXPECT_EQ(s.MaxReservedMemoryKazu, 0);
  EXPECT_EQ(s.GetPrgKazuInFile(), 0);
}

TEST(TBasicDataSetters, ReportBadValues) {
  TBasicData s;
  // Indexes outside 0 to 2 each print the same three-line report and store 0; 2 is accepted
  // silently.
  for (int bad : {-1, 3}) {
    StdoutCapture cap;
    s.SetTextEdInUseIndex(bad);
    EXPECT_EQ(cap.Stop(),
              "PrgError: index < 0 || 2 < index\n"
              "The index was corrected to be zero.\n"
              "TBasicData::SetTextEdInUseIndex(int)\n");
    EXPECT_EQ(s.TextEdInUseIndex, 0);
  }
  StdoutCapture cap;
  s.SetTextEdInUseIndex(2);
  s.SetPrgKazuInFile(2);
  EXPECT_EQ(cap.Stop(), "");
  EXPECT_EQ(s.TextEdInUseIndex, 2);
  StdoutCapture cap2;
  s.SetPrgKazuInFile(-4);
  EXPECT_EQ(cap2.Stop(),
            "PrgError: kazu is negative. kazu=-4  TBasicData::SetPrgKazuInFile(int)\n");
  // A negative count is reported but still stored, as reading back -4 shows.
  EXPECT_EQ(s.GetPrgKazuInFile(), -4);
}

TEST(Records, FreshRecordsAreZeroAndCopiesAreIndependent) {
  TSrcDataW r;
  EXPECT_EQ(r.word_kazu + r.first_word + r.sec_word + r.rlAdr + r.abAdr, 0);
  EXPECT_FALSE(r.LabelInUse);
  EXPECT_TRUE(r.OprndComChH.empty());
  EXPECT_EQ(r.OprndChH(4), &r.Oprnd4ChH);
  EXPECT_EQ(r.OprndChH(5), nullptr);

  TLiteralConstW lit;
  lit.vecBin.resize(2);
  r.vecLiteConst.push_back(lit);
  r.vecOprndAtDC.resize(3);
  // Changing the copy's nested vectors leaves the original unchanged, so copying duplicates
  // vecLiteConst down to its vecBin, and vecOprndAtDC too.
  TSrcDataW copy = r;
  copy.vecLiteConst[0].vecBin[0].Bin = 65;
  copy.vecOprndAtDC.pop_back();
  EXPECT_EQ(r.vecLiteConst[0].vecBin[0].Bin, 0);
  EXPECT_EQ(r.vecOprndAtDC.size(), 3u);

  TPrgDataW p;
  EXPECT_EQ(p.MaxRlWordKazu + p.AbAdrAtStart + p.AbAdrAtLiteConst + p.AbAdrAtEnd, 0);
  EXPECT_TRUE(p.PrgName.empty());
  EXPECT_FALSE(p.PrgNameInUse);
}

TEST(Records, NegativeStartAddressIsReported) {
  TPrgDataW p;
  {
    StdoutCapture cap;
    EXPECT_EQ(p.GetAbAdrAtStart(), 0);
    EXPECT_EQ(cap.Stop(), "");
  }
  p.AbAdrAtStart = -1;
  StdoutCapture cap;
  // The stored value is returned either way; the report appears only when it is negative.
  EXPECT_EQ(p.GetAbAdrAtStart(), -1);
  EXPECT_EQ(cap.Stop(), "Prg. Error: -1=AbAdrAtStart < 0\n");
}

}  // namespace
