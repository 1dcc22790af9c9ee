// A machine reset and prepared as the driver does it, with an empty store,
// and helpers to load a memory image and run it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TestSupport.h"
#include "foundation/TBasicData.h"
#include "machine/Tcomet2.h"

namespace machinetest {

// One line record for a listing: its label, opcode, operand text, address
// and word count.
inline qel::TSrcDataW Line(const wchar_t* label, const wchar_t* op, const wchar_t* operands,
                           int abAdr, int words) {
  qel::TSrcDataW s;
  s.Label = label;
  s.OpStr = op;
  s.OprndComStr = operands;
  s.abAdr = abAdr;
  s.word_kazu = words;
  return s;
}

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel::bd->BasicDataInitW();
    qel::m->SetComet2();
    qel::m->SetLang(1);
    qel::bd->InitRegMryNW();
  }
  void TearDown() override {
    qel::m->SetComet2();
    qel::bd->BasicDataInitW();
  }

  // Writes the words from address `at` on.
  static void Load(int at, std::initializer_list<int> words) {
    for (int w : words) qel::m->SetMemoryNW(at++, w);
  }

  // Runs the image; returns what the run printed, with the run time masked.
  static std::string Run(int* result = nullptr) {
    testsupport::StdoutCapture cap;
    const int r = qel::m->RunNW();
    if (result) *result = r;
    return MaskTime(cap.Stop());
  }

  // The run time at the end of a run becomes "<T>".
  static std::string MaskTime(const std::string& s) {
    const std::string ja = "（実行時間）\n ";
    if (s.size() >= ja.size() && s.compare(s.size() - ja.size(), ja.size(), ja) == 0) {
      const std::size_t from = s.rfind('\n', s.size() - ja.size() - 1);
      if (from != std::string::npos) return s.substr(0, from + 1) + "<T>" + ja;
    }
    const std::size_t in = s.rfind("\nin ");
    if (in != std::string::npos && s.back() == ' ' && s.find("sec", in) != std::string::npos) {
      return s.substr(0, in + 4) + "<T> ";
    }
    return s;
  }
};

// The texts that frame a run.
inline const char* kStartEn = "The comet2 starts running, please wait for a moment ...,\n";
inline const char* kEndEn = "and it has come to an end of the program\nin <T> ";
inline const char* kStartJa = "\n演算実行 開始、しばらくお待ちください。\nCOMET2 実行中 ";
inline const char* kEndJa = "--> 終了\n<T>（実行時間）\n ";

}  // namespace machinetest
