/*
 * Sets up the reporting state shared by the checker objects: the listing file names, the bilingual
 * label texts and the four counters. It also provides opcode group tests and the printing of
 * diagnostics. A diagnostic is a head from DspHead (label, 1-based line, optional constant
 * number), then its text, then DiagEnd, which ends the line and raises one counter. Diag runs
 * these steps in that order. These are the counters that TGame sums after each cycle.
 */
#include "foundation/CTool.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/CToolStd.h"
#include "foundation/Console.h"

namespace qel {

CTool::CTool() {
  SetLocaleFromEnv();
  LangTL = 0;
  // StrCpyS truncates to the buffer size, so a name longer than 54 bytes is cut, and each label is
  // cut at 32 bytes.
  tStd->StrCpyS(AssembledRegMryTextName, sizeof AssembledRegMryTextName, "aaAssembledRegMry.txt");
  tStd->StrCpyS(ResultantRegMryTextName, sizeof ResultantRegMryTextName, "aaResultantRegMry.txt");
  tStd->StrCpyS(ErrStrJ, sizeof ErrStrJ, "エラー： ");
  tStd->StrCpyS(WarnStrJ, sizeof WarnStrJ, "警告： ");
  tStd->StrCpyS(NoteStrJ, sizeof NoteStrJ, "注意： ");
  tStd->StrCpyS(MemoStrJ, sizeof MemoStrJ, "メモ： ");
  tStd->StrCpyS(LineStrJ, sizeof LineStrJ, " 行目： ");
  tStd->StrCpyS(ConstNrStrJ, sizeof ConstNrStrJ, " 番目の定数： ");
  tStd->StrCpyS(ErrStrE, sizeof ErrStrE, "Error : ");
  tStd->StrCpyS(WarnStrE, sizeof WarnStrE, "Warning : ");
  tStd->StrCpyS(NoteStrE, sizeof NoteStrE, "Note : ");
  // An English memo carries the same label as a note.
  tStd->StrCpyS(MemoStrE, sizeof MemoStrE, "Note : ");
  tStd->StrCpyS(LineStrE, sizeof LineStrE, "line ");
  tStd->StrCpyS(ConstNrStrE, sizeof ConstNrStrE, " Constant Nr=");
  ErrStrJW = L"エラー： ";
  WarnStrJW = L"警告： ";
  NoteStrJW = L"注意： ";
  MemoStrJW = L"メモ： ";
  LineStrJW = L" 行目： ";
  ConstNrStrJW = L" 番目の定数： ";
  ErrStrEW = L"Error : ";
  WarnStrEW = L"Warning : ";
  NoteStrEW = L"Note : ";
  MemoStrEW = L"Note : ";
  LineStrEW = L"line ";
  ConstNrStrEW = L" Constant Nr=";
  SetKazuZero();
}

CTool::~CTool() { SetKazuZero(); }

void CTool::SetKazuZero() { ErrKazu = WarnKazu = NoteKazu = MemoKazu = 0; }

// StrQote puts a space and a quote on each side, so abc becomes  "abc"  with the spaces included.
std::wstring CTool::StrQote(const std::wstring& s) { return L" \"" + s + L"\" "; }

std::wstring CTool::StrQoteW(const std::wstring& s) {
  SetLocaleFromEnv();
  return StrQote(s);
}

namespace {
// The names' lengths are known when the program is compiled, so a name of
// another length is passed over without looking at its characters.
bool IsOneOf(const std::wstring& op, std::initializer_list<std::wstring_view> names) {
  const std::wstring_view o(op);
  for (const std::wstring_view n : names)
    if (o == n) return true;
  return false;
}
}  // namespace

bool CTool::IsNoOprndGroupOp(const std::wstring& op) {
  return IsOneOf(op, {L"RPUSH", L"RPOP", L"RET", L"NOP", L"END"});
}
bool CTool::IsJumpGroupOp(const std::wstring& op) {
  return IsOneOf(op, {L"JPL", L"JMI", L"JNZ", L"JZE", L"JOV", L"JUMP"});
}
bool CTool::IsCallPushSvcGroupOp(const std::wstring& op) {
  return IsOneOf(op, {L"CALL", L"PUSH", L"SVC"});
}
bool CTool::IsLdGroupOp(const std::wstring& op) {
  return IsOneOf(op, {L"LD", L"ST", L"LAD", L"ADDA", L"ADDL", L"SUBA", L"SUBL", L"AND", L"OR",
                      L"XOR", L"SLA", L"SRA", L"SLL", L"SRL", L"CPA", L"CPL"});
}
bool CTool::IsStartPopDsGroupOp(const std::wstring& op) {
  return IsOneOf(op, {L"START", L"POP", L"DS"});
}
bool CTool::IsInOutGroupOp(const std::wstring& op) { return IsOneOf(op, {L"IN", L"OUT"}); }
// The two combined tests split the grouped opcodes. START, POP, DS, IN, OUT and the operand-less
// ones fall in the first; the LD, jump and CALL/PUSH/SVC groups fall in the second.
bool CTool::IsOpGroupNoLitCharConst(const std::wstring& op) {
  return IsNoOprndGroupOp(op) || IsStartPopDsGroupOp(op) || IsInOutGroupOp(op);
}
bool CTool::IsOpGroupWithLitCharConst(const std::wstring& op) {
  return IsLdGroupOp(op) || IsCallPushSvcGroupOp(op) || IsJumpGroupOp(op);
}

void CTool::DspHead(Sev sev, int line, int constNr) const {
  static const Msg kLabel[] = {
      {L"エラー： ", L"Error : "},
      {L"警告： ", L"Warning : "},
      {L"注意： ", L"Note : "},
      {L"メモ： ", L"Note : "},
  };
  // The index follows the enum order Err, Warn, Note, Memo, which kLabel repeats.
  std::wstring head = T(kLabel[static_cast<int>(sev)]);
  const std::wstring nr = tStd->IntToWStr(line + 1);
  if (IsJa()) {
    head += nr + LineStrJW;
    // A constNr of 0 or less leaves out the constant insert.
    if (constNr > 0) head += tStd->IntToWStr(constNr) + ConstNrStrJW;
  } else {
    head += LineStrEW + nr + L": ";
    if (constNr > 0) head += ConstNrStrEW + tStd->IntToWStr(constNr) + L": ";
  }
  con::Put(head);
}

void CTool::CountUp(Sev sev) {
  switch (sev) {
    case Sev::Err:
      ++ErrKazu;
      break;
    case Sev::Warn:
      ++WarnKazu;
      break;
    case Sev::Note:
      ++NoteKazu;
      break;
    case Sev::Memo:
      ++MemoKazu;
      break;
  }
}

void CTool::DiagEnd(Sev sev) {
  con::Endl();
  CountUp(sev);
}

void CTool::Diag(Sev sev, int line, const std::wstring& text, int constNr) {
  Diag(sev, sev, line, text, constNr);
}

// This form lets a message show one label while raising another counter, so the printed label and
// the counts can differ.
void CTool::Diag(Sev label, Sev counter, int line, const std::wstring& text, int constNr) {
  DspHead(label, line, constNr);
  con::Put(text);
  DiagEnd(counter);
}

}  // namespace qel
