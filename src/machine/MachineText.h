// Small text helpers of the machine's console messages and listings.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace qel {
namespace mtext {

// The template with each "{1}" to "{9}" replaced by the argument of that
// number.
std::wstring Fill(const wchar_t* tpl, std::initializer_list<std::wstring> args);

// Decimal.
std::wstring Dec(long long v);
// Hexadecimal of the 32 bits of v, at least `width` digits with leading
// zeros, upper or lower case.
std::wstring Hex(std::uint32_t v, int width, bool upper);
inline std::wstring Hex4(std::int32_t v) { return Hex(static_cast<std::uint32_t>(v), 4, true); }
inline std::wstring Hex4l(std::int32_t v) { return Hex(static_cast<std::uint32_t>(v), 4, false); }

}  // namespace mtext
}  // namespace qel
