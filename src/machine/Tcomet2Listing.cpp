// The listing files: registers, flags, the reserved memory with labels,
// execution counts and source text, and the stack area.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/Memory.h"
#include "foundation/RegularFile.h"
#include "foundation/Signals.h"
#include "foundation/TBasicData.h"
#include "machine/TListingIndex.h"
#include "machine/Tcomet2.h"

namespace qel {

static const Msg kAssembledNote = {L"\nアセンブルされたメモリの全容が保存してあります。", L""};
static const Msg kExecutedNote = {L"\n実行後のメモリの全容が保存してあります。", L""};

static int DspListingArrow(int lang, const char* name) {
  con::Put("---> ");
  con::Put(name);
  con::Put(" ");
  if (lang != 0) con::Endl();
  con::Flush();
  return 0;
}

// The Japanese note that the listing is saved: once a run, and only after
// the file has been written whole.
static void DspSavedNote(int lang, const Msg& note, int& stN) {
  if (lang == 0 && stN == 0) {
    con::Put(note.ja);
    ++stN;
    con::Flush();
  }
}

int Tcomet2::DspAssembledMsg(const char* name) { return DspListingArrow(Lang, name); }

int Tcomet2::DspExecutedMsg(const char* name) { return DspListingArrow(Lang, name); }

void Tcomet2::DspAssembledSaved() {
  static int stN = 0;
  DspSavedNote(Lang, kAssembledNote, stN);
}

void Tcomet2::DspExecutedSaved() {
  static int stN = 0;
  DspSavedNote(Lang, kExecutedNote, stN);
}

namespace {

// Listing text gathered in a buffer and written in large pieces; a write
// that fails is remembered. The buffer is made first, the file given to it
// later (Begin). Text goes in through Room(n), which hands out space for n
// bytes, and Done(end), which keeps what was written; n is never more than
// the buffer holds, so that nothing is asked of the heap while the file is
// open.
class ListingOut {
 public:
  ListingOut() : buf_(kChunk) {}
  // The open file: until it is closed, memory that runs out takes it away.
  void Begin(OwnFile& own) {
    own_ = &own;
    guard_.emplace(own);
  }
  char* Room(std::size_t n) {
    if (len_ + n > buf_.size()) Flush();
    return buf_.data() + len_;
  }
  void Done(const char* end) { len_ = static_cast<std::size_t>(end - buf_.data()); }
  // n bytes of any length, in pieces the buffer holds: fill(p, k) puts the
  // next k of them at p.
  template <typename Fill>
  void PutPieces(std::size_t n, Fill fill) {
    while (n != 0) {
      const std::size_t part = std::min(n, kChunk);
      char* p = Room(part);
      fill(p, part);
      Done(p + part);
      n -= part;
    }
  }
  void Put(const char* text, std::size_t n) {
    PutPieces(n, [&text](char* p, std::size_t k) {
      std::memcpy(p, text, k);
      text += k;
    });
  }
  void Put(const char* text) { Put(text, std::strlen(text)); }
  void Put(const std::string& text) { Put(text.data(), text.size()); }
  // Writes the rest and closes the file: true when every byte reached it.
  // A listing cut short by a full disk or a file-size limit is no listing:
  // it is taken away, so that nothing takes it for one.
  bool Close() {
    Flush();
    ok_ = CloseOwnFile(*own_, ok_);
    guard_.reset();
    return ok_;
  }

