// Opcode recognition: every opcode of a program must be one of the 36
// mnemonics of CASL II. The first one that is not is explained with the
// usual causes and ends the check.
#include <cwchar>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"

namespace qel {

namespace {

const wchar_t* const kMnemonics[] = {
    L"START", L"END",  L"DC",  L"DS",  L"LD",  L"LAD", L"ST",  L"ADDA",  L"SUBA",
    L"ADDL",  L"SUBL", L"AND", L"OR",  L"XOR", L"CPA", L"CPL", L"SRA",   L"SRL",
    L"SLA",   L"SLL",  L"JPL", L"JMI", L"JZE", L"JNZ", L"JOV", L"JUMP",  L"CALL",
    L"RET",   L"PUSH", L"POP", L"NOP", L"SVC", L"IN",  L"OUT", L"RPUSH", L"RPOP"};

// Capacity of the opcode copy of the comma hint, terminator included.
constexpr int kOpCopy = 95;

const Msg kNotInTable = {
    L" は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  正しい 命令語 "
    L"の記述が必要です。 ",
    L" is neither an assembler instruction nor a machine instruction nor a macro instruction. "};
const Msg kZenSpace = {L"Error: 全角の空白文字がある。", L"Error: 2-Byte Space"};
const Msg kSmallLetter1 = {L": 演算子 ", L"There is a small letter in "};
const Msg kSmallLetter2 = {L" の中に小文字がある。", L". "};
const Msg kCommaAfterOp = {L"演算子の右は空白にする。コンマは不要です。 ",
                           L"A space is expected at the right side of the opcode. "
                           L"A comma is of no use. "};

bool IsMnemonic(const std::wstring& op) {
  static const std::unordered_set<std::wstring_view> kSet(std::begin(kMnemonics),
                                                          std::end(kMnemonics));
  return kSet.count(op) != 0;
}

bool HasSmallLetter(const std::wstring& s) {
  for (wchar_t c : s)
    if (c >= L'a' && c <= L'z') return true;
  return false;
}

}  // namespace

int TCorrectScode::CkOpStrNW(int prg) {
  const LineRange r = LineRange::Of(*b, prg, true);
  for (int L = r.first; L < r.last; ++L) {
    const std::wstring op = b->vecSrcW[L].OpStr;
    if (op.empty() || IsMnemonic(op)) continue;

    // Message 1: English has no ": " after the line number.
    if (IsJa()) {
      DspHead(Sev::Err, L);
    } else {
      con::Put(ErrStrEW + LineStrEW + tStd->IntToWStr(L + 1));
    }
    con::Put(QoteStr(op) + T(kNotInTable));
    DiagEnd(Sev::Err);

    ZenKakuSpaceAnalystNW(op, L);
    if (op.find(L'\x3000') != std::wstring::npos) {
      con::Put(T(kZenSpace));
      DiagEnd(Sev::Err);
    }
    // The semicolon check counts its own message; the fault counts once more.
    if (RemoveNoOprndOpSemiColnNW(L) < 0) CountUp(Sev::Err);
    if (HasSmallLetter(op)) {
      DspHead(Sev::Err, L);
      con::Put(T(kSmallLetter1) + op + T(kSmallLetter2));
      DiagEnd(Sev::Err);
    }
    MoziAnalyst3NW(L);
    return -ErrKazu;
  }
  return 0;
}

// An opcode longer than the copy is no mnemonic anyway and gets no hint.
int TCorrectScode::MoziAnalyst3NW(int line) {
  if (!b->IsLineIndex(line)) return 0;
  const std::wstring& opStr = b->vecSrcW[line].OpStr;
  if (opStr.size() >= static_cast<std::size_t>(kOpCopy)) return 0;
  wchar_t op[kOpCopy];
  tStd->CopyStrS(op, kOpCopy, opStr.c_str());
  const std::size_t n = std::wcslen(op);
  if (n == 0 || op[n - 1] != L',') return 0;
  Diag(Sev::Err, line, kCommaAfterOp);
  return 1;
}

}  // namespace qel
