// SVC IN and OUT on the console, and the run time of a run.
#include <climits>
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <locale>
#include <sstream>

#include "constants/CharWord.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "machine/MachineText.h"
#include "machine/Tcomet2.h"

namespace qel {

using mtext::Dec;
using mtext::Fill;

static const Msg kSvcOther = {L"svc {1} は仕様に記述がないので、NOP と同じ動作をするものとした。 ",
                              L"{1} works as NOP does. "
                              L"Because there is no description about {1} "
                              L"in Spec.of CASL2. "};

int Tcomet2::svc5f0(int n) {
  n &= 0xFFFF;
  if (n == 1) return svcIN(n);
  if (n == 2) return svcOUT(n);
  con::Put(Fill(T(kSvcOther), {Dec(n)}));
  con::Flush();
  return 0;
}

static const Msg kInPrompt = {
    L"\nOS: 文字を入力してください。 \n"
    L"マクロ命令( IN )による入力要求。\n"
    L"Enter キイ を押す 又は CTRL + D を押す と 入力終了。 \n",
    L"\nOS: Input some letters from your keyboard. \n"
    L"(Input Requirement by a Macro Instruction of IN) \n"
    L"Press the Enter key or Ctrl + D Keys "
    L"at the end of your input. \n"};

// The longest line that IN takes, in bytes.
static constexpr int kInBytes = 256;

int Tcomet2::svcIN(int n) {
  if (n != 1) return 0;
  con::Put(T(kInPrompt));
  con::Flush();

  // One line from where the input stands now, without its line feed; it
  // keeps its first 256 bytes, and the rest of a longer line is read and
  // dropped, so that it never becomes the next answer.
  char buf[kInBytes + 1];
  int len = 0;
  for (;;) {
    const int c = std::getc(stdin);
    if (c == EOF || c == '\n') break;
    if (len < kInBytes) buf[len++] = static_cast<char>(c);
  }
  buf[len] = '\0';
  // An end of input ends this line only: the next IN waits for more.
  std::clearerr(stdin);

  // The whole characters of the line; a character cut by the 256-byte limit,
  // and anything from the first byte that is no character of the locale on,
  // are left out. Each character is stored as a character constant is: a
  // character beyond U+FFFF, which one word cannot hold, as "?".
  SetLocaleFromEnv();
  const std::wstring ws = tStd->strTOwstr(buf);
  const int k = static_cast<int>(ws.size());
  const int area = U16(Reg[1]);
  Memory[U16(Reg[2])] = k;
  for (int i = 0; i < k; ++i) Memory[(area + i) & 0xFFFF] = CharWord(ws[i]);
  return 0;
}

static const Msg kOutHead = {L"\nOS: マクロ命令( OUT )による出力 \n",
                             L"\nOS: Output by a Macro Instruction of OUT. \n"};

// Appends the character of the word in `cell` in the locale's encoding to
// out, or "?" when the word is no character or the locale cannot encode it.
// The character is that of the cell's low 16 bits: a word that went
// through a register holds its sign (LD extends it), and a cell wider than
// a word shows its word.
static void AppendChar(std::string& out, std::int32_t cell) {
  const int c = Tcomet2::U16(cell);
  const bool isChar = !(0xD800 <= c && c <= 0xDFFF);
  char mb[MB_LEN_MAX];
  std::mbstate_t st{};
  const std::size_t r =
      isChar ? std::wcrtomb(mb, static_cast<wchar_t>(c), &st) : static_cast<std::size_t>(-1);
  if (r == static_cast<std::size_t>(-1)) {
    out.push_back('?');
  } else {
    out.append(mb, r);
  }
}

int Tcomet2::svcOUT(int n) {
  if (n != 2) return 0;
  SetLocaleFromEnv();
  con::Put(T(kOutHead));
  // The length is the word's signed value, however the word was made: #FFFF
  // (DC -1 or DC #FFFF alike) and #8000 print nothing.
  const int count = S16(Memory[U16(Reg[2])]);
  const int area = U16(Reg[1]);
  std::string out;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t at = static_cast<std::uint32_t>(area) + static_cast<std::uint32_t>(i);
    AppendChar(out, Memory[at & 0xFFFFu]);
    if (out.size() >= 4096) {
      con::Put(out);
      out.clear();
    }
  }
  con::Put(out);
  con::Endl();
  return 0;
}

static const Msg kSec = {L"{1} 秒", L"{1} sec."};
static const Msg kSecOne = {L"1.000 秒", L"1.000 sec."};
static const Msg kMsec = {L"{1} ミリ秒", L"{1} msec."};
static const Msg kMicro = {L"{1} マイクロ秒", L"{1} micro sec."};
static const Msg kMicroLess = {L"1 マイクロ秒以下", L"1 micro sec or less."};
static const Msg kMicroNegative = {L"{1} micro sec", L"{1} micro sec."};
static const Msg kTimeAfter = {L"（実行時間）\n ", L" "};

int Tcomet2::RunTime106Linux(int first, int second) {
  const int d =
      static_cast<int>(static_cast<std::uint32_t>(second) - static_cast<std::uint32_t>(first));
  std::wstring text;
  if (d > 1000000) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << static_cast<double>(d) / 1000000.0;
    text = Fill(T(kSec), {tStd->strTOwstr(os.str())});
  } else if (d == 1000000) {
    text = T(kSecOne);
  } else if (d >= 1000) {
    text = Fill(T(kMsec), {Dec(d / 1000)});
  } else if (d >= 1) {
    text = Fill(T(kMicro), {Dec(d)});
  } else if (d == 0) {
    text = T(kMicroLess);
  } else {
    text = Fill(T(kMicroNegative), {Dec(d)});
  }
  con::Put(text + T(kTimeAfter));
  con::Flush();
  return 0;
}

}  // namespace qel
