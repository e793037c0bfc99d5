/*
 * Passes the platform services' calls on to the common ciphers and digests, adding the build's
 * vector for DES, and builds request signatures from MD5.
 */
#include "platform/kit/crypt_util.h"

#include "common/crypto/digests.h"
#include "common/crypto/text_ciphers.h"
#include "platform/platform_settings.h"

using Quorvane::Utils::DESCrypt;
namespace PlatformSettings = Tessimar::PlatformSettings;

// The vector comes from the settings here and in Decrypt, so a text enciphered under another
// vector does not decipher to its original.
std::string CMD::EDI::EncryptHandler::Encrypt(std::string_view cleartext, std::string_view password) {
    return DESCrypt::Instance().Encrypt(cleartext, password, PlatformSettings::CipherVector());
}

std::string CMD::EDI::EncryptHandler::Decrypt(std::string_view ciphertext, std::string_view password) {
    return DESCrypt::Instance().Decrypt(ciphertext, password, PlatformSettings::CipherVector());
}

namespace Yrm {

std::string XorCrypt::Encrypt(std::string_view clearText, std::string_view password) {
    return Quorvane::Utils::XORCrypt::Instance().Encrypt(clearText, password, "");
}

std::string CryptUtil::GetMD5(std::string_view text) {
    return Quorvane::Utils::MD5::GetHashFromString(text, 1);
}

// For a=1 and b=2 this digests "a=1&b=2&" followed by the digest of the key. The last "&" stays,
// and another order gives another signature. Without parameters only the key's digest is hashed.
std::string CryptUtil::GetSignDefault(const std::vector<std::pair<std::string, std::string>>& parameters,
                                      std::string_view secretKey) {
    std::string signedText;
    for (const auto& [key, value] : parameters) signedText += key + "=" + value + "&";
    return GetMD5(signedText + GetMD5(secretKey));
}

}  // namespace Yrm
