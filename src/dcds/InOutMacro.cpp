// The IN and OUT macro instructions. The statement check fixes their size
// at twelve words and tidies the two operand texts; the address pass checks
// that each operand is written as a label and builds the twelve words:
//   PUSH 0,GR1; PUSH 0,GR2; LAD GR1,area; LAD GR2,length; SVC 1 or 2;
//   POP GR2; POP GR1.
// Both operands name labels of the line's own program.
#include <string>
#include <string_view>
#include <vector>

#include "analysis/TCorrectScode.h"
#include "dcds/DcdsText.h"
#include "foundation/CToolStd.h"
#include "foundation/CharClass.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"
#include "link/LabelIndex.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

const Msg kCommaExpected = {
    L"マクロ命令の１番目のオペランドの右にコンマが必要です。　"
    L"IN と OUT のマクロ命令はオペランドを2つとる。",
    L"A comma is expected at the right side of the first operand. "
    L"Each of the IN and OUT macro instructions takes two operands. "};
const Msg kSurplusComma = {L"二つ目のオペランドの右のコンマは不要です。空白が適切です。 ",
                           L"A comma at the right side of the second operand "
                           L"is of no use.  It should be deleted. "};
// Printed after "<operand>: " that stands before the head.
const Msg kBadChar = {L"アドレス定数に英大文字と数字以外の文字がある。",
                      L"There is non-capital and non-alphanumeric character "
                      L"in the address constant. "};
// {m} is the number of characters, {t} the operand.
const Msg kTooLong = {L"アドレス定数は８文字以内。{m} 文字ある。",
                      L"An address constant(or a label) must be written in eight letters or "
                      L"less. There are {m} characters in {t}. "};
// {op} is IN or OUT.
const Msg kReserved = {
    L"{op} マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。ラベル で指定する。（仕様2-4）",
    L"{op} ; Every reserved words (GR0-GR7) cannot be used as an operand of the macro "
    L"instruction. An operand of a macro must be a label in the program. (Spec. 2-4) "};
const Msg kNotLabel = {L"IN と OUT のオペランドはラベルで指定する。（仕様２・４）",
                       L"An operand of IN must be a label in the program. (Spec. 2-4) "
                       L"An operand of OUT must be a label in the program. (Spec. 2-4) "};
const Msg kNotLabelDigit = {L": IN と OUT のオペランドはラベルで指定する。（仕様２・４）",
                            kNotLabel.en};
const Msg kTwoOperandsCk = {L": {op} はオペランドを二つ必要とする。  ",
                            L"{op} takes two operands. "};
// {q} is the quoted operand, {t} the operand.
const Msg kUndefined1 = {
    L"アドレス定数 {t} と一致するラベルが存在しない。ラベルのミススペリングではありませんか？ ",
    L"{q} is an undefined address constant. Neither label nor program name "
    L"is identical with the address constant. Make sure of your spelling of {q}. "};
const Msg kUndefined2 = {L"アドレス定数 {t} と一致するラベルが存在しない。",
                         L"{q} is an undefined address contant. There is not any label or any "
                         L"programming name which is identical with the address contant. "};
const Msg kNotAdrConst1 = {L": {t} はアドレス定数ではない。", L"{t} is not an address constant. "};
const Msg kNotAdrConst2 = {L"{t} はアドレス定数ではない。", L"{t} is not an address constant. "};
const Msg kTwoOperands1 = {L": {op} はオペランドを二つ必要とする。　",
                           L"{op} takes two operands. "};
const Msg kTwoOperands2 = {L"{op} はオペランドを二つ必要とする。　", L"{op} takes two operands. "};

// GR0 to GR7 followed by the end of t, a blank or a comma.
bool IsReservedGRx(const std::wstring& t) {
  if (CharAt(t, 0) != L'G' || CharAt(t, 1) != L'R' || CharAt(t, 2) < L'0' || CharAt(t, 2) > L'7')
    return false;
  const wchar_t after = CharAt(t, 3);
  return after == L'\0' || CTool::IsBlank(after) || after == L',';
}

// A sign followed by a digit.
bool IsSignedDigit(const std::wstring& t, std::size_t i) {
  return (CharAt(t, i) == L'+' || CharAt(t, i) == L'-') && IsDigit(CharAt(t, i + 1));
}

}  // namespace