 private:
  static constexpr std::size_t kChunk = 1u << 16;
  void Flush() {
    if (ok_ && len_ != 0 && !WriteAll(own_->fd, buf_.data(), len_)) ok_ = false;
    len_ = 0;
  }
  OwnFile* own_ = nullptr;
  std::optional<RemovedOnNoMemory> guard_;
  std::vector<char> buf_;
  std::size_t len_ = 0;
  bool ok_ = true;
};

// The most bytes the fixed parts of one row take (address, label column
// without a label, word, execution count, line end, boundary line).
constexpr std::size_t kRowRoom = 192;

// v in decimal, right-aligned in `width` columns; with `sign`, a sign
// always leads it.
char* PutDec(char* p, long long v, int width, bool sign = false) {
  char digits[24];
  int n = 0;
  unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : v;
  do {
    digits[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0 || sign) digits[n++] = v < 0 ? '-' : '+';
  for (int k = n; k < width; ++k) *p++ = ' ';
  while (n > 0) *p++ = digits[--n];
  return p;
}

// u (at most 99999) in decimal, right-aligned in 5 columns: PutDec's
// result for the listing's many short columns, in a fixed number of steps.
char* PutDec5(char* p, std::uint32_t u) {
  char d[5];
  for (int k = 4; k >= 0; --k) {
    d[k] = static_cast<char>('0' + u % 10);
    u /= 10;
  }
  int lead = 0;
  while (lead < 4 && d[lead] == '0') d[lead++] = ' ';
  std::memcpy(p, d, 5);
  return p + 5;
}

// The low 16 bits of v as 4 upper-case hexadecimal digits.
char* PutHex4(char* p, std::uint32_t v) {
  static const char kHex[] = "0123456789ABCDEF";
  for (int shift = 12; shift >= 0; shift -= 4) *p++ = kHex[(v >> shift) & 0xFu];
  return p;
}

char* PutChars(char* p, const char* text) {
  while (*text != '\0') *p++ = *text++;
  return p;
}

// The five notations of the low 16 bits of v.
char* PutWord(char* p, std::int32_t v) {
  static const char kNibble[16][6] = {" 0000", " 0001", " 0010", " 0011", " 0100", " 0101",
                                      " 0110", " 0111", " 1000", " 1001", " 1010", " 1011",
                                      " 1100", " 1101", " 1110", " 1111"};
  const std::uint32_t u = static_cast<std::uint32_t>(v) & 0xFFFFu;
  *p++ = ' ';
  if (32 <= u && u <= 126) {
    *p++ = '\'';
    *p++ = static_cast<char>(u);
    *p++ = '\'';
  } else {
    p = PutChars(p, "   ");
  }
  p = PutChars(p, ":#");
  p = PutHex4(p, u);
  *p++ = ':';
  p = PutDec5(p, u);
  *p++ = ':';
  // The signed reading, right-aligned in 6: the magnitude, and its sign
  // just before its first digit.
  const bool negative = (u & 0x8000u) != 0;
  *p = ' ';
  char* digit = p + 1;
  p = PutDec5(digit, negative ? 0x10000u - u : u);
  while (*digit == ' ') ++digit;
  digit[-1] = negative ? '-' : '+';
  *p++ = ':';
  for (int shift = 12; shift >= 0; shift -= 4) {
    std::memcpy(p, kNibble[(u >> shift) & 0xFu], 5);
    p += 5;
  }
  *p++ = ':';
  return p;
}

char* PutDash(char* p, int n) {
  p = PutChars(p, "//-----");
  for (int k = 0; k < n; ++k) *p++ = '-';
  *p++ = '\n';
  return p;
}

void PutDash(ListingOut& out, int n) {
  char* p = out.Room(static_cast<std::size_t>(n > 0 ? n : 0) + 8);
  out.Done(PutDash(p, n));
}

void PutWord(ListingOut& out, std::int32_t v) {
  char* p = out.Room(kRowRoom);
  out.Done(PutWord(p, v));
}

void PutDec(ListingOut& out, long long v) {
  char* p = out.Room(32);
  out.Done(PutDec(p, v, 0));
}

// True when every character of the text is ASCII other than NUL, so that
// it stands in the listing as it is in every locale.
bool IsPlainAscii(std::wstring_view text) {
  for (wchar_t c : text) {
    if (c <= 0 || c >= 0x80) return false;
  }
  return true;
}

void PutBlanks(ListingOut& out, std::size_t n) {
  out.PutPieces(n, [](char* p, std::size_t k) { std::memset(p, ' ', k); });
}

// Text that IsPlainAscii passes, a byte a character.
void PutAscii(ListingOut& out, std::wstring_view text) {
  out.PutPieces(text.size(), [&text](char* p, std::size_t k) {
    for (std::size_t i = 0; i < k; ++i) p[i] = static_cast<char>(text[i]);
    text.remove_prefix(k);
  });
}

// Texts in the locale's encoding, converted straight into the buffer as
// the console's conversion converts them, one conversion state from the
// first text to the last.
void PutConverted(ListingOut& out, std::initializer_list<std::wstring_view> texts) {
  const bool utf8 = IsUtf8Locale();
  std::mbstate_t st{};
  for (std::wstring_view text : texts) {
    for (wchar_t c : text) out.Done(PutMultibyte(out.Room(MB_LEN_MAX), c, st, utf8));
  }
}

// The text in the locale's encoding, right-aligned in a field of `width`
// characters.
void PutText(ListingOut& out, std::wstring_view text, int width = 0) {
  PutBlanks(out, width > static_cast<int>(text.size())
                     ? static_cast<std::size_t>(width) - text.size()
                     : 0);
  if (IsPlainAscii(text)) {
    PutAscii(out, text);
  } else {
    PutConverted(out, {text});
  }
}

// The opcode and the operand field of a line, with one blank between.
void PutStatement(ListingOut& out, const TSrcDataW& s) {
  if (IsPlainAscii(s.OpStr) && IsPlainAscii(s.OprndComStr)) {
    PutAscii(out, s.OpStr);
    out.Put(" ");
    PutAscii(out, s.OprndComStr);
  } else {
    PutConverted(out, {s.OpStr, L" ", s.OprndComStr});
  }
}

}  // namespace

// The name cut to at most `max` bytes, never inside a character: in a
// multibyte locale by its characters, otherwise by the bytes that UTF-8
// uses to continue a character.
std::string Tcomet2::CutFileName(const std::string& name, std::size_t max) {
  if (name.size() <= max) return name;
  std::size_t n = 0;
  if (MB_CUR_MAX > 1) {
    std::mbstate_t st{};
    while (n < max) {
      const std::size_t k = std::mbrlen(name.data() + n, name.size() - n, &st);
      if (k == static_cast<std::size_t>(-1) || k == static_cast<std::size_t>(-2) || k == 0) {
        // Not a character of the locale: taken as one byte.
        st = std::mbstate_t{};
        ++n;
        continue;
      }
      if (n + k > max) break;
      n += k;
    }
  } else {
    n = max;
    for (int back = 0; back < 3 && n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0u) == 0x80u;
         ++back)
      --n;
  }
  return name.substr(0, n);
}

int Tcomet2::DspMryOn4Mode(std::ostream& os, int v) const {
  char buf[kRowRoom];
  os.write(buf, PutWord(buf, v) - buf);
  return 0;
}

void Tcomet2::DspExecKazuHAtAdr(std::ostream& os, int adr) const {
  char buf[32];
  char* p = PutDec(buf, ExecKazuH[adr], 7);
  *p++ = ':';
  os.write(buf, p - buf);
}

void Tcomet2::DspDash(std::ostream& os, int n) {
  const std::string dash(static_cast<std::size_t>(n > 0 ? n : 0), '-');
  os << "//-----" << dash << '\n';
}

char* Tcomet2::AscTimePrint(char* buf, unsigned long size) const {
  static const char kDay[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char kMonth[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (buf == nullptr || size == 0) return buf;
  buf[0] = '\0';
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  if (localtime_r(&now, &t) == nullptr) {
    if (Lang != 0) std::snprintf(buf, size, "\n");
    return buf;
  }
  const long long year = static_cast<long long>(t.tm_year) + 1900;
  if (Lang != 0) {
    std::snprintf(buf, size, "%.3s %.3s%3d %.2d:%.2d:%.2d %lld\n",
                  0 <= t.tm_wday && t.tm_wday < 7 ? kDay[t.tm_wday] : "???",
                  0 <= t.tm_mon && t.tm_mon < 12 ? kMonth[t.tm_mon] : "???", t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec, year);
  } else {
    std::snprintf(buf, size, u8"作成日時：%lld年%d月%d日  %d時%d分%d秒", year, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  }
  return buf;
}

int Tcomet2::DspRegMemoryNW(const char* name) {
  if (name == nullptr) name = "";
  const TBasicData& store = *bd;
  const TListingIndex index(store);
  const int reserved = store.GetMaxReservedMemoryKazuNW();
  const int lastEnd = store.vecPrgW.empty() ? 0 : store.vecPrgW.back().AbAdrAtEnd;

  // The width of the label column, over every address of the image up to
  // and including the last word of the last program.
  const int maxLen = std::max(8, index.LongestLabelsUpTo(lastEnd));
  const bool narrow = maxLen <= 11;

  // All that the writing asks memory for is made before the file is
  // opened, which empties it: memory that runs out leaves the earlier
  // listing as it was. (Should anything still ask for some once the file
  // is open and noted, the file is taken away.)
  OwnFile own;
  ListingOut out;
  const std::string srcName = CutFileName(SrcFileName, kSrcFileNameMax);
  char stamp[128];
  AscTimePrint(stamp, 76);
  // Ctrl+C and the like, from the opening on, end the program only once
  // the listing is whole or gone (but for a wait for another run's lock,
  // before anything of the file is changed).
  const EndingSignalsHeld held;
  const int fd = OpenRegularFileToWrite(name, held);
  if (fd < 0) return DspNotOpen(name);
  NoteOwnFile(name, fd, own);
  out.Begin(own);

  PutDash(out, 43);
  out.Put("Src. File: ");
  out.Put(srcName);
  out.Put("    ");
  out.Put(stamp);
  out.Put("\nVM COMET2: ");
  out.Put(name);
  out.Put("\n");
  PutDash(out, 44);
  out.Put("      Char  Hex    UD     SD       Binary Code\n");
  out.Put("   PR:");
  PutWord(out, PR);
  out.Put("\n");
  for (int i = 0; i < 8; ++i) {
    out.Put("  GR");
    PutDec(out, i);
    out.Put(":");
    PutWord(out, Reg[i]);
    out.Put("\n");
  }
  out.Put("Flags:    Fovf=");
  PutDec(out, Fovf);
  out.Put(", Fsign=");
  PutDec(out, Fsign);
  out.Put(Fsign == 0 ? "(plus), " : "(minus), ");
  out.Put("Fzero=");
  PutDec(out, Fzero);
  out.Put(Fzero == 0 ? "(non zero).\n" : "(zero).\n");
  out.Put("   SP:");
  PutWord(out, SP);
  out.Put("\n\n");
  PutDash(out, 55);

  out.Put("  Address    ");
  if (narrow) {
    out.Put("Label ");
  } else {
    PutText(out, L"Label  ", maxLen - 5);
  }
  out.Put(" Char  Hex    UD     SD       Binary Code*\n");

  // The memory rows: the reserved area and the 20 words after it.
  const int lastRow = std::min(reserved + 19, 65535);
  int lastLine = -1;
  for (int a = 0; a <= lastRow; ++a) {
    char* p = out.Room(kRowRoom);
    *p++ = '#';
    p = PutHex4(p, static_cast<std::uint32_t>(a));
    *p++ = ':';
    const std::wstring& labels = index.LabelsAt(a);
    if (!labels.empty()) {
      out.Done(p);
      PutText(out, labels, narrow ? 13 : maxLen + 1);
      p = out.Room(kRowRoom);
      *p++ = ':';
    } else {
      p = PutDec5(p, static_cast<std::uint32_t>(a));
      p = PutChars(p, ":       :");
    }
    p = PutWord(p, Memory[a]);
    p = PutDec(p, ExecKazuH[a], 7);
    *p++ = ':';
    out.Done(p);
    const int i = index.LineAt(a);
    if (store.IsLineIndex(i) && i != lastLine && !store.vecSrcW[i].OpStr.empty()) {
      const TSrcDataW& s = store.vecSrcW[i];
      if (!s.vecLiteConst.empty() && s.abAdr < a) {
        out.Put("Literal:(");
        if (!s.Label.empty()) {
          PutText(out, s.Label);
          out.Put(" ");
        }
        PutStatement(out, s);
        out.Put(")");
      } else {
        PutText(out, s.Label);
        if (s.Label.size() < 2) out.Put("  ", 2 - s.Label.size());
        out.Put(" ");
        PutStatement(out, s);
      }
      lastLine = i;
    }
    p = out.Room(kRowRoom);
    *p++ = '\n';
    if (a == reserved - 1 && a == lastEnd) p = PutDash(p, 58);
    out.Done(p);
  }

  out.Put(
      "The dashed line shows a boundary between \"Reserved Area\", which is\n"
      "reserved by your program, and non-Reserved one in Main Memory.\n\n");
  out.Put("           Stack Area in Main Memory\n");
  char sp[32];
  std::snprintf(sp, sizeof sp, "#%04X", static_cast<unsigned>(SP));
  out.Put("The Stack Pointer(SP) has pointed at ");
  out.Put(sp);
  out.Put(" at present. \n");

  // The stack rows start where four slots in a row hold 0.
  int s = 65035;
  for (int k = 0, zeros = 0; k < kStackKazu; ++k) {
    zeros = StackArea[k] == 0 ? zeros + 1 : 0;
    if (zeros == 4) {
      s = 65534 - k;
      break;
    }
  }
  const int stackPad = narrow ? 5 : std::max(maxLen - 5, 0);
  for (int a = s; a <= 65535; ++a) {
    char* p = out.Room(kRowRoom);
    *p++ = '#';
    p = PutHex4(p, static_cast<std::uint32_t>(a));
    *p++ = ':';
    p = PutDec5(p, static_cast<std::uint32_t>(a));
    *p++ = ':';
    out.Done(p);
    PutBlanks(out, static_cast<std::size_t>(stackPad));
    p = out.Room(kRowRoom);
    *p++ = ':';
    p = PutWord(p, StackArea[65535 - a]);
    *p++ = '\n';
    out.Done(p);
  }
  PutDash(out, 55);
  if (!out.Close()) return DspNotOpen(name);
  return 0;
}

int Tcomet2::DspNotOpen(const char* name) {
  con::Put(tStd->strTOwstr(name) + L" does not open.");
  con::Endl();
  return 1;
}

}  // namespace qel
