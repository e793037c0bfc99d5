// Ciphers from text to text. DES and the XOR routine open the channel configuration files.
#pragma once

#include <string>
#include <string_view>

#include "common/singleton.h"

namespace Quorvane::Utils {

class ICrypt {
public:
    virtual ~ICrypt() = default;

    virtual std::string Encrypt(std::string_view content, std::string_view password, std::string_view password2) = 0;
    virtual std::string Decrypt(std::string_view content, std::string_view password, std::string_view password2) = 0;
};

// DES in CBC mode, as Base64. The passwords are the key and the vector, each cut or filled with zeros to 8 characters.
// A text that cannot be deciphered is logged and throws.
class DESCrypt final : public Common::Singleton<DESCrypt>, public ICrypt {
public:
    std::string Encrypt(std::string_view cleartext, std::string_view password, std::string_view password2) override;
    std::string Decrypt(std::string_view ciphertext, std::string_view password, std::string_view password2) override;
};

// Scrambles short ASCII texts, and is its own inverse. It hides a text from a glance, no more.
class XORCrypt final : public Common::Singleton<XORCrypt>, public ICrypt {
public:
    std::string Encrypt(std::string_view clearText, std::string_view password, std::string_view) override;
    std::string Decrypt(std::string_view cypherText, std::string_view password, std::string_view) override;
};

// One RSA block with PKCS #1 v1.5 padding, as Base64. A key is an XML RSAKeyValue element.
class RSACrypt final : public Common::Singleton<RSACrypt>, public ICrypt {
public:
    std::string Encrypt(std::string_view content, std::string_view xmlPublicKey, std::string_view) override;
    std::string Decrypt(std::string_view content, std::string_view xmlPrivateKey, std::string_view) override;
};

}  // namespace Quorvane::Utils
