#include "machine/MachineText.h"

#include <cstdio>

namespace qel {
namespace mtext {

std::wstring Fill(const wchar_t* tpl, std::initializer_list<std::wstring> args) {
  std::wstring out;
  for (const wchar_t* p = tpl; *p != L'\0'; ++p) {
    if (p[0] == L'{' && L'1' <= p[1] && p[1] <= L'9' && p[2] == L'}') {
      const std::size_t k = static_cast<std::size_t>(p[1] - L'1');
      if (k < args.size()) out += *(args.begin() + k);
      p += 2;
      continue;
    }
    out.push_back(*p);
  }
  return out;
}

std::wstring Dec(long long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld", v);
  return std::wstring(buf, buf + std::char_traits<char>::length(buf));
}

std::wstring Hex(std::uint32_t v, int width, bool upper) {
  char buf[32];
  std::snprintf(buf, sizeof buf, upper ? "%0*lX" : "%0*lx", width, static_cast<unsigned long>(v));
  return std::wstring(buf, buf + std::char_traits<char>::length(buf));
}

}  // namespace mtext
}  // namespace qel
