/*
 * Builds console message text by filling numbered placeholders and by turning numbers into decimal
 * or hexadecimal through snprintf.
 */
#include "machine/MachineText.h"

#include <cstdio>

#include "foundation/TextFill.h"

namespace qel {
namespace mtext {

std::wstring Fill(const wchar_t* tpl, std::initializer_list<std::wstring> args) {
  std::wstring out = tpl;
  wchar_t key[] = L"{1}";
  for (const std::wstring& a : args) {
    out = qel::Fill(out, key, a);
    // Steps the key from {1} to {2} and onward, one digit per argument.
    ++key[1];
  }
  return out;
}

std::wstring Dec(long long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld", v);
  // snprintf's digits are ASCII, so widening byte by byte is exact.
  return std::wstring(buf, buf + std::char_traits<char>::length(buf));
}

std::wstring Hex(std::uint32_t v, int width, bool upper) {
  char buf[32];
  std::snprintf(buf, sizeof buf, upper ? "%0*lX" : "%0*lx", width, static_cast<unsigned long>(v));
  return std::wstring(buf, buf + std::char_traits<char>::length(buf));
}

}  // namespace mtext
}  // namespace qel
