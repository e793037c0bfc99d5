// The cipher of the save files: AES-256 in ECB mode, as one line of Base64. The key is bound to the device, so a file
// copied to another one cannot be read there.
#pragma once

#include <string>
#include <string_view>

namespace Tessimar {

class SecurityTool {
public:
    // Switched off, the files are plain JSON.
    static inline bool IsDecryptOnStart = true;
    static inline bool IsEecryptOnEnd = true;

    static const SecurityTool& GetInstance();

    // With this build's half of the key, or with another.
    explicit SecurityTool(const std::string& deviceId);
    SecurityTool(const std::string& privateKey, const std::string& deviceId);

    std::string RijndaelEncrypt(std::string_view text) const;

    // Throws for a text that this key did not make.
    std::string RijndaelDecrypt(std::string_view text) const;

private:
    std::string _key;
};

}  // namespace Tessimar
