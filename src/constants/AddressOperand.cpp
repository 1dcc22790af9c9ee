// The address operand of a two-word instruction evaluated into its second
// word: a decimal or hexadecimal constant, a label of the program, another
// program's name, or a literal (=123, =-5, =#00FF, ='ABC'). Runs in the
// address pass of the first pass and again in the link pass.
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/TCorrectScode.h"
#include "constants/ConstantsCommon.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

// {Q} is the quoted operand, {n} a count.
const Msg kDecNonDigit = {L": {Q}: １０進数の中に数字以外の文字がある。",
                          L"{Q}: There is a non-numerical character in the decimal number. "};
const Msg kDecRangeUnsigned = {
    L"10 進数の記述が 0 から 65535 までの範囲外にある。\n"
    L"その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"
    L"10 進数の記述が -32768 から 32767 のとき、"
    L"16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。 \n"
    L"その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  ",
    L"The decimal number is out of range. \n"
    L"The range of a decimal number is from zerp to 65535.\n"
    L"When a decimal number exceeds the range, its lower 16-bits is\n"
    L"saved in a memory. (Spec. of CASL2 2.3 (4)) \n"
    L"When a decimal number is between -32768 and 32767 \n"
    L"it is saved in a memory as a binary data in 16 digits. \n"
    L"The 15th bit is a sign bit. (Spec. of Tavrelon) "};
const Msg kDecRangeSigned = {
    L": 10 進数の記述が 0 から 65535 までの範囲外にある。\n"
    L"その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"
    L"10 進数の記述が -32768 から 32767 のとき、\n"
    L"16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。\n"
    L"その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）",
    L"The decimal number is out of range. \n"
    L"The range of a decimal number is between zero and 65535. \n"
    L"When a decimal number exceeds the range, its lower 16-bits is \n"
    L"saved in a memory. (Spec. of 1.2, note 2) \n"
    L"A decimal number between -32768 and 32767 \n"
    L"is saved in a memory as a binary data in 16 digits. \n"
    L"The 15th bit is a sign bit. (Spec. of Tavrelon) "};
const Msg kHexBadDigit = {L"{Q}:  16進数字に0-9又はA-F以外の文字がある。 ",
                          L"{Q} A hexadecimal number is written in 0-9 and A-F. "};
const Msg kHexEmpty = {L"# の右に記述がない。",
                       L"There is no description at the right side of #. "};
const Msg kHexTooLong = {
    L": {Q}:  １６ 進数は ４ 桁で記述する。(仕様2・3 (4)) ",
    L"{Q} A hexadecimal nmuber should be written in four digits. (Spec. 2.3 (4)) "};
// Printed by itself after kHexTooLong, so the count follows the quoted operand's message.
const Msg kHexDigitCount = {L"{n} 桁ある。", L"It is only {n} digits. "};
// {digits} is filled with " digit. " or " digits. " by the count, so "#A" ends in "It is only 1
// digit."
const Msg kHexTooShort = {L": {Q}:  １６ 進数は ４ 桁で記述する。(仕様2・3 (4)) \n{n} 桁しかない。",
                          L"{Q} A hexadecimal number should be written in four digits. "
                          L"(Spec. 2.3 (4)) \nIt is only {n}{digits}"};
const Msg kNoForm = {
    L"= と その直後の文字 の組み合わせ {Q} は、リテラルにもラベルにも読み取れない。\n"
    L"リテラルは、一つの１０進定数、１６進定数　又は　文字定数の前に等号（＝）を付けて記述する。 "
    L"（CASL2 言語の仕様　2.5 機械語命令）\n"
    L"したがって、=LABEL は、リテラルには含まれない。",
    L"{Q}: The = and the following letters cannot be recognized as a literal constant. \n"
    L"A literal can be described by attaching the equal sign (=) before a decimal　constant, "
    L"a hexadecimal constant or a character constant. \n"
    L"(Spec. of CASL2  2.5 Machine Language Instructions)\n"
    L"So a label(or an address constant) with an equal sign is excluded from a literal."};
// Printed after the quoted operand and ": ", before the head.
const Msg kNameBadChar = {L"アドレス定数の中に英大文字と数字以外の文字がある。",
                          L"An address constant should be written in capital alphanumeric "
                          L"letters. There is a non-alphanumeric character in the constant. "};
const Msg kNameTooLong = {
    L": {Q}: アドレス定数は８文字以内の制限がある。 {n} 文字ある。 ",
    L"{Q}: An address constant must be 1 to 8 characters in length. There are {n} characters "
    L"in it. "};
