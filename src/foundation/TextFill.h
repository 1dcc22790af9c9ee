// Message texts with named slots: "{op}" and the like stand for a text
// that is known only when the message is printed.
#pragma once

#include <string>

namespace qel {

// tmpl with every occurrence of key replaced by value.
inline std::wstring Fill(std::wstring tmpl, const std::wstring& key, const std::wstring& value) {
  for (std::size_t p = tmpl.find(key); p != std::wstring::npos;
       p = tmpl.find(key, p + value.size()))
    tmpl.replace(p, key.size(), value);
  return tmpl;
}

}  // namespace qel
