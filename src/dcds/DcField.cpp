// The operand field of a DC (and DS) line brought into one canonical form:
// blank runs shortened, the comment dropped, every character constant
// closed and not empty, no blank at a comma. Then the DC statement check
// reports what is left of a bad layout and hands the field to the split.
// Text inside a character constant is never touched.
#include <algorithm>
#include <string_view>

#include "analysis/TCorrectScode.h"
#include "dcds/DcdsText.h"
#include "foundation/CToolStd.h"
#include "foundation/CharClass.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"

namespace qel {

using namespace std::string_view_literals;

using dcds::CloseOfCharConst;

namespace {

// {field} is the quoted operand field.
const Msg kNotClosed = {
    L"{field}: 文字定数が正しく閉じていない。アポストロフィに着目。 "
    L"アポストロフィ(')は２個続けて('')書く。 仕様 2.3 (4) 文字定数",
    L"{field}: The character constant is not correctly closed. "
    L"Note! Apostrophe.  If you want an apostrophe to appear within a character constant, "
    L"you must type two apostrophes such as ('') in a row. "
    L"(Spec. 2.3 (4) Character Constant) "};
const Msg kEmptyConst = {
    L"{field}: 文字定数の文字数は１個以上必要。０個は不可。 仕様 2.3 (4) 文字定数",
    L"{field}: The length must be more than one in a literal character constant. "
    L"It is not allowed to be zero. (Spec. 2.3 (4) Character Constant) "};
// English continues on a second line without a head.
const Msg kEmptyField = {L"DC 命令 の 右に オペランド(定数) の記述がない。",
                         L"An constant operand is empty. "};
const wchar_t* const kEmptyField2E =
    L"An constant operand is expected at the right side of DC instruction. ";
const Msg kDupComma = {L"コンマの連続 ", L"Duplication of comma. "};
const Msg kBlankAfterSign = {
    L"正負符号の直後に空白がある。空白を取り除くこと。",
    L"There is a space after a sign mark(+, -). Remove off the space123. "};
const Msg kBlankAfterHash = {
    L"１６進数を表す記号 # の直後に空白がある。# と１６進数数字の間にある空白を取り除くこと。",
    L"Hex constants must have at least one hex digit. "
    L"There is a space just after #. The # is a prefix of hexadecimal number. "
    L"Remove off the space at the right side of the #. "};
const Msg kCommaAtEnd = {
    L"{field} コンマの右に 定数 がないのだからコンマは不要です。 ",
    L"{field} The comma is of no use at the end of the constant. "
    L"Because there is not any more constant description at the right side of the comma. "};
// {rest} is the text after the blank.
const Msg kConstOrComment = {
    L": \"{rest}\" が定数ならば、定数の前にコンマが必要です。 "
    L"定数でないならばセミコロン；を記述して明示的に注釈にすること。（推奨） "
    L"定数 DC 命令の複数のオペランドはコンマで区切る。"
    L"　例： LABEL DC 22, 55, 'abc', 88 ; コメント",
    L"\"{rest}\" : Is this a constant or a comment?  You should clarify your intention. "
    L"If \"{rest}\" is a constant, a comma is needed at the left side of the constant.  "
    L"If this is a comment, a semicolon is needed there. "
    L"Multiple operands of DC insturction are separated by a comma.  "
    L"Example:  LABEL DC 22, 55, 'abc', 88 ; Comments "};

// Blanks directly before or after a comma, outside character constants,
// dropped (the field holds no blank runs here).
std::wstring DropBlanksAtCommas(const std::wstring& s) {
  std::wstring out;
  out.reserve(s.size());
  bool afterComma = false;
  // Each constant is copied whole, from its opening apostrophe to the closing one, or to the end
  // when it never closes, so blanks inside it stay. afterComma is cleared there, so a blank after
  // a constant is kept unless a comma follows it.
  for (std::size_t i = 0; i < s.size(); ++i) {
    const wchar_t c = s[i];
    if (c == L'\'') {
      const std::size_t close = CloseOfCharConst(s, i);
      const std::size_t end = close == std::wstring::npos ? s.size() : close + 1;
      out.append(s, i, end - i);
      i = end - 1;
      afterComma = false;
      continue;
    }
    // A dropped blank leaves afterComma as it was, so a whole run after a comma goes, while before
    // a comma only the blank touching it goes. Example: "1 , 2" becomes "1,2".
    if (CTool::IsBlank(c) && (afterComma || CharAt(s, i + 1) == L',')) continue;
    afterComma = c == L',';
    out += c;
  }
  return out;
}

}  // namespace

// Text before start is copied as it is. From there each run of blanks becomes one space, and
// constants are copied unchanged. It returns 0 when all constants close. At the first unclosed
// one, the rest is copied unchanged and the result's length is returned. source is read in full
// before target is assigned, so the same string may be passed as both.
int TCorrectScode::CompSpaceOneAtDCDS(const std::wstring& source, int start, std::wstring& target) {
  const std::size_t from = start < 0 ? 0 : std::min(static_cast<std::size_t>(start), source.size());
  std::wstring out(source, 0, from);
  out.reserve(source.size());
  for (std::size_t i = from; i < source.size(); ++i) {
    const wchar_t c = source[i];
    if (c == L'\'') {
      const std::size_t close = CloseOfCharConst(source, i);
      if (close == std::wstring::npos) {
        out.append(source, i, std::wstring::npos);
        const int len = static_cast<int>(out.size());
        target = out;
        return len;
      }
      out.append(source, i, close + 1 - i);
      i = close;
    } else if (IsBlank(c)) {
      out += L' ';
      i = SkipBlanks(source, i + 1) - 1;
    } else {
      out += c;
    }
  }
  target = out;
  return 0;
}

// Cuts the text at the first ";" outside a constant and returns one past that index, stepping over
// any ";" inside a constant. Example: "1,'A;B' ;X" becomes "1,'A;B' " and returns 9. Without a cut
// it returns the text's size, also when a constant never closes.
int TCorrectScode::RemoveCommentOffAtDCDS(std::wstring& text, int start) {
  std::size_t i = start < 0 ? 0 : static_cast<std::size_t>(start);
  while (i < text.size()) {
    if (text[i] == L';') {
      text.erase(i);
      return static_cast<int>(i + 1);
    }
    if (text[i] == L'\'') {
      const std::size_t close = CloseOfCharConst(text, i);
      if (close == std::wstring::npos) return static_cast<int>(text.size());
      i = close;
    }
    ++i;
  }
  return static_cast<int>(i);
}

// Blanks are shortened before the comment goes, and then each constant is checked. The result is 1
// only for an unclosed constant. An empty constant is reported, but 0 is still returned.
int TCorrectScode::OprndAtDCtoChH_NW(int line) {
  if (!b->IsLineIndex(line)) return 0;
  std::wstring& field = b->vecSrcW[line].OprndComChH;
  CompSpaceOneAtDCDS(field, 0, field);
  RemoveCommentOffAtDCDS(field, 0);

  // Every character constant must close and hold at least one character;
  // further blanks after a blank are skipped on the way.
  std::wstring out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    const wchar_t c = field[i];
    if (c == L'\'') {
      int chars = 0;
      // chars counts an inner "''" as one character, so "''''" holds one character and "''" holds
      // none.
      const std::size_t close = CloseOfCharConst(field, i, &chars);
      if (close == std::wstring::npos) {
        Diag(Sev::Err, line, Fill(T(kNotClosed), L"{field}", QoteStr(field)));
        return 1;
      }
      out.append(field, i, close + 1 - i);
      if (chars == 0) {
        // Nothing after the empty constant is kept.
        Diag(Sev::Err, line, Fill(T(kEmptyConst), L"{field}", QoteStr(field)));
        break;
      }
      i = close;
      continue;
    }
    out += c;
    if (IsBlank(c)) i = SkipBlanks(field, i + 1) - 1;
  }
  field = DropBlanksAtCommas(out);
  return 0;
}

