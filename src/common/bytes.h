// A run of bytes, and its conversions to and from text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The bytes as they are; `Utf8::Repair` makes valid text of bytes that come from outside.
inline std::string ToText(ByteSpan bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace Quorvane
