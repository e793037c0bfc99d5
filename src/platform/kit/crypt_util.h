// The platform services' text ciphers and digests.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// DES in CBC mode, as Base64. Only the first 8 characters of a password count; the vector is a build setting.
namespace CMD::EDI::EncryptHandler {

std::string Encrypt(std::string_view cleartext, std::string_view password);

// Throws for a text that cannot be deciphered.
std::string Decrypt(std::string_view ciphertext, std::string_view password);

}  // namespace CMD::EDI::EncryptHandler

// Hides a short ASCII text from a glance, and is its own inverse.
namespace Yrm::XorCrypt {

std::string Encrypt(std::string_view clearText, std::string_view password);

inline constexpr auto& Decrypt = Encrypt;

}  // namespace Yrm::XorCrypt

namespace Yrm::CryptUtil {

inline constexpr auto& EncryptDES = CMD::EDI::EncryptHandler::Encrypt;
inline constexpr auto& DecryptDES = CMD::EDI::EncryptHandler::Decrypt;
inline constexpr auto& EncryptXor = XorCrypt::Encrypt;
inline constexpr auto& DecryptXor = XorCrypt::Decrypt;

// Lower-case hexadecimal.
std::string GetMD5(std::string_view text);

inline constexpr auto& GetMD5_Old = GetMD5;

// Signs a request's parameters, in their order.
std::string GetSignDefault(const std::vector<std::pair<std::string, std::string>>& parameters,
                           std::string_view secretKey);

}  // namespace Yrm::CryptUtil
