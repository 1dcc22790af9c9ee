/*
 * Checks TrimZenOprndComNW, which rewrites each line's OprndComStr according to its opcode,
 * together with the checker's single-line string helpers. The table gives one field before and
 * after the pass for each opcode. The pass must leave a line with no opcode alone and must change
 * nothing when it runs a second time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntakeTestSupport.h"
#include "TestSupport.h"

using intaketest::Load;
using qel::b;
using qel::cs;
using testsupport::U8;

namespace {

struct Field {
  std::wstring op;
  std::wstring before;
  std::wstring after;
};

// Operand fields before and after, by opcode group.
const Field kFields[] = {
    {L"IN", L"BUF,\tLEN ;x", L"BUF, LEN"},
    {L"DS", L"10    ;area", L"10"},
    {L"POP", L"GR1    ,GR2", L"GR1 ,GR2"},
    {L"RET", L"'A;B'", L"'A"},
    {L"START", L"\tBEGIN\t", L"BEGIN"},
    {L"DC", L"'A  B' ,  3 ;x", L"'A  B',3"},
    {L"DC", L"1 , 2 ,\t3", L"1,2,3"},
    {L"DC", L"'A;B'", L"'A;B'"},
    {L"DC", L"'AB;x", L"'AB"},
    {L"DC", L"'A' , 'B'", L"'A' , 'B'"},
    {L"DC", L"3 ,\t'A;\tB' ,  X ; c;d", L"3,'A;\tB',X"},
    {L"DC", L"'IT''S' , 5", L"'IT''S',5"},
    {L"LD", L"GR1,  ='A;B'  ;x", L"GR1, ='A;B'"},
    {L"LD", L"GR1,='A\tB'", L"GR1,='A\tB'"},
    {L"ADDA", L"GR1 , X ;c", L"GR1 , X"},
    {L"JUMP", L"LOOP\t;x", L"LOOP"},
    {L"EXIT", L"A\t;B", L"A\t;B"},
    {L"NOP", L";x", L""},
    {L"LAD", L"GR1,\x3000X", L"GR1,\x3000X"},
    {L"DC", L"1 ,\x3000 2", L"1,\x3000 2"},
};

TEST(TrimZenOprndComNW, CanonicalOperandFieldsByOpcodeGroup) {
  std::vector<std::wstring> lines(std::size(kFields), L" X");
  // This line gets no OpStr, so its field must keep both its tab and its semicolon.
  lines.push_back(L"L");  // no opcode: never touched
  Load(lines);
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    b->vecSrcW[i].OpStr = kFields[i].op;
    b->vecSrcW[i].OprndComStr = kFields[i].before;
  }
  b->vecSrcW.back().OprndComStr = L"A ;\tB";
  EXPECT_EQ(cs->TrimZenOprndComNW(0), 0);
  for (std::size_t i = 0; i < std::size(kFields); ++i)
    EXPECT_EQ(U8(b->vecSrcW[i].OprndComStr), U8(kFields[i].after))
        << U8(kFields[i].op + L" " + kFields[i].before);
  EXPECT_EQ(b->vecSrcW.back().OprndComStr, L"A ;\tB");

  // A second call changes nothing.
  EXPECT_EQ(cs->TrimZenOprndComNW(1), 0);
  for (std::size_t i = 0; i < std::size(kFields); ++i)
    EXPECT_EQ(U8(b->vecSrcW[i].OprndComStr), U8(kFields[i].after));
}

TEST(TrimZenOprndComNW, LineOperations) {
  EXPECT_EQ(cs->DeleteComAllLine(L"A;B;C"), L"A");
  EXPECT_EQ(cs->DeleteComAllLine(L""), L"");
  EXPECT_EQ(cs->TabToSpaceAllLine(L"\tA\t'\t'"), L" A ' '");
  EXPECT_EQ(cs->SpacesToASpaceAllLine(L"  A     B '  '"), L" A B ' '");
  EXPECT_EQ(cs->DeleteComMaeQoteALine(L"X;'A;B'"), L"X");
  EXPECT_EQ(cs->DeleteComMaeQoteALine(L"'A';B;C"), L"'A'");
  EXPECT_EQ(cs->TabToSpaceMaeQoteALine(L"\t'\t'\t'\t"), L" '\t'\t' ");
  EXPECT_EQ(cs->SpacesToASpaceMaeQoteALine(L"A   '  '   B"), L"A '  ' B");
  // An unclosed apostrophe still lets runs of spaces after it shrink to one.
  EXPECT_EQ(cs->SpacesToASpaceMaeQoteALine(L"A   '   B"), L"A ' B");
  // Spaces around commas are removed only outside quotes: "A  ,  B , 'X , Y' , C" becomes "A,B,'X
  // , Y',C".
  EXPECT_EQ(cs->EraseSpaceMaeAtoComma(L"A  ,  B , 'X , Y' , C"), L"A,B,'X , Y',C");
  EXPECT_EQ(cs->EraseSpaceMaeAtoComma(L""), L"");
}

}  // namespace
