// The first operand of a machine instruction, checked by the form of the
// instruction: register first, register only (POP), address first. Each
// check returns the running error count, which stops the encoding.
#include <string_view>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

// {op} is the mnemonic.
const Msg kR1 = {L"{op} の右にレジスター名がない。",
                 L"A general register(GR0-GR7) is expected at the right side of {op}. "};
const Msg kR2 = {L"{op} 元を示すレジスター名又はアドレス名（ラベル）が必要。",
                 L"An operand is expected at the right side of {op}. "};
const Msg kR3 = {L"{op} の右に正しいレジスター名が必要。",
                 L"An exact general register name is expected at the right side of {op}. "};
const Msg kP1 = {L"{op} の右にレジスター名がない。",
                 L"There is not any GRn at the right side of {op}. "};
const Msg kP2 = {L"{op} の右に正しいレジスター名が必要。",
                 L"An exact register name is expected at the right side of {op}. "};
const Msg kA1 = {L"{op} は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。",
                 L"{op} does not take one of the general registers GR0-GR7 as the 1st operand. "};
// What an address-first instruction expects when its operand is missing.
const Msg kA3Jump = {L"{op} は分岐先を示すアドレス名（ラベル）が必要。",
                     L"An operand is expected at the right side of the {op}. "
                     L"The operand specifies a branching address. "};
const Msg kA3Call = {
    L"{op} 命令は呼び出し先を示すアドレス（ラベル）が必要。 "
    L"ただし、他のプログラム名は指定できるが、"
    L"他のプログラム内のラベルは指定できない。 ",
    L"An operand is expected at the right side of the CALL. "
    L"ただし、他のプログラム名は指定できるが、"
    L"他のプログラム内のラベルは指定できない。 "};
const Msg kA3Push = {
    L"{op}命令はオペランドとして"
    L"（スタック内容が格納してある）アドレス名（ラベル）が必要。",
    L"PUSH takes an address constant ( or a label) as an operand. "
    L"The stacked contents are stored at the address. "};
const Msg kA3Svc = {L"命令 {op} はオペランドとしてアドレス名（ラベル）が必要。",
                    L"SVC takes an address constant(or a label) as an operand. "};
const Msg kA3Else = {L"Error of else: {op} ", L"Error of else: {op} "};

// Operand 1 of the line; an empty text for a line outside the store.
const wchar_t* Operand1(int line) {
  if (!b->IsLineIndex(line)) return L"";
  return b->vecSrcW[line].Oprnd1ChH.c_str();
}

// "G", "R" and a digit 0 to 7 as the first three characters.
bool BeginsWithGRx(const wchar_t* s) {
  return s[0] == L'G' && s[1] == L'R' && s[2] >= L'0' && s[2] <= L'7';
}

}  // namespace

int TCorrectScode::CkOpType12OprndOneIsGRX(int line, std::wstring op, std::wstring, std::wstring) {
  const wchar_t* o1 = Operand1(line);
  if (o1[0] == L'\0') {
    // Then the wrong-register message for the empty text as well.
    Diag(Sev::Err, line, Fill(T(kR1), L"{op}", op));
  } else if (BeginsWithGRx(o1) && IsOprnd1GRxNW(line, 1)) {
    if (o1[3] == L'\0') Diag(Sev::Err, line, Fill(T(kR2), L"{op}", op));
    return ErrKazu;
  }
  Diag(Sev::Err, line, QoteStr(o1) + Fill(T(kR3), L"{op}", op));
  ZenKakuSpaceAnalystNW(o1, line);
  RegMoziAnalystNW(o1, line);
  return ErrKazu;
}

int TCorrectScode::CkOpType4OprndOneGRxOnly(int line, std::wstring op) {
  const wchar_t* o1 = Operand1(line);
  if (o1[0] == L'\0') {
    Diag(Sev::Err, line, Fill(T(kP1), L"{op}", op));
  } else if (BeginsWithGRx(o1) && IsOprnd1GRxType(line, 1, op)) {
    return ErrKazu;
  }
  Diag(Sev::Err, line, std::wstring(o1) + L": " + Fill(T(kP2), L"{op}", op));
  RegMoziAnalystNW(o1, line);
  return ErrKazu;
}

int TCorrectScode::CkOpType3OprndOneIsAdr(int line, std::wstring op, std::wstring opJ,
                                          std::wstring opE) {
  const wchar_t* o1 = Operand1(line);
  if (o1[0] == L'G') {
    // A label such as GO is an address; a register draws the register
    // test's own error and this one.
    if (BeginsWithGRx(o1) && IsOprnd1GRxType(line, 1, op))
      Diag(Sev::Err, line, Fill(T(kA1), L"{op}", op));
    return ErrKazu;
  }
  if (o1[0] != L'\0') return ErrKazu;

  // A header line with the instruction's name, then what it expects.
  if (IsJa()) {
    DspHead(Sev::Err, line);
    con::Put(opJ + L"  ");
  } else {
    con::Put(ErrStrEW + LineStrEW + tStd->IntToWStr(line + 1) + L" " + opE + L":  ");
  }
  con::Endl();
  const Msg* what = &kA3Else;
  if (IsJumpGroupOp(op)) {
    what = &kA3Jump;
  } else if (op == L"CALL"sv) {
    what = &kA3Call;
  } else if (op == L"PUSH"sv) {
    what = &kA3Push;
  } else if (op == L"SVC"sv) {
    what = &kA3Svc;
    DspHead(Sev::Err, line);
  }
  con::Put(Fill(T(*what), L"{op}", op));
  DiagEnd(Sev::Err);
  return ErrKazu;
}

int TCorrectScode::CkOpType12OprndOneIsGRXNW(int line, std::wstring op, std::wstring opJ,
                                             std::wstring opE) {
  return CkOpType12OprndOneIsGRX(line, op, opJ, opE);
}

int TCorrectScode::CkOpType4OprndOneGRxOnlyNW(int line, std::wstring op) {
  return CkOpType4OprndOneGRxOnly(line, op);
}

int TCorrectScode::CkOpType3OprndOneIsAdrNW(int line, std::wstring op, std::wstring opJ,
                                            std::wstring opE) {
  return CkOpType3OprndOneIsAdr(line, op, opJ, opE);
}

}  // namespace qel
