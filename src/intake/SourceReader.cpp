// Reading a source file into the store's line records, and the first edit
// of all lines.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <utility>

#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/Memory.h"
#include "foundation/RegularFile.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"

namespace qel {

namespace {

const Msg kReading = {L"' を読み込みます。", L"Reading "};
const Msg kNotOpen = {L"' を開くことができません。 ", L" does not open. "};
const Msg kNotOpenWhy = {L"ミススペル あるいは ファイルが存在しない。 *",
                         L"Misspellings?  Or the file does not exist there."};
const Msg kUndecodable = {
    L"この行はロケールの文字コードで読めない。ファイルの読み込みはここで止まった。",
    L"The line cannot be read in the character encoding of your locale. "
    L"The reading of the file stopped here. "};
const Msg kTooManyLines = {
    L"ソースファイルの行数が多すぎる。131072 行以内にすること。"
    L"ファイルの読み込みはここで止まった。",
    L"The source file has too many lines. It must be 131072 lines or less. "
    L"The reading of the file stopped here. "};
const Msg kLineTooLong = {
    L"この行が長すぎる。65536 バイト以内にすること。"
    L"ファイルの読み込みはここで止まった。",
    L"The line is too long. It must be 65536 bytes or less. "
    L"The reading of the file stopped here. "};
const Msg kReadFailed = {
    L"ファイルのこの行から先が読めない（読み込みエラー）。"
    L"ファイルの読み込みはここで止まった。",
    L"The file cannot be read from this line on (a read error). "
    L"The reading of the file stopped here. "};
const Msg kEmptySource = {L"エラー：　アセンブラは準備完了、 ソースコードの記述がない。 ",
                          L"Error: The source code is empty."};
const wchar_t kEmptySourceEn2[] = L"  The assembler is ready to go! ";

// Decodes one line in the locale's encoding, carrying the conversion state
// on from the line before; `utf8` says the locale is UTF-8. False when a
// byte sequence does not decode.
bool DecodeLine(const std::string& raw, bool utf8, std::mbstate_t& st, std::wstring& out) {
  // No character takes less than a byte: room for the line at once.
  out.resize(raw.size());
  std::size_t n = 0;
  const char* p = raw.data();
  std::size_t left = raw.size();
  while (left > 0) {
    // In a UTF-8 locale an ASCII byte is its own character: no call for it.
    if (utf8 && static_cast<unsigned char>(*p) < 0x80) {
      out[n++] = static_cast<wchar_t>(*p);
      ++p;
      --left;
      continue;
    }
    wchar_t wc = 0;
    const std::size_t r = std::mbrtowc(&wc, p, left, &st);
    if (r == static_cast<std::size_t>(-1) || r == static_cast<std::size_t>(-2)) return false;
    out[n++] = wc;
    const std::size_t used = r == 0 ? 1 : r;  // a NUL byte is one character
    p += used;
    left -= used;
  }
  out.resize(n);
  return true;
}

// The line table takes this many lines at most, far more than six programs
// of the 65536-word memory can use, so that no file, however long, fills
// the memory.
constexpr std::size_t kMaxLineKazu = 131072;

// The longest line that is read, in bytes: far more than any statement
// needs, while a file without line ends cannot exhaust the memory.
constexpr std::size_t kMaxLineBytes = 65536;

// Looks the file through once before it is read: the number of lines it
// holds (counted up to `most`, so that the line table is reserved once and
// never grows) and whether it begins with a byte-order mark. The count ends
// at the first line longer than `longest` bytes, which the reading refuses:
// what follows it is never read, however large the file. Leaves f where
// its text begins, after the mark.
std::size_t CountLinesAndSkipBom(std::FILE* f, std::size_t most, std::size_t longest) {
  char buf[16384];
  std::size_t lines = 0;
  std::size_t total = 0;
  std::size_t run = 0;  // bytes of the line being counted so far
  bool bom = false;
  bool tooLong = false;
  std::size_t n;
  while (lines <= most && !tooLong && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    const char* p = buf;
    const char* const end = buf + n;
    if (total == 0) {
      bom = n >= con::kUtf8BomBytes && std::memcmp(buf, con::kUtf8Bom, con::kUtf8BomBytes) == 0;
      if (bom) p += con::kUtf8BomBytes;
    }
    total += n;
    while (p < end) {
      const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
      const char* stop = nl != nullptr ? static_cast<const char*>(nl) : end;
      run += static_cast<std::size_t>(stop - p);
      if (run > longest) {
        tooLong = true;
        break;
      }
      if (nl == nullptr) break;
      ++lines;
      run = 0;
      p = stop + 1;
    }
  }
  if (tooLong || run > 0) ++lines;  // the refused line, or a last line without its end
  // Reading goes on from the start (a read error here shows again there).
  std::clearerr(f);
  std::fseek(f, bom ? static_cast<long>(con::kUtf8BomBytes) : 0L, SEEK_SET);
  return lines < most ? lines : most;
}

bool IsBlankOnly(const std::wstring& s) {
  for (wchar_t c : s)
    if (!CTool::IsBlank(c)) return false;
  return true;
}

}  // namespace

int CTakePrgOut::OpenFileToVecNW(const std::string& name) {
  SetLocaleFromEnv();
  const std::wstring wname = tStd->strTOwstr(name);
  con::Endl();
  if (IsJa()) {
    con::Put(L"'");
    con::Put(wname);
    con::Put(kReading.ja);
  } else {
    con::Put(kReading.en);
    con::Put(wname);
    con::Put(L".");
  }
  con::Endl();

  // A device or a pipe may never end, and a pipe may never open: only a
  // regular file is read.
  std::FILE* f = OpenRegularFile(name, "r");
  if (f == nullptr) {
    con::Endl();
    if (IsJa()) {
      con::Put(L"'");
      con::Put(wname);
      con::Put(kNotOpen.ja);
    } else {
      con::Put(L"The file ");
      con::Put(wname);
      con::Put(kNotOpen.en);
    }
    con::Put(T(kNotOpenWhy));
    con::Endl();
    return -1;
  }

  std::vector<TSrcDataW>& lines = b->vecSrcW;
  std::vector<TSrcDataW>().swap(lines);
  const std::size_t count = CountLinesAndSkipBom(f, kMaxLineKazu, kMaxLineBytes);
  PrepareHeapForLines(count);
  lines.reserve(count);
  const bool utf8 = IsUtf8Locale();
  std::mbstate_t st{};
  std::string raw;
  std::wstring line;
  bool longer = false;
  // A read error is no end of the file: the line it hits is not stored, and
  // the error is told.
  while (con::ReadLineUpTo(f, raw, kMaxLineBytes, longer) && !std::ferror(f)) {
    if (lines.size() >= kMaxLineKazu) {
      Diag(Sev::Err, static_cast<int>(kMaxLineKazu), kTooManyLines);
      break;
    }
    if (longer) {
      Diag(Sev::Err, static_cast<int>(lines.size()), kLineTooLong);
      break;
    }
    if (!DecodeLine(raw, utf8, st, line)) {
      Diag(Sev::Err, static_cast<int>(lines.size()), kUndecodable);
      break;
    }
    // Trailing blanks, TABs and CRs go; the record takes the text by move.
    lines.emplace_back();
    lines.back().Src = tStd->TrimSpCrTabR(std::move(line));
  }
  if (std::ferror(f)) Diag(Sev::Err, static_cast<int>(lines.size()), kReadFailed);
  std::fclose(f);
  return 0;
}

int CTakePrgOut::EditW() {
  std::vector<TSrcDataW>& lines = b->vecSrcW;
  for (TSrcDataW& s : lines) s.tSrc = s.Src;

  for (TSrcDataW& s : lines) {
    if (s.tSrc.empty()) continue;
    if (IsBlankOnly(s.tSrc)) {
      s.Src.clear();
      s.tSrc.clear();
      continue;
    }
    const std::size_t first = s.tSrc.find_first_not_of(L" \t");
    if (s.tSrc[first] == L';') {
      s.tSrc.clear();
    } else {
      s.tSrc = tStd->TrimR(s.tSrc);
    }
  }

  for (TSrcDataW& s : lines) {
    std::size_t run = 0;
    while (run < s.tSrc.size() && CTool::IsBlank(s.tSrc[run])) ++run;
    if (run >= 2) s.tSrc.replace(0, run, L" ");
  }

  for (const TSrcDataW& s : lines)
    if (!s.tSrc.empty()) return 0;

  if (b->GetLang() == 0) {
    con::Put(kEmptySource.ja);
    con::Endl();
  } else {
    con::Put(kEmptySource.en);
    con::Endl();
    con::Put(kEmptySourceEn2);
    con::Endl();
  }
  ++ErrKazu;
  return 1;
}

}  // namespace qel
