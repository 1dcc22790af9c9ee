// The constants of a DC statement, one operand at a time by its first
// character: #00FF, 123 / -5, a label or program name, 'ABC'. They judge
// how the operand is written and mark the names it refers to; the words are
// built later, from operands that passed.
#include <string>

#include "analysis/TCorrectScode.h"
#include "constants/ConstantsCommon.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"

namespace qel {

namespace {

// After the head "Error : line N: " / "エラー： N 行目： ". {K} is the
// constant number, {Q} the quoted operand, {n} a count.
const Msg kHexBadDigit = {L"{K} 番目の定数： {Q} 16進数は 0-9 の数字と A-F の英大文字で記述する。",
                          L" Constant Nr={K}: {Q}: A hexadecimal number is written in 0-9 and A-F. "
                          L"A hexadecimal number is written in capital letter. "};
const Msg kHexTooLong = {
    L"{K} 番目の定数： {Q} 16進数は4文字で記述する。{n} 文字ある。",
    L" Constant Nr={K} {Q} A hexadecimal number should be written in four letters. "
    L"There are {n} letters in it. "};
const Msg kHexTooShort = {
    L"{K} 番目の定数： {Q} 16進数は4文字で記述する。{n} 文字しかない。",
    L" Constant Nr={K}: {Q} A hexadecimal number is written in four letters. {only}"};
const wchar_t* const kOnlyOneEn = L"There is only one letter in it. ";
const wchar_t* const kOnlyNEn = L"There are only {n} letters in it. ";
const Msg kDecNonDigit = {
    L"{K} 番目の定数： :{Q}: 10進定数の中に数字以外の文字がある。",
    L" Constant Nr={K}: {Q}: There is non-numerical letter in the decimal constant. "};
// The quoted operand comes before the line number.
const Msg kDecLikeLabel = {
    L"エラー： {Q}{N} 行目： {K} 番目の定数： ラベルの先頭文字に数字は使えない。"
    L"10進定数の中に数字以外の文字がある。  ",
    L"Error : {Q}line {N}:  Constant Nr={K}: A numeral cannot be the 1st letter of a label. "
    L"There is a non-numeral character in the decimal number. "};
const Msg kAdrBadChar = {
    L"{K} 番目の定数： {Q} ＊アドレス定数に使えるのは英大文字と数字。 ",
    L" Constant Nr={K}: {Q} The address constant should be written in capital alphanumeric "
    L"letters. "};
const Msg kAdrTooLong = {
    L"{K} 番目の定数： {Q} アドレス定数は８文字まで。 {n} 文字ある。 ",
    L" Constant Nr={K}: {Q} An address constant is written in 1 to 8 characters. "
    L"There are {n} characters in it. "};
const Msg kAdrUndefined = {
    L"{K} 番目の定数： {Q}  と一致するラベル又はプログラム名が存在しない。\n"
    L"スペリングは正しいですか？ ",
    L" Constant Nr={K}: Undefined address constant {Q} It is neither label nor program name. "
    L"Make sure of your spelling of {Q}. "};
const Msg kCharNotClosed = {
    L"{K} 番目の定数：   {Q}  文字定数が閉じた直後にさらに文字がある。 "
    L"区切りとして空白又はコンマ又はセミコロンが必要。 "
    L"あるいは、文字定数が正しく閉じていない。"
    L"アポストロフィに着目：文字列定数の中では、"
    L"アポストロフィ(')は２個続けて('')書く。仕様 2.3 (4) 文字定数 ",
    L" Constant Nr={K}:   {Q}  A character constant is not correctly closed. "
    L"There is another character at the right side of the constant. "
    L"Either a semicolon or a comma or a space is needed at the right side of the character "
    L"constant. Or the literal string is not correctly closed. "
    L"Note! Apostrophe.  If you want an apostrophe to appear within a character constant, "
    L"you must type two apostrophes such as ('') in a row. Spec. 2.3 (4) String Constant "};

// DC operand k of line, without the blanks and TABs at its ends; empty
// when there is no such operand.
std::wstring DcOperand(int line, int k) {
  if (!b->IsLineIndex(line)) return std::wstring();
  const std::vector<TOprndWChAtDC>& v = b->vecSrcW[line].vecOprndAtDC;
  if (k < 0 || k >= static_cast<int>(v.size())) return std::wstring();
  return tStd->TrimSpTab(v[k].Str);
}

std::wstring Nr(long long n) { return std::to_wstring(n); }

}  // namespace

int TCorrectScode::hexNW(int line, int k) {
  const std::wstring x = DcOperand(line, k);
  // The operand's ordinal and the operand quoted, for the messages only.
  auto K = [k]() { return Nr(k + 1LL); };
  auto q = [&x]() { return QoteStr(x); };
  const long long n = x.empty() ? 0 : static_cast<long long>(x.size()) - 1;
  if (!x.empty() && CkHexMoziNAW(x) > 0)
    Diag(Sev::Err, line, FillSlots(T(kHexBadDigit), {{L"{K}", K()}, {L"{Q}", q()}}));
  if (n > 4) {
    Diag(Sev::Err, line,
         FillSlots(T(kHexTooLong), {{L"{K}", K()}, {L"{Q}", q()}, {L"{n}", Nr(n)}}));
  } else if (n < 4) {
    const std::wstring only = FillSlots(n == 1 ? kOnlyOneEn : kOnlyNEn, {{L"{n}", Nr(n)}});
    Diag(Sev::Err, line,
         FillSlots(T(kHexTooShort),
                   {{L"{K}", K()}, {L"{Q}", q()}, {L"{n}", Nr(n)}, {L"{only}", only}}));
  }
  return 0;
}

int TCorrectScode::decNW(int line, int k) {
  const std::wstring x = DcOperand(line, k);
  const std::size_t from = !x.empty() && (x[0] == L'+' || x[0] == L'-') ? 1 : 0;
  if (from >= x.size()) return 0;
  std::size_t digits = 0;
  std::size_t others = 0;
  for (std::size_t i = from; i < x.size(); ++i) (IsDigit(x[i]) ? digits : others) += 1;
  if (others == 0) return 0;
  const std::wstring K = Nr(k + 1LL);
  if (digits > others) {
    Diag(Sev::Err, line, FillSlots(T(kDecNonDigit), {{L"{K}", K}, {L"{Q}", QoteStr(x)}}));
  } else {
    con::Put(
        FillSlots(T(kDecLikeLabel), {{L"{Q}", QoteStr(x)}, {L"{N}", Nr(line + 1LL)}, {L"{K}", K}}));
    DiagEnd(Sev::Err);
  }
  return 0;
}

int TCorrectScode::adrsNW(int line, int k) {
  const std::wstring x = DcOperand(line, k);
  // The operand's ordinal and the operand quoted, for the messages only.
  auto K = [k]() { return Nr(k + 1LL); };
  auto q = [&x]() { return QoteStr(x); };
  if (CkDaiNrMozi(x) != 0)
    Diag(Sev::Err, line, FillSlots(T(kAdrBadChar), {{L"{K}", K()}, {L"{Q}", q()}}));
  if (x.size() > 8)
    Diag(Sev::Err, line,
         FillSlots(T(kAdrTooLong),
                   {{L"{K}", K()}, {L"{Q}", q()}, {L"{n}", Nr(static_cast<long long>(x.size()))}}));

  const int p = b->IsLineIndex(line) ? b->GetPrgNrAtLineNW(line) : -1;
  const constants::NameRef ref = constants::FindName(x, p);
  if (ref.prg >= 0) {
    b->vecPrgW[ref.prg].PrgNameInUse = true;
    b->vecSrcW[line].LabelInUse = true;
    return 0;
  }
  if (ref.line >= 0) {
    b->vecSrcW[ref.line].LabelInUse = true;
    return 0;
  }
  Diag(Sev::Err, line, FillSlots(T(kAdrUndefined), {{L"{K}", K()}, {L"{Q}", q()}}));
  return ErrKazu;
}

int TCorrectScode::moziretsuNW(int line, int k) {
  const std::wstring x = DcOperand(line, k);
  // Closed correctly: the closing apostrophe is the last character.
  bool closed = false;
  for (std::size_t i = 1; i < x.size(); ++i) {
    if (x[i] != L'\'') continue;
    if (i + 1 < x.size() && x[i + 1] == L'\'') {
      ++i;
      continue;
    }
    closed = i + 1 == x.size();
    break;
  }
  if (closed) return 0;
  Diag(Sev::Err, line, FillSlots(T(kCharNotClosed), {{L"{K}", Nr(k + 1LL)}, {L"{Q}", QoteStr(x)}}));
  return 1;
}

}  // namespace qel
