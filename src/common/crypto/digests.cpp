/*
 * Chains digests and writes them as text, and hashes strings by table. The MD5 and SHA256
 * functions share Repeat; their string forms turn into bytes first, and their file forms reach the
 * string forms through HashFile. StringHash instead walks its units through a table built at
 * compile time.
 */
#include "common/crypto/digests.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "common/crypto/primitives.h"
#include "common/utf8.h"
#include "engine/device/files.h"

namespace Quorvane::Utils {
namespace {

// With `times` at 0 or below the input comes back undigested.
Bytes Repeat(Bytes (*digest)(ByteSpan), ByteSpan input, int times) {
    Bytes bytes(input.begin(), input.end());
    for (int i = 0; i < times; ++i) bytes = digest(bytes);
    return bytes;
}

std::string HashFile(std::string (*hash)(std::string_view, int), const std::string& path, int times) {
    const auto content = Engine::Files::ReadShipped(path);
    return content ? hash(*content, times) : "";
}

constexpr std::uint32_t _crcPoly = 0x04C11DB7;

constexpr std::array<std::uint32_t, 256> InitCRCTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        // The index starts in the top byte: 1 becomes 0x01000000, seven shifts bring its bit to
        // the top, and the eighth drops it and leaves 0x04C11DB7.
        std::uint32_t c = i << 24;
        for (int bit = 0; bit < 8; ++bit) c = c << 1 ^ (c >> 31 ? _crcPoly : 0);
        table[i] = c;
    }
    return table;
}

constexpr auto _crcTable = InitCRCTable();

std::uint32_t HashUnits(const auto& units) {
    std::uint32_t hash = 0;
    for (const std::uint32_t unit : units) hash = _crcTable[(hash ^ unit) & 0xFF] ^ hash >> 8;
    return hash;
}

}  // namespace

std::string MD5::GetHashFromBytes(ByteSpan originBytes, int hashTime) {
    // A digest fills the 32 digits by itself; the zeros matter when `hashTime` is 0 and the input
    // is shorter than 16 bytes.
    return fmt::format("{:0>32}", Crypto::ToHex(Repeat(Crypto::Md5, originBytes, hashTime)));
}

std::string MD5::GetHashFromString(std::string_view data, int hashTime) {
    return GetHashFromBytes(ToBytes(data), hashTime);
}

std::string MD5::GetHashFromFile(const std::string& filePath, int hashTime) {
    return HashFile(GetHashFromString, filePath, hashTime);
}

std::string MD5::GetBase64HashFromBytes(ByteSpan bytes, int hashTime, int padLeft) {
    const std::string text = Crypto::ToBase64(Repeat(Crypto::Md5, bytes, hashTime));
    // The clamp keeps the cut within the text: a negative count cuts nothing, one above its length
    // everything.
    return {text.begin(), text.end() - std::clamp<std::ptrdiff_t>(padLeft, 0, std::ssize(text))};
}

std::string MD5::GetBase64HashFromString(std::string_view data, int hashTime, int padLeft) {
    return GetBase64HashFromBytes(ToBytes(data), hashTime, padLeft);
}

std::string SHA256::GetHashFromBytes(ByteSpan originBytes, int hashTime) {
    return fmt::format("{:02X}", fmt::join(Repeat(Crypto::Sha256, originBytes, hashTime), ""));
}

std::string SHA256::GetHashFromString(std::string_view data, int hashTime) {
    return GetHashFromBytes(ToBytes(data), hashTime);
}

std::string SHA256::GetHashFromFile(const std::string& filePath, int hashTime) {
    return HashFile(GetHashFromString, filePath, hashTime);
}

std::uint32_t StringHash::Hash(std::string_view str) {
    // ASCII text hashes the same here as its bytes do below; "é" does not, being one unit but two
    // bytes.
    return HashUnits(Utf8::ToUtf16(str));
}

std::uint32_t StringHash::Hash(ByteSpan bytes) {
    return HashUnits(bytes);
}

}  // namespace Quorvane::Utils