const Msg kOtherPrg = {
    L": アドレス定数として外部のプログラム名を用いている。　暴走の可能性がある。 "
    L"これはあなたの意図ですか？",
    L"The address constant is a name of the outside program. The comet2 might be out of "
    L"control. Is this your intention? "};
const Msg kUndefined = {
    L"アドレス定数 {Q} と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）"
    L"が存在しない。",
    L"{Q} Undefined address constant.  Neither label nor program name it is. None of them is "
    L"identical with {Q}. "};

// A register name where the address belongs: «LD GR1,GR2,GR3» is neither
// the register-pair form nor an address.
const Msg kRegisterAsAdr = {
    L"{Q}: レジスタ名はアドレスにならない。"
    L"レジスタ間の形式（r1,r2）には指標レジスタを付けない。",
    L"{Q}: A register name cannot be an address. "
    L"The register-to-register form (r1,r2) takes no index register. "};

// True for GR0 to GR7 standing alone or followed by a blank. "GR3" and "GR3 " match, while "GR8",
// "GR12" and "GRA" do not and go on to the other checks.
bool IsRegisterName(const std::wstring& x) {
  return x.size() >= 3 && x[0] == L'G' && x[1] == L'R' && x[2] >= L'0' && x[2] <= L'7' &&
         (x.size() == 3 || CTool::IsBlank(x[3]));
}

// The second word of line, and the second generated word when the line
// already holds two.
void SetSecWord(TSrcDataW& s, int v) {
  s.sec_word = v;
  // With fewer than two generated words only sec_word is set; the vector is never grown here.
  if (s.vecWord.size() >= 2) s.vecWord[1].Bin = v;
}

}  // namespace