int TCorrectScode::macro2NW(int line) {
  if (!b->IsLineIndex(line)) return 0;
  TSrcDataW& rec = b->vecSrcW[line];
  rec.word_kazu = 12;

  // Operand 1 carries the comma that separates it from operand 2.
  std::wstring& o1 = rec.Oprnd1ChH;
  if (!o1.empty() && o1.back() == L',') {
    o1.pop_back();
    if (!o1.empty() && IsBlank(o1.back())) o1.pop_back();
  } else {
    Diag(Sev::Err, line, kCommaExpected);
  }

  std::wstring& o2 = rec.Oprnd2ChH;
  if (!o2.empty()) {
    if (o2.back() == L',') {
      o2.pop_back();
      Diag(Sev::Warn, line, kSurplusComma);
    } else if (IsBlank(o2.back())) {
      o2.pop_back();
    }
  }
  return 0;
}

int TCorrectScode::address3_ckNW(int line, int k) {
  if (!b->IsLineIndex(line) || (k != 1 && k != 2)) return 1;
  const TSrcDataW& rec = b->vecSrcW[line];
  const std::wstring t = k == 1 ? rec.Oprnd1ChH : rec.Oprnd2ChH;
  const std::wstring& op = rec.OpStr;
  const wchar_t c = CharAt(t, 0);

  if (IsCapital(c)) {
    if (CkDaiNrMozi(t) == 1) {
      con::Put(t + L": ");
      Diag(Sev::Err, line, kBadChar);
    }
    const int m = CkMoziKazu(t);
    if (m > 8) {
      Diag(Sev::Err, line, FillSlots(T(kTooLong), {{L"{m}", tStd->IntToWStr(m)}, {L"{t}", t}}));
      return 1;
    }
    if (IsReservedGRx(t)) {
      Diag(Sev::Err, line, Fill(T(kReserved), L"{op}", op));
      return 1;
    }
    return 0;
  }
  if (c == L'#' || IsSignedDigit(t, 0)) {
    Diag(Sev::Err, line, kNotLabel);
    return 1;
  }
  if (IsDigit(c)) {
    Diag(Sev::Err, line, kNotLabelDigit);
    return 1;
  }
  if (c == L'=') {
    const wchar_t d = CharAt(t, 1);
    if (d == L'#' || IsDigit(d) || IsSignedDigit(t, 1) || d == L'\'') {
      Diag(Sev::Err, line, kNotLabel);
      return 1;
    }
    return 0;
  }
  if (t.empty()) {
    if (ErrKazu == 0) Diag(Sev::Err, line, Fill(T(kTwoOperandsCk), L"{op}", op));
    return 1;
  }
  // Lower case and other signs are reported by the expansion.
  return 0;
}

int TCorrectScode::InOut1NW(int line) {
  if (!b->IsLineIndex(line)) return 1;
  TSrcDataW& rec = b->vecSrcW[line];
  std::vector<TWord>& words = rec.vecWord;
  words.clear();
  auto put = [&words](int bin) {
    TWord w;
    w.Bin = bin;
    words.push_back(w);
  };
  for (int bin : {0x7001, 0x0000, 0x7002, 0x0000, 0x1210}) put(bin);

  // The labels of the line's own program only; a line in no program finds
  // none.
  const int prg = b->GetPrgNrAtLineNW(line);

  // Operand k not found: what it is said to be.
  auto report = [&](int k, const std::wstring& t) {
    const wchar_t c = CharAt(t, 0);
    if (IsReservedGRx(t)) return;  // the operand check has said so
    if (IsCapital(c)) {
      const Msg& m = k == 1 ? kUndefined1 : kUndefined2;
      Diag(Sev::Err, line, FillSlots(T(m), {{L"{q}", QoteStr(t)}, {L"{t}", t}}));
    } else if (c != L'\0') {
      Diag(Sev::Err, line, Fill(T(k == 1 ? kNotAdrConst1 : kNotAdrConst2), L"{t}", t));
    } else if (ErrKazu == 0) {
      Diag(Sev::Err, line, Fill(T(k == 1 ? kTwoOperands1 : kTwoOperands2), L"{op}", rec.OpStr));
    }
  };

  const std::wstring o1 = rec.Oprnd1ChH;
  const int l1 = link::FindLabelLine(*b, prg, o1);
  if (l1 < 0) {
    report(1, o1);
    return 1;
  }
  b->vecSrcW[l1].LabelInUse = true;
  put(b->vecSrcW[l1].abAdr);
  put(0x1220);

  const std::wstring o2 = rec.Oprnd2ChH;
  const int l2 = link::FindLabelLine(*b, prg, o2);
  if (l2 < 0) {
    report(2, o2);
    return 1;
  }
  b->vecSrcW[l2].LabelInUse = true;
  put(b->vecSrcW[l2].abAdr);
  put(0xF000);

  put(rec.OpStr == L"IN"sv ? 0x0001 : 0x0002);
  put(0x7120);
  put(0x7110);
  return 0;
}

}  // namespace qel
