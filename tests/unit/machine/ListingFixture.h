// A machine and a store prepared as the driver does it, an image built by
// hand line by line, and its listing written to a file of the test's own in
// a fresh folder, so that tests may run side by side and a run killed midway
// leaves nothing in the way of the next.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MachineFixture.h"
#include "TestSupport.h"
#include "foundation/TBasicData.h"
#include "machine/Tcomet2.h"

namespace machinetest {

class ListingFixture : public MachineTest {
 protected:
  // A line of the image: its label, opcode, operand text, address and
  // word count.
  static qel::TSrcDataW& AddLine(const wchar_t* label, const wchar_t* op, const wchar_t* operands,
                                 int abAdr, int words) {
    qel::bd->vecSrcW.push_back(Line(label, op, operands, abAdr, words));
    return qel::bd->vecSrcW.back();
  }
  // The last line added holds a literal: a number placed at `at`, or the
  // characters of `chars` from `at` on.
  static void WithLiteral(int at, int value, const std::wstring& chars = L"") {
    qel::TSrcDataW& s = qel::bd->vecSrcW.back();
    s.vecLiteConst.resize(1);
    s.vecLiteConst[0].Bin = value;
    s.vecLiteConst[0].abAdr = at;
    for (wchar_t c : chars) s.vecLiteConst[0].vecBin.push_back({static_cast<int>(c), at++});
  }
  // A program of the lines startLine to endLine, its literal pool from
  // literalAt on, its last word at lastAdr; the last program added decides
  // the reserved size.
  static void AddProgram(int startLine, int endLine, int literalAt, int lastAdr) {
    qel::TPrgDataW p;
    p.StartLine = startLine;
    p.EndLine = endLine;
    p.AbAdrAtLiteConst = literalAt;
    p.AbAdrAtEnd = lastAdr;
    p.MaxRlWordKazu = lastAdr + 1;
    qel::bd->vecPrgW.push_back(p);
    qel::bd->SetMaxReservedMemoryKazuNW(lastAdr + 1, "");
  }

  // Writes the listing, which must go without a word on the console; its
  // text.
  std::string Write() {
    testsupport::StdoutCapture cap;
    EXPECT_EQ(qel::m->DspRegMemoryNW(name_), 0);
    EXPECT_EQ(cap.Stop(), "");
    return FileText();
  }
  std::string FileText() const { return testsupport::FileBytes(file_); }
  // The listing without its time stamp, the rest of the "Src. File: " line.
  static std::string WithoutStamp(std::string text) {
    const std::size_t from = text.find("Src. File: ");
    const std::size_t end = text.find('\n', from);
    if (from == std::string::npos || end == std::string::npos) return text;
    const std::size_t stamp = text.rfind("    ", end);
    if (stamp != std::string::npos && stamp > from) text.erase(stamp, end - stamp);
    return text;
  }

  // The listing's folder, fresh for each test.
  const testsupport::InTempDir dir_;
  std::string file_ = std::string("tavrelon-listing-") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
  const char* name_ = file_.c_str();
};

}  // namespace machinetest
