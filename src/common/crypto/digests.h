// Digests as text, and a 32-bit hash of strings. A digest is applied `hashTime` times, each time to the bytes of the
// one before; the digest of a file that is missing is "".
#pragma once

#include <string>

#include "common/bytes.h"

namespace Quorvane::Utils {

class IHash {
public:
    virtual ~IHash() = default;

    virtual std::string GetHashFromBytes(ByteSpan bytes, int hashTime) = 0;
    virtual std::string GetHashFromString(std::string_view data, int hashTime) = 0;
    virtual std::string GetHashFromFile(const std::string& filePath, int hashTime) = 0;
};

// Lower-case hexadecimal, or Base64 with its last `padLeft` characters cut off.
namespace MD5 {
std::string GetHashFromBytes(ByteSpan originBytes, int hashTime);
std::string GetHashFromString(std::string_view data, int hashTime);
std::string GetHashFromFile(const std::string& filePath, int hashTime);
std::string GetBase64HashFromBytes(ByteSpan bytes, int hashTime, int padLeft);
std::string GetBase64HashFromString(std::string_view data, int hashTime, int padLeft);
}  // namespace MD5

// Upper-case hexadecimal.
namespace SHA256 {
std::string GetHashFromBytes(ByteSpan originBytes, int hashTime);
std::string GetHashFromString(std::string_view data, int hashTime);
std::string GetHashFromFile(const std::string& filePath, int hashTime);
}  // namespace SHA256

// Not CRC-32, though it shares the polynomial: the table is built from the top bit and applied from the low byte.
// A text is hashed by its UTF-16 units.
namespace StringHash {
std::uint32_t Hash(std::string_view str);
std::uint32_t Hash(ByteSpan bytes);
}  // namespace StringHash

}  // namespace Quorvane::Utils
