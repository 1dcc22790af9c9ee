// Message texts with named slots: "{op}" and the like stand for a text
// that is known only when the message is printed.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace qel {

// tmpl with every occurrence of key replaced by value.
inline std::wstring Fill(std::wstring tmpl, const std::wstring& key, const std::wstring& value) {
  for (std::size_t p = tmpl.find(key); p != std::wstring::npos;
       p = tmpl.find(key, p + value.size()))
    tmpl.replace(p, key.size(), value);
  return tmpl;
}

// tmpl with each slot ("{A}", "{op}" ...) replaced by its value, in one walk
// from left to right, so that a value taken from the user's source, which
// may itself hold braces or a slot name, is never read as a slot.
using SlotValue = std::pair<const wchar_t*, std::wstring>;
inline std::wstring FillSlots(const std::wstring& tmpl, std::initializer_list<SlotValue> slots) {
  std::wstring out;
  out.reserve(tmpl.size());
  std::size_t i = 0;
  while (i < tmpl.size()) {
    bool hit = false;
    if (tmpl[i] == L'{') {
      for (const SlotValue& s : slots) {
        const std::size_t n = std::char_traits<wchar_t>::length(s.first);
        if (tmpl.compare(i, n, s.first) == 0) {
          out += s.second;
          i += n;
          hit = true;
          break;
        }
      }
    }
    if (!hit) out += tmpl[i++];
  }
  return out;
}

}  // namespace qel
