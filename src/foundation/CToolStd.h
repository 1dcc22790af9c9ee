// Small text operations shared by every part of the program.
#pragma once

#include <cstddef>
#include <cwchar>
#include <string>

namespace qel {

class CToolStd {
 public:
  CToolStd();
  ~CToolStd() = default;

  // Copies into character arrays. `size` is the capacity of dst: at most
  // size - 1 characters are copied and the copy is always terminated.
  void StrCpyS(char* dst, std::size_t size, const char* src) const;
  wchar_t* StrCpyS(wchar_t* dst, std::size_t size, const wchar_t* src) const;
  wchar_t* WCsCpyS(wchar_t* dst, std::size_t size, const wchar_t* src) const;
  wchar_t* CopyStrS(wchar_t* dst, std::size_t size, const wchar_t* src) const;
  void StrNCpyS(char* dst, const char* src, std::size_t n) const;

  // Trims of the two ends of a wide string.
  std::wstring TrimSpTabL(const std::wstring& s) const;
  std::wstring TrimSpTabR(const std::wstring& s) const;
  std::wstring TrimSpTab(const std::wstring& s) const;
  std::wstring TrimSpCrTabR(const std::wstring& s) const;
  // The same, trimming a text handed over in place.
  std::wstring TrimSpCrTabR(std::wstring&& s) const;
  std::wstring TrimR(const std::wstring& s) const;
  // Blanks and TABs off both ends of s, in place, without a copy.
  void TrimSpTabIn(std::wstring& s) const;

  // Numbers as text.
  std::string IntToStr(int n) const;
  std::wstring IntToWStr(int n) const;
  std::wstring IntToStrW(int n) const;
  std::string GetOrdinalNrStr(int n) const;
  std::wstring GetOrdinalNrStrW(int n) const;

  // Conversions through the current locale, each from the initial
  // conversion state. strTOwstr stops at the first sequence it cannot
  // decode and at the first NUL. wstrTOstr converts the whole text: a NUL
  // (a source line may hold one) and a character the locale cannot encode
  // each become "?", so that no message is cut short.
  std::wstring strTOwstr(const std::string& s) const;
  std::string wstrTOstr(const std::wstring& ws) const;
};

// wc in the locale's encoding at p, as wstrTOstr converts it (a NUL or a
// character the locale cannot encode as "?"): at most MB_LEN_MAX bytes,
// and the end of what was put. `st` carries the conversion's state from one
// character of a text to the next; `utf8` is IsUtf8Locale(), asked once a
// text. Asks for no memory.
char* PutMultibyte(char* p, wchar_t wc, std::mbstate_t& st, bool utf8);

extern CToolStd ToolStd;
extern CToolStd* const tStd;

}  // namespace qel
