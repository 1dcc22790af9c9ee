// Separation of the ';' comments from the statements. Each phase runs at
// its own point of an assembly and finds the comment by its own rule.
#include <string>
#include <string_view>

#include "analysis/TCorrectScode.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

constexpr wchar_t kApost = L'\'';
constexpr wchar_t kSemi = L';';

// Opcodes whose operands never hold a character constant or literal.
bool IsNoCharConstOp(const std::wstring& op) {
  return CTool::IsOpGroupNoLitCharConst(op) || CTool::IsJumpGroupOp(op) ||
         CTool::IsCallPushSvcGroupOp(op);
}

// Opcodes whose operands may hold a literal or a character constant.
bool IsCharConstOp(const std::wstring& op) { return CTool::IsLdGroupOp(op) || op == L"DC"sv; }

// Calls f with each line of program prg from its START line to the line
// before its END line, until f returns false.
template <class F>
void ForLinesOfPrg(int prg, F f) {
  const LineRange r = LineRange::Of(*b, prg, false);
  for (int i = r.first; i < r.last; ++i)
    if (!f(i)) return;
}

// Operand-less opcodes written directly before a semicolon.
struct NoOprndForm {
  const wchar_t* op;
  const wchar_t* blankForm;
  const wchar_t* tabForm;
};
const NoOprndForm kNoOprndForms[] = {
    {L"NOP", L" NOP;", L"\tNOP;"},    {L"RPUSH", L" RPUSH;", L"\tRPUSH;"},
    {L"RPOP", L" RPOP;", L"\tRPOP;"}, {L"RET", L" RET;", L"\tRET;"},
    {L"END", L" END;", L"\tEND;"},
};

// Lines of the operand-less semicolon message; empty entries are not printed.
const Msg kNoOprndSemi[] = {
    {L"オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"
     L"コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。",
     L": "
     L"NOP, RPUSH, RPOP, RET, and END "
     L"do not take any operand, but a space "
     L"at the right side. "
     L"One space or more are expected between the opcode "
     L"and a comment mark(;)."},
    {L"例１： RPUSH; GR1 - GR7"
     L"\x3000"
     L"の内容をスタックへ格納(正）",
     L"Example 1: RPUSH ;Comments (Good)"},
    {L"例２： RPUSH;GR1-GR7"
     L"\x3000"
     L"の内容をスタックへ格納 (誤）",
     L"Example 2: RPUSH;Comments  (Error)"},
    {L"仕様２．１（４）表の３行目", L"Spec. 2. 1, Table (4) Row 3."},
};

}  // namespace

int TCorrectScode::RemoveCommentMarkMae20NW(int prg) {
  ForLinesOfPrg(prg, [](int i) {
    std::wstring& t = b->vecSrcW[i].tSrc;
    bool quoted = false;
    std::size_t k = 0;
    while (k < t.size()) {
      const wchar_t c = t[k];
      if (c == kSemi && !quoted) {
        t.erase(k);
        break;
      }
      if (c == kApost && k + 1 < t.size() && t[k + 1] == kApost) {
        k += 2;
        continue;
      }
      if (c == kApost) quoted = !quoted;
      ++k;
    }
    return true;
  });
  return 0;
}

int TCorrectScode::SearchApostAtAllOPsNW(int prg) {
  int result = 0;
  ForLinesOfPrg(prg, [this, &result](int i) {
    const std::wstring& op = b->vecSrcW[i].OpStr;
    if (op.empty() || IsCharConstOp(op)) return true;
    if (IsNoCharConstOp(op)) {
      SearchApostForNonCharConstOP_NW(i);
      return true;
    }
    result = -1;
    return false;
  });
  return result;
}

int TCorrectScode::SearchApostForNonCharConstOP_NW(int line) {
  if (!b->IsLineIndex(line)) return -1;
  std::wstring& s = b->vecSrcW[line].OprndComStr;
  if (s.empty()) return -1;
  const std::size_t f = s.find(kSemi);
  if (f == std::wstring::npos) return 2;
  s.erase(f);
  return 0;
}

int TCorrectScode::RemoveCommentMarkMaeNW(int prg) {
  ForLinesOfPrg(prg, [](int i) {
    std::wstring& t = b->vecSrcW[i].tSrc;
    const std::size_t f = t.find(kSemi);
    if (f == std::wstring::npos) return true;
    const std::size_t a = t.find(kApost);
    if (a == std::wstring::npos || f < a) {
      t.erase(f);
      return true;
    }
    // Only one semicolon, and it follows the last apostrophe.
    const std::size_t l = t.rfind(kSemi);
    if (l == f && l > t.rfind(kApost)) t.erase(l);
    return true;
  });
  return 0;
}

int TCorrectScode::RemoveNoOprndOpSemiColnNW(int line) {
  if (!b->IsLineIndex(line)) return 0;
  const TSrcDataW& rec = b->vecSrcW[line];
  const NoOprndForm* form = nullptr;
  for (const NoOprndForm& f : kNoOprndForms)
    if (rec.OpStr.find(f.op) != std::wstring::npos) {
      form = &f;
      break;
    }
  if (form == nullptr) return 0;
  if (rec.Src.find(form->blankForm) == std::wstring::npos &&
      rec.Src.find(form->tabForm) == std::wstring::npos)
    return 0;

  con::Put(IsJa() ? ErrStrJW : ErrStrEW);
  con::Put(QoteStr(form->blankForm));
  for (const Msg& m : kNoOprndSemi) {
    con::Put(T(m));
    con::Endl();
  }
  CountUp(Sev::Err);
  return -1;
}

}  // namespace qel
