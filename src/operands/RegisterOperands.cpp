// Register operands: is an operand one of GR0 to GR7, does it carry the
// comma its form needs, and why a text in a register slot is no register.
#include <string_view>

#include "analysis/TCorrectScode.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

// {R} is the register, {op} the mnemonic, {T} the text under diagnosis.
const Msg kC1 = {L"{R} の右にコンマが必要！", L"A comma is expected at the right side of {R}. "};
const Msg kW1 = {L"{R} の右にコンマは不要です。",
                 L"A comma at the right side of {R} is of no use. "};
const Msg kE2 = {
    L"{op} は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。",
    L"The opcode {op} does not take a register name "
    L"but an address constant as the first operand.  "};
const Msg kX1 = {L" レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 ",
                 L"The comet2 has eight general registers of GR0-GR7. "
                 L"Neither GR8 nor GR9 is a general register of the comet2. "};
const Msg kX2 = {L"{T} レジスタ名（やラベル）の先頭文字に数字は使えない。",
                 L"The first character must be a letter. A numerical is not allowed to be used "
                 L"as the 1st letter of a label of {T}. "};
const Msg kX3 = {L"{T} 小文字がある。 小文字は CASL2 では使えない。",
                 L"{T}: There is a small letter in it. It cannot be used in casl2."};
const Msg kW2 = {
    L"{R}  レジスタは GR0-GR7 の８個である。 CASL2 には GR8-GR9 のレジスタは無い。 "
    L"GR0-GR7 は予約語だが、GR8-GR9 は予約語ではない。 "
    L"GR8-GR9 の記述はラベルとみなされる。  "
    L"混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨） ",
    L"{R} : The comet2 has eight general registers of GR0-GR7. "
    L"Neither GR8 nor GR9 is a general register of the comet2. "
    L"GR0-GR7 are reserved words, but GR8-GR9 are not reserved ones. "
    L"A description of GR8 or GR9 is regarded as a label. "
    L"Using GR8-GR9 as a label would decrease readability "
    L"of the source codes.  It would be better for you "
    L"not to use GR8 or GR9 as a label. (Recommended) "};

// The register test: one trailing comma set aside, the rest must be GR0 to
// GR7. Works on a copy; the operand keeps its comma.
bool RegisterTest(const std::wstring* text, std::wstring& reg, bool& comma) {
  if (text == nullptr) return false;
  reg = *text;
  comma = !reg.empty() && reg.back() == L',';
  if (comma) reg.pop_back();
  return reg.size() == 3 && reg[0] == L'G' && reg[1] == L'R' && reg[2] >= L'0' && reg[2] <= L'7';
}

bool IsAddressFirstOp(const std::wstring& op) {
  for (const wchar_t* m :
       {L"JZE", L"JPL", L"JNZ", L"JMI", L"JOV", L"JUMP", L"CALL", L"SVC", L"PUSH", L"IN", L"OUT"})
    if (op == m) return true;
  return false;
}

}  // namespace

int TCorrectScode::IsOprnd1GRxNW(int line, int k) {
  if (GRxLabelCkFlag == 0) return 1;
  std::wstring reg;
  bool comma = false;
  if (!RegisterTest(b->OprndSlot(line, k), reg, comma)) return 0;
  if (!comma) Diag(Sev::Err, line, Fill(T(kC1), L"{R}", reg));
  return 1;
}

int TCorrectScode::IsOprnd1GRxType(int line, int k, std::wstring op) {
  if (GRxLabelCkFlag == 0) return 1;
  std::wstring reg;
  bool comma = false;
  if (!RegisterTest(b->OprndSlot(line, k), reg, comma)) return 0;
  if (op == L"POP"sv && comma)
    Diag(Sev::Warn, line, Fill(T(kW1), L"{R}", reg));
  else if (IsAddressFirstOp(op))
    Diag(Sev::Err, line, Fill(T(kE2), L"{op}", op));
  return 1;
}

bool TCorrectScode::IsGRxLen3NW(int line, int k) {
  const std::wstring* s = b->OprndSlot(line, k);
  return s != nullptr && s->size() == 3;
}

// GR8/GR9 and a leading digit leave the console line open: what is printed
// next continues it.
int TCorrectScode::RegMoziAnalystNW(const wchar_t* text, int line) {
  if (text == nullptr) return 0;
  const std::wstring t(text);
  int n = 0;
  if (t.size() >= 3 && t[0] == L'G' && t[1] == L'R' && (t[2] == L'8' || t[2] == L'9')) {
    DspHead(Sev::Err, line);
    con::Put(T(kX1));
    n = 1;
  }
  if (!t.empty() && t[0] >= L'0' && t[0] <= L'9') {
    DspHead(Sev::Err, line);
    con::Put(Fill(T(kX2), L"{T}", t));
    CountUp(Sev::Err);
    ++n;
  }
  if (t.empty()) return n;
  for (wchar_t c : t) {
    if (c >= L'a' && c <= L'z') {
      Diag(Sev::Err, line, Fill(T(kX3), L"{T}", t));
      ++n;
      break;
    }
  }
  return n;
}

int TCorrectScode::AnalystGR89NW(int line, std::wstring mode, std::wstring) {
  const std::wstring* s = b->OprndSlot(line, 2);
  if (s == nullptr || (mode != L"Warning"sv && mode != L"Error"sv)) return 0;
  const std::wstring& op2 = *s;
  if (op2.size() == 3 && op2[0] == L'G' && op2[1] == L'R' && (op2[2] == L'8' || op2[2] == L'9'))
    Diag(mode == L"Error"sv ? Sev::Err : Sev::Warn, line, Fill(T(kW2), L"{R}", op2));
  return 0;
}

}  // namespace qel
