// The listing files: registers, flags, the reserved memory with labels,
// execution counts and source text, and the stack area.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <locale>
#include <sstream>

#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "machine/TListingIndex.h"
#include "machine/Tcomet2.h"

namespace qel {

static const Msg kAssembledNote = {L"\nアセンブルされたメモリの全容が保存してあります。", L""};
static const Msg kExecutedNote = {L"\n実行後のメモリの全容が保存してあります。", L""};

static int DspListingNote(int lang, const char* name, const Msg& note, int& stN) {
  con::Put("---> ");
  con::Put(name);
  con::Put(" ");
  if (lang != 0) {
    con::Endl();
    return 0;
  }
  if (stN == 0) con::Put(note.ja);
  ++stN;
  con::Flush();
  return 0;
}

int Tcomet2::DspAssembledMsg(const char* name) {
  static int stN = 0;
  return DspListingNote(Lang, name, kAssembledNote, stN);
}

int Tcomet2::DspExecutedMsg(const char* name) {
  static int stN = 0;
  return DspListingNote(Lang, name, kExecutedNote, stN);
}

// The five notations of the low 16 bits of v into buf (at least 64 bytes).
static int FormatWord(char* buf, std::size_t size, std::int32_t v) {
  const unsigned u = static_cast<std::uint32_t>(v) & 0xFFFFu;
  const int s = static_cast<int>(u ^ 0x8000u) - 0x8000;
  char ch[4] = "   ";
  if (32 <= u && u <= 126) {
    ch[0] = '\'';
    ch[1] = static_cast<char>(u);
    ch[2] = '\'';
  }
  char bits[24];
  int k = 0;
  for (int b = 15; b >= 0; --b) {
    if (b % 4 == 3) bits[k++] = ' ';
    bits[k++] = static_cast<char>('0' + ((u >> b) & 1u));
  }
  bits[k] = '\0';
  return std::snprintf(buf, size, " %s:#%04X:%5u:%+6d:%s:", ch, u, u, s, bits);
}

int Tcomet2::DspMryOn4Mode(std::ostream& os, int v) const {
  char buf[64];
  FormatWord(buf, sizeof buf, v);
  os << buf;
  return 0;
}

void Tcomet2::DspExecKazuHAtAdr(std::ostream& os, int adr) const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%7u:", ExecKazuH[adr]);
  os << buf;
}

