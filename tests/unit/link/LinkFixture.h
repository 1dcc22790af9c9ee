// A source text taken along the driver's road (reading, the first pass,
// the link pass) in a folder of its own, and a store filled by hand for the
// tests that need records no source can give.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "analysis/TCorrectScode.h"
#include "driver/DriverTestSupport.h"
#include "driver/TGame.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"
#include "machine/Tcomet2.h"

namespace linktest {

class LinkTest : public ::testing::Test {
 public:
  void SetUp() override {
    drivertest::WriteFile("tavrelon.ini", "Lang=ENU\n");
    testsupport::StdoutCapture cap;
    game = new TGame();
    qel::cs->CorrectScodeInitW();
    cap.Stop();
    Lang(1);
    Clear();
  }
  void TearDown() override {
    Clear();
    testsupport::StdoutCapture cap;
    delete game;
    cap.Stop();
  }

  static void Clear() {
    qel::b->BasicDataInitW();
    qel::tp->SetKazuZero();
    qel::cs->SetKazuZero();
    qel::b->SetKazuZero();
    qel::m->SetComet2();
  }

  void Lang(int lang) {
    game->SetLang(lang);
    qel::b->SetLang(lang);
    qel::cs->SetLang(lang);
    qel::tp->SetLang(lang);
    qel::m->SetLang(lang);
  }

  // Reads the source and runs the first pass as the driver does; the error
  // sum afterwards. The console text goes to `out`.
  int FirstPass(const std::string& source, std::string* out = nullptr) {
    drivertest::WriteFile("src.casl", source);
    testsupport::StdoutCapture cap;
    const int errors = FirstPassSteps();
    const std::string text = cap.Stop();
    if (out) *out = text;
    return errors;
  }

  // The link pass on a machine prepared as the driver prepares it; its
  // result. The console text goes to `out`.
  int Link(std::string* out = nullptr) {
    testsupport::StdoutCapture cap;
    qel::m->SetComet2();
    qel::m->SetLang(qel::b->GetLang());
    qel::b->InitRegMryNW();
    const int r = game->LinkNW();
    const std::string text = cap.Stop();
    if (out) *out = text;
    return r;
  }

  // Both passes; the link result, or 1000 + the error sum when the first
  // pass stopped.
  int Assemble(const std::string& source, std::string* out = nullptr) {
    std::string first;
    const int errors = FirstPass(source, &first);
    if (out) *out = first;
    if (errors > 0) return 1000 + errors;
    std::string link;
    const int r = Link(&link);
    if (out) *out += link;
    return r;
  }

  static qel::TSrcDataW& Line(int i) { return qel::b->vecSrcW[i]; }
  static qel::TPrgDataW& Prg(int p) { return qel::b->vecPrgW[p]; }
  static int Mem(int adr) { return qel::m->Memory[adr]; }
  // Memory words from address `from` on, `n` of them.
  static std::vector<int> Words(int from, int n) {
    std::vector<int> w;
    for (int a = from; a < from + n; ++a) w.push_back(Mem(a));
    return w;
  }
  static std::string U8(const std::wstring& ws) { return testsupport::U8(ws); }

  // Adds one program to a hand-filled store: one line per opcode (an empty
  // text is a line without a statement); START first and END last.
  static int HandProgram(const std::vector<std::wstring>& ops) {
    const int first = static_cast<int>(qel::b->vecSrcW.size());
    for (const std::wstring& op : ops) {
      qel::TSrcDataW s;
      s.OpStr = op;
      if (op == L"START" || op == L"RET" || op == L"NOP" || op == L"POP") s.word_kazu = 1;
      if (op == L"RET") s.first_word = 0x8100;
      qel::b->vecSrcW.push_back(s);
    }
    qel::TPrgDataW p;
    p.StartLine = first;
    p.EndLine = static_cast<int>(qel::b->vecSrcW.size()) - 1;
    qel::b->vecPrgW.push_back(p);
    return first;
  }

  drivertest::InTempDir tmp;
  TGame* game = nullptr;

 private:
  int FirstPassSteps() {
    using qel::b;
    using qel::cs;
    using qel::tp;
    if (tp->OpenFileToVecNW("src.casl") < 0) return 1;
    b->CopySrcTo_tSrcNW();
    if (tp->EditW() < 0 || game->GetErrorKazu() > 0) return game->GetErrorKazu() + 1;
    if (tp->StartEnd10W() < 0 || game->GetErrorKazu() > 0) return game->GetErrorKazu() + 1;
    if (tp->StartEnd20W() < 0 || game->GetErrorKazu() > 0) return game->GetErrorKazu() + 1;
    const int n = static_cast<int>(b->vecPrgW.size());
    for (int p = 0; p < n; ++p) {
      cs->StartEndNW(p);
      cs->RemoveCommentMarkMae20NW(p);
    }
    if (game->GetErrorKazu() > 0) return game->GetErrorKazu();
    cs->IsAnySrcOutsideStartEndNW();
    if (game->GetErrorKazu() > 0) return game->GetErrorKazu();
    for (int p = 0; p < n; ++p) cs->CkPrgNameNW(p);
    if (game->GetErrorKazu() > 0) return game->GetErrorKazu();
    if (b->CkPrgNameDoubleNW() < 0 || game->GetErrorKazu() > 0) return game->GetErrorKazu() + 1;
    if (game->CkPrgInFileNW() < 0 || game->GetErrorKazu() > 0) return game->GetErrorKazu() + 1;
    b->CkLabelInUseNW();
    b->CkPrgNameInUseNW();
    return game->GetErrorKazu();
  }
};

}  // namespace linktest