// Judges operand j of line by its first character and, when it passes, stores its value in the
// line's second word. 0 means success and each failure has its own negative code: -5 for a bad
// line index or an operand of no known form, -6 for a register, -7 for too long, -8 for an
// undefined name, and so on.
int TCorrectScode::CkAdrConst20NW(int line, int j) {
  if (!b->IsLineIndex(line)) return -5;
  TSrcDataW& s = b->vecSrcW[line];
  const std::wstring* field = s.OprndChH(j);
  static const std::wstring kNone;
  // A missing operand, or a j below 1, reads as empty text. Its first character '\0' matches no
  // form, so the call ends in kNoForm with -5.
  const std::wstring& x = field == nullptr || j < 1 ? kNone : *field;
  // The operand quoted, for the messages only.
  auto q = [&x]() { return QoteStr(x); };
  const wchar_t c0 = x.empty() ? L'\0' : x[0];
  const wchar_t c1 = x.size() > 1 ? x[1] : L'\0';

  auto put = [&](Sev sev, const std::wstring& text) { Diag(sev, line, text); };

  // Checked before the name branch, since "GR1" would otherwise pass as a capital-letter label.
  if (IsRegisterName(x)) {
    put(Sev::Err, FillSlots(T(kRegisterAsAdr), {{L"{Q}", q()}}));
    return -6;
  }

  // Decimal constant: 123, +5, -32768.
  const bool sign = (c0 == L'+' || c0 == L'-') && IsDigit(c1);
  // A sign counts only with a digit right after it, so "+A" or a lone "-" fall through to the
  // kNoForm error at the end.
  if (IsDigit(c0) || sign) {
    // Position 0, and position 1 after a sign, are already known digits, so the scan starts past
    // them.
    for (std::size_t i = sign ? 2 : 1; i < x.size(); ++i) {
      if (IsDigit(x[i])) continue;
      put(Sev::Err, FillSlots(T(kDecNonDigit), {{L"{Q}", q()}}));
      if (sign) return -1;
      // Only an unsigned operand goes to the full-width space analysis before returning -4; a
      // signed one has already returned -1.
      ZenKakuSpaceAnalystNAW(x, line);
      return -4;
    }
    // The range is judged on the whole value; the word is its low 16 bits.
    const std::int64_t v = constants::ReadDec64(x);
    // Example: 70000 gives a note and the word 70000 - 65536 = 4464, while -1 is in range and is
    // stored as 65535.
    if (v < -32768 || v > 65535) put(Sev::Note, T(sign ? kDecRangeSigned : kDecRangeUnsigned));
    SetSecWord(s, constants::Low16(v));
    return 0;
  }

  // Hexadecimal constant: # and four digits.
  if (c0 == L'#') {
    // n counts the characters after "#". The bad-digit error on the next line does not stop the
    // length checks, so "#12G4" gets that error, still passes with n == 4, and is stored with G
    // read as 0.
    const int n = static_cast<int>(x.size()) - 1;
    const std::wstring nr = std::to_wstring(n);
    if (CkHexMoziNAW(x) > 0) put(Sev::Err, FillSlots(T(kHexBadDigit), {{L"{Q}", q()}}));
    if (n == 0) {
      con::Put(T(kHexEmpty));
      DiagEnd(Sev::Err);
      return -2;
    }
    if (n > 4) {
      put(Sev::Err, FillSlots(T(kHexTooLong), {{L"{Q}", q()}}));
      con::Put(FillSlots(T(kHexDigitCount), {{L"{n}", nr}}));
      DiagEnd(Sev::Err);
      return -7;
    }
    if (n < 4) {
      put(Sev::Err,
          FillSlots(
              T(kHexTooShort),
              {{L"{Q}", q()}, {L"{n}", nr}, {L"{digits}", n == 1 ? L" digit. " : L" digits. "}}));
      return -9;
    }
    // Example: "#00FF" is stored as 255.
    SetSecWord(s, HexStrToIntG(x, line, j - 1));
    return 0;
  }

  // A label of the program or another program's name.
  if (IsCapital(c0)) {
    // The first character is already known to be a capital, so a positive index is the only sign
    // of a bad character.
    if (CkDaiNrMoziNAW(x) > 0) {
      con::Put(q() + L": ");
      Diag(Sev::Err, line, kNameBadChar);
      ZenKakuMoziAnalyst(x.c_str(), line, L"");
      return -1;
    }
    // A name may have at most eight characters; "ABCDEFGHI", with nine, returns -7.
    if (x.size() > 8) {
      put(Sev::Err,
          FillSlots(T(kNameTooLong), {{L"{Q}", q()}, {L"{n}", std::to_wstring(x.size())}}));
      return -7;
    }
    const int p = b->GetPrgNrAtLineNW(line);
    // Another program's name is tried before the labels of the own program, so a label equal to
    // another program's name resolves to that program.
    const constants::NameRef ref = constants::FindName(x, p);
    if (ref.prg >= 0) {
      TPrgDataW& other = b->vecPrgW[ref.prg];
      // The second word becomes the absolute start address of the named program, and both that
      // program and this line are marked in use.
      SetSecWord(s, other.AbAdrAtStart);
      other.PrgNameInUse = true;
      s.LabelInUse = true;
      // CALL and LAD take another program's start without a warning; any other opcode, such as LD,
      // gets kOtherPrg.
      if (s.OpStr != L"CALL"sv && s.OpStr != L"LAD"sv) Diag(Sev::Warn, line, kOtherPrg);
      return 0;
    }
    if (ref.line >= 0) {
      TSrcDataW& def = b->vecSrcW[ref.line];
      // A label gives the absolute address of the line that defines it.
      SetSecWord(s, def.abAdr);
      def.LabelInUse = true;
      return 0;
    }
    put(Sev::Err, FillSlots(T(kUndefined), {{L"{Q}", q()}}));
    return -8;
  }

  // Literals.
  if (c0 == L'=') {
    // t is the literal without "=", in the form the hex, decimal and character checks expect:
    // "=#00FF" gives "#00FF". d1 is the character after a sign, so "=-5" takes the decimal path
    // while "=-X" gets kNoForm.
    const std::wstring t = x.substr(1);
    const wchar_t d1 = x.size() > 2 ? x[2] : L'\0';
    int v = 0;
    if (c1 == L'#') {
      if (CkHexConstG(t, line, j - 1) < 0) return -1;
      v = HexStrToIntG(t, line, j - 1);
    } else if (IsDigit(c1) || ((c1 == L'+' || c1 == L'-') && IsDigit(d1))) {
      if (CkDecConstG(t, line, j - 1) < 0) return -1;
      v = DecStrToIntG(t, line, j - 1);
    } else if (c1 == L'\'') {
      // The character path builds its own record. sec_word changes only when
      // SetLiteCharConstMryInNW returns 0, yet this branch returns 0 either way.
      if (b->SetLiteCharConstMryInNW(line, t) == 0) s.sec_word = s.vecLiteConst[0].abAdr;
      return 0;
    } else {
      put(Sev::Err, FillSlots(T(kNoForm), {{L"{Q}", q()}}));
      return -5;
    }
    // The pool address of the record replaced is kept until the address pass
    // places the pool again.
    TLiteralConstW lit;
    lit.Bin = v;
    if (!s.vecLiteConst.empty()) lit.abAdr = s.vecLiteConst[0].abAdr;
    // Only one literal record is kept for a line, at index 0.
    s.vecLiteConst.clear();
    s.vecLiteConst.push_back(lit);
    s.sec_word = lit.abAdr;
    return 0;
  }

  // Any other first character, such as a small letter, ends here with -5.
  put(Sev::Err, FillSlots(T(kNoForm), {{L"{Q}", q()}}));
  return -5;
}

}  // namespace qel