void Tcomet2::DspDash(std::ostream& os, int n) {
  os << "//-----" << std::string(n > 0 ? static_cast<std::size_t>(n) : 0u, '-') << '\n';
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

// Text right-aligned in a field of `width` characters.
static void PutRight(std::string& out, const std::wstring& text, int width) {
  const int pad = width - static_cast<int>(text.size());
  if (pad > 0) out.append(static_cast<std::size_t>(pad), ' ');
  out += tStd->wstrTOstr(text);
}

int Tcomet2::DspRegMemoryNW(const char* name) {
  const TBasicData& store = *bd;
  const TListingIndex index(store);
  const int reserved = store.GetMaxReservedMemoryKazuNW();
  const int lastEnd = store.vecPrgW.empty() ? 0 : store.vecPrgW.back().AbAdrAtEnd;

  // The width of the label column, over every address of the image up to
  // and including the last word of the last program.
  int maxLen = 8;
  for (int a = 0; a <= lastEnd && a <= 65535; ++a) {
    maxLen = std::max(maxLen, static_cast<int>(index.LabelsAt(a).size()));
  }
  const bool narrow = maxLen <= 11;

  std::FILE* file = OpenRegularFile(name ? name : "", "w");
  if (file == nullptr) {
    con::Put(tStd->strTOwstr(name ? name : "") + L" does not open.");
    con::Endl();
    return 1;
  }
  std::ostringstream os;
  os.imbue(std::locale::classic());

  char buf[128];
  DspDash(os, 43);
  AscTimePrint(buf, 76);
  os << "Src. File: " << SrcFileName.substr(0, kSrcFileNameMax) << "    " << buf << '\n';
  os << "VM COMET2: " << name << '\n';
  DspDash(os, 44);
  os << "      Char  Hex    UD     SD       Binary Code\n";
  os << "   PR:";
  DspMryOn4Mode(os, PR);
  os << '\n';
  for (int i = 0; i < 8; ++i) {
    os << "  GR" << i << ":";
    DspMryOn4Mode(os, Reg[i]);
    os << '\n';
  }
  os << "Flags:    Fovf=" << Fovf << ", Fsign=" << Fsign << "("
     << (Fsign == 0 ? "plus), " : "minus), ") << "Fzero=" << Fzero << "("
     << (Fzero == 0 ? "non zero)." : "zero).") << '\n';
  os << "   SP:";
  DspMryOn4Mode(os, SP);
  os << "\n\n";
  DspDash(os, 55);

  std::string row;
  row = "  Address    ";
  if (narrow) {
    row += "Label ";
  } else {
    PutRight(row, L"Label  ", maxLen - 5);
  }
  row += " Char  Hex    UD     SD       Binary Code*\n";
  os << row;

  // The memory rows: the reserved area and the 20 words after it.
  const int lastRow = std::min(reserved + 19, 65535);
  int lastLine = -1;
  for (int a = 0; a <= lastRow; ++a) {
    std::snprintf(buf, sizeof buf, "#%04X:", static_cast<unsigned>(a));
    row = buf;
    const std::wstring& labels = index.LabelsAt(a);
    if (!labels.empty()) {
      PutRight(row, labels, narrow ? 13 : maxLen + 1);
      row += ':';
    } else {
      std::snprintf(buf, sizeof buf, "%5d:       :", a);
      row += buf;
    }
    FormatWord(buf, sizeof buf, Memory[a]);
    row += buf;
    std::snprintf(buf, sizeof buf, "%7u:", ExecKazuH[a]);
    row += buf;
    const int i = index.LineAt(a);
    if (store.IsLineIndex(i) && i != lastLine && !store.vecSrcW[i].OpStr.empty()) {
      const TSrcDataW& s = store.vecSrcW[i];
      const std::string text = tStd->wstrTOstr(s.OpStr + L" " + s.OprndComStr);
      if (!s.vecLiteConst.empty() && s.abAdr < a) {
        row += "Literal:(";
        if (!s.Label.empty()) row += tStd->wstrTOstr(s.Label) + " ";
        row += text + ")";
      } else {
        row += tStd->wstrTOstr(s.Label);
        if (s.Label.size() < 2) row.append(2 - s.Label.size(), ' ');
        row += " " + text;
      }
      lastLine = i;
    }
    row += '\n';
    os << row;
    if (a == reserved - 1 && a == lastEnd) DspDash(os, 58);
  }

  os << "The dashed line shows a boundary between \"Reserved Area\", which is\n"
        "reserved by your program, and non-Reserved one in Main Memory.\n\n";
  os << "           Stack Area in Main Memory\n";
  std::snprintf(buf, sizeof buf, "#%04X", static_cast<unsigned>(SP));
  os << "The Stack Pointer(SP) has pointed at " << buf << " at present. \n";

  // The stack rows start where four slots in a row hold 0.
  int s = 65035;
  for (int k = 0, zeros = 0; k < kStackKazu; ++k) {
    zeros = StackArea[k] == 0 ? zeros + 1 : 0;
    if (zeros == 4) {
      s = 65534 - k;
      break;
    }
  }
  for (int a = s; a <= 65535; ++a) {
    std::snprintf(buf, sizeof buf, "#%04X:%5d:", static_cast<unsigned>(a), a);
    row = buf;
    row.append(static_cast<std::size_t>(narrow ? 5 : std::max(maxLen - 5, 0)), ' ');
    row += ':';
    FormatWord(buf, sizeof buf, StackArea[65535 - a]);
    row += buf;
    row += '\n';
    os << row;
  }
  DspDash(os, 55);
  const std::string text = os.str();
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  return 0;
}

}  // namespace qel
