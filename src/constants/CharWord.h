// The memory word of one character of a character constant, a character
// literal or a line read by SVC IN.
#pragma once

namespace qel {

// The character's code when one 16-bit word holds it; a character beyond
// U+FFFF, which no word can hold, is kept as "?".
inline int CharWord(wchar_t c) {
  const long long code = static_cast<long long>(c);
  return 0 <= code && code <= 0xFFFF ? static_cast<int>(code) : '?';
}

}  // namespace qel
