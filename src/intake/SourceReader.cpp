// Reading a source file into the store's line records, and the first edit
// of all lines.
#include <sys/stat.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "foundation/CToolStd.h"
#include "foundation/Console.h"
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
const Msg kEmptySource = {L"エラー：　アセンブラは準備完了、 ソースコードの記述がない。 ",
                          L"Error: The source code is empty."};
const wchar_t kEmptySourceEn2[] = L"  The assembler is ready to go! ";

// Decodes one line in the locale's encoding, carrying the conversion state
// on from the line before. False when a byte sequence does not decode.
bool DecodeLine(const std::string& raw, std::mbstate_t& st, std::wstring& out) {
  out.clear();
  const char* p = raw.data();
  std::size_t left = raw.size();
  // In a UTF-8 locale an ASCII byte is its own character: no call for it.
  const bool utf8 = IsUtf8Locale();
  while (left > 0) {
    if (utf8 && static_cast<unsigned char>(*p) < 0x80) {
      out.push_back(static_cast<wchar_t>(*p));
      ++p;
      --left;
      continue;
    }
    wchar_t wc = 0;
    const std::size_t r = std::mbrtowc(&wc, p, left, &st);
    if (r == static_cast<std::size_t>(-1) || r == static_cast<std::size_t>(-2)) return false;
    out.push_back(wc);
    const std::size_t used = r == 0 ? 1 : r;  // a NUL byte is one character
    p += used;
    left -= used;
  }
  return true;
}

// The line table takes this many lines at most, far more than six programs
// of the 65536-word memory can use, so that no file, however long, fills
// the memory.
constexpr std::size_t kMaxLineKazu = 131072;

// The longest line that is read, in bytes: far more than any statement
// needs, while a file without line ends cannot exhaust the memory.
constexpr std::size_t kMaxLineBytes = 65536;

// A device or a pipe may never end, and a pipe may never open: only a file
// (or a folder, which reads as empty) is opened.
bool IsFileOrFolder(const std::string& name) {
  struct stat st;
  if (stat(name.c_str(), &st) != 0) return true;  // the open tells why
  return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode);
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

  std::FILE* f = IsFileOrFolder(name) ? std::fopen(name.c_str(), "r") : nullptr;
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

  std::vector<TSrcDataW>().swap(b->vecSrcW);
  std::mbstate_t st{};
  std::string raw;
  std::wstring line;
  bool longer = false;
  while (con::ReadLineUpTo(f, raw, kMaxLineBytes, longer)) {
    if (b->vecSrcW.size() >= kMaxLineKazu) {
      Diag(Sev::Err, static_cast<int>(kMaxLineKazu), kTooManyLines);
      break;
    }
    if (longer) {
      Diag(Sev::Err, static_cast<int>(b->vecSrcW.size()), kLineTooLong);
      break;
    }
    if (!DecodeLine(raw, st, line)) {
      Diag(Sev::Err, static_cast<int>(b->vecSrcW.size()), kUndecodable);
      break;
    }
    b->vecSrcW.emplace_back();
    b->vecSrcW.back().Src = tStd->TrimSpCrTabR(line);
  }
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
