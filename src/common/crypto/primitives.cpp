/*
 * Wraps OpenSSL so that bytes go in, bytes or text come out, and failures become Error. The four
 * cipher functions choose an algorithm and meet in RunCipher, which checks the sizes, runs one
 * pass and trims the output; both digests go through Digest. Base64 and hexadecimal work on the
 * whole input at once.
 */
#include "common/crypto/primitives.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Quorvane::Crypto {
namespace {

// The numbers are those that EVP_CipherInit_ex takes for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

Bytes RunCipher(const EVP_CIPHER* cipher, Direction direction, ByteSpan input, ByteSpan key, ByteSpan iv) {
    // OpenSSL gets bare pointers and would read past a short key, so the sizes are checked first.
    // ECB has a vector length of 0, which an empty span meets.
    if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher) || std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher)) {
        throw Error("the key or the vector has the wrong size");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), static_cast<int>(direction))) {
        throw Error("the cipher is not available");
    }
    // Padding can add up to a whole block: 16 bytes of AES plain text become 32.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int head = 0;
    int tail = 0;
    // The final call writes behind the first `head` bytes; when deciphering it also checks the
    // padding, which is where a wrong key usually shows.
    if (!EVP_CipherUpdate(context.get(), output.data(), &head, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + head, &tail)) {
        throw Error("the data is damaged or the key is wrong");
    }
    output.resize(static_cast<std::size_t>(head + tail));
    return output;
}

const EVP_CIPHER* AesEcbFor(ByteSpan key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        // A size that AES does not know lands here too, and RunCipher then refuses it.
        default: return EVP_aes_256_ecb();
    }
}

// OpenSSL 3 keeps single DES in its "legacy" provider, which stays loaded beside the default one.
const EVP_CIPHER* DesCbc() {
    // Loaded on the first DES call; a failed load is remembered as well, so later calls throw
    // again.
    static OSSL_PROVIDER* const volatile legacy = OSSL_PROVIDER_try_load(nullptr, "legacy", /*retain_fallbacks=*/1);
    if (!legacy) throw Error("OpenSSL's legacy provider is missing");
    return EVP_des_cbc();
}

Bytes Digest(const EVP_MD* kind, ByteSpan data) {
    Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(kind)));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, kind, nullptr)) {
        throw Error("the digest is not available");
    }
    return digest;
}

}  // namespace

Bytes AesEcbEncrypt(ByteSpan plain, ByteSpan key) {
    return RunCipher(AesEcbFor(key), Direction::Encrypt, plain, key, {});
}

Bytes AesEcbDecrypt(ByteSpan cipher, ByteSpan key) {
    return RunCipher(AesEcbFor(key), Direction::Decrypt, cipher, key, {});
}

Bytes DesCbcEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv) {
    return RunCipher(DesCbc(), Direction::Encrypt, plain, key, iv);
}

Bytes DesCbcDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv) {
    return RunCipher(DesCbc(), Direction::Decrypt, cipher, key, iv);
}

Bytes Md5(ByteSpan data) {
    return Digest(EVP_md5(), data);
}

Bytes Sha256(ByteSpan data) {
    return Digest(EVP_sha256(), data);
}

std::string ToBase64(ByteSpan data) {
    // Each 3 bytes begun take 4 characters, and OpenSSL adds a zero byte: 4 bytes need 9, of which
    // the resize leaves 8.
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size()))));
    return ToText(text);
}

Bytes FromBase64(std::string_view text) {
    Bytes digits = ToBytes(text);
    std::erase_if(digits, [](std::uint8_t c) { return std::isspace(c); });

    // OpenSSL decodes "=" as zero bits wherever it stands, so the padding is checked and cut off here.
    const auto padding = std::ranges::find(digits, '=');
    const auto padded = digits.end() - padding;
    Bytes data(digits.size() / 4 * 3);
    // From the first "=" on, everything must be "=". For "QQ==" the padding is 2 and the decoder
    // gives 0x41 and two zeros, of which the erase leaves 0x41.
    if (digits.size() % 4 != 0 || padded > 2 || std::count(padding, digits.end(), '=') != padded ||
        EVP_DecodeBlock(data.data(), digits.data(), static_cast<int>(digits.size())) != std::ssize(data)) {
        throw Error("the text is not Base64");
    }
    data.erase(data.end() - padded, data.end());
    return data;
}

std::string ToHex(ByteSpan data) {
    return fmt::format("{:02x}", fmt::join(data, ""));
}

}  // namespace Quorvane::Crypto