int TCorrectScode::OprndAtDC_NW(int line) {
  if (!b->IsLineIndex(line) || b->vecSrcW[line].OpStr != L"DC"sv) {
    con::Put("Prg. Error: A line at DC should have been called. ");
    return -1;
  }
  if (b->vecSrcW[line].OprndComChH.empty()) {
    DspHead(Sev::Err, line);
    con::Put(T(kEmptyField));
    if (!IsJa()) {
      con::Endl();
      con::Put(kEmptyField2E);
    }
    DiagEnd(Sev::Err);
    return 1;
  }
  return dc40NW(line, 0) != 0 ? 1 : 0;
}

// Checks the layout outside constants from start on, while characters before start are copied
// unchecked. A double comma, a blank after a sign or "#", or a blank followed by anything but a
// comma stops with 1 and leaves the field as it was. Only a walk to the end stores the cleaned
// text and splits it.
int TCorrectScode::dc40NW(int line, int start) {
  if (!b->IsLineIndex(line) || b->vecSrcW[line].OpStr != L"DC"sv) {
    con::Put("Prg. Error: tOp=");
    if (b->IsLineIndex(line)) con::Put(b->vecSrcW[line].OpStr);
    con::Endl();
    con::Put("A line at DC shoud have been called. ");
    con::Endl();
    return -1;
  }
  std::wstring& field = b->vecSrcW[line].OprndComChH;
  const std::wstring& s = field;
  const std::size_t n = s.size();
  std::size_t i = start < 0 ? 0 : std::min(static_cast<std::size_t>(start), n);
  std::wstring out(s, 0, i);
  out.reserve(n);
  while (i < n) {
    const wchar_t c = s[i];
    if (c == L'\'') {
      const std::size_t close = CloseOfCharConst(s, i);
      const std::size_t end = close == std::wstring::npos ? n : close + 1;
      out.append(s, i, end - i);
      i = end;
      continue;
    }
    const wchar_t next = CharAt(s, i + 1);
    if (c == L',') {
      // Only a comma directly next to another comma counts. A blank between them is not tested
      // here.
      if (next == L',') {
        Diag(Sev::Err, line, kDupComma);
        return 1;
      }
      out += c;
      i = SkipBlanks(s, i + 1);
      // A trailing comma only draws a note: the comma is kept and the walk goes on.
      if (i == n) Diag(Sev::Note, line, Fill(T(kCommaAtEnd), L"{field}", QoteStr(s)));
      continue;
    }
    if ((c == L'+' || c == L'-') && IsBlank(next)) {
      Diag(Sev::Err, line, kBlankAfterSign);
      return 1;
    }
    if (c == L'#' && IsBlank(next)) {
      Diag(Sev::Err, line, kBlankAfterHash);
      return 1;
    }
    if (IsBlank(c)) {
      const std::size_t j = SkipBlanks(s, i);
      // Example: "12 34" stops at the blank with rest "34", while "12 ,34" skips to the comma and
      // becomes "12,34". Blanks at the end are dropped.
      if (j < n && s[j] != L',') {
        Diag(Sev::Err, line, Fill(T(kConstOrComment), L"{rest}", s.substr(i + 1)));
        return 1;
      }
      // Blanks before a comma or at the end go.
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  field = out;
  // Only a return of 1 from the split counts as a failure.
  return TakeOutOprndsAtDC_NW(line, start) == 1 ? 1 : 0;
}

}  // namespace qel
