/*
 * Builds three text ciphers on the byte primitives and on OpenSSL's RSA. DESCrypt turns its
 * passwords into fixed blocks and carries its result as Base64; XORCrypt changes the text byte by
 * byte, with one routine for both directions. RSACrypt reads its XML key anew for each call, and
 * RunRsa then performs the operation that the caller picks. Deciphered text goes through
 * Utf8::Repair before it is returned.
 */
#include "common/crypto/text_ciphers.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "common/crypto/primitives.h"
#include "common/log/log_helper.h"
#include "common/utf8.h"

namespace Quorvane::Utils {
namespace {

constexpr std::size_t DesBlockSize = 8;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Characters beyond ASCII become "?", one for each UTF-16 unit, so "é1" gives 0x3F, 0x31 and six
// zeros.
Bytes DesBlock(std::string_view password) {
    Bytes block;
    for (const char16_t unit : Utf8::ToUtf16(password)) block.push_back(unit < 0x80 ? std::uint8_t(unit) : '?');
    block.resize(DesBlockSize);
    return block;
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw Crypto::Error("the RSA key or text is not valid");
}

// The big-endian number in the key's element of that name; null when the key has no such element.
Owned<BIGNUM> KeyNumber(std::string_view xmlKey, std::string_view element) {
    // With its brackets, "<D>" cannot match "<DP>".
    const std::string opening = fmt::format("<{}>", element);
    const auto at = xmlKey.find(opening);
    if (at == xmlKey.npos) return {nullptr, BN_clear_free};
    xmlKey.remove_prefix(at + opening.size());
    const Bytes number = Crypto::FromBase64(xmlKey.substr(0, xmlKey.find('<')));
    return {BN_bin2bn(number.data(), static_cast<int>(number.size()), nullptr), BN_clear_free};
}

// A private key needs all eight elements, a public one the first two; Require throws when one is
// missing.
Owned<EVP_PKEY> ReadRsaKey(std::string_view xmlKey, bool isPrivate) {
    struct Field {
        const char* element;
        const char* parameter;
        bool isSecret = true;
    };
    constexpr Field Fields[] = {{"Modulus", OSSL_PKEY_PARAM_RSA_N, false},
                                {"Exponent", OSSL_PKEY_PARAM_RSA_E, false},
                                {"D", OSSL_PKEY_PARAM_RSA_D},
                                {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
                                {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
                                {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
                                {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
                                {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1}};

    const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    std::vector<Owned<BIGNUM>> numbers;  // the builder only points at them
    for (const Field& field : Fields) {
        if (field.isSecret && !isPrivate) continue;
        // The number must live until OSSL_PARAM_BLD_to_param has run, past this pass of the loop.
        // A growing vector moves the owners, not the numbers, so the builder's pointers hold.
        const BIGNUM* number = numbers.emplace_back(KeyNumber(xmlKey, field.element)).get();
        Require(number && OSSL_PARAM_BLD_push_BN(builder.get(), field.parameter, number));
    }
    const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    Require(EVP_PKEY_fromdata_init(context.get()) > 0 &&
            EVP_PKEY_fromdata(context.get(), &key, isPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                              parameters.get()) > 0);
    return {key, EVP_PKEY_free};
}

// `begin` and `run` must be a pair, both for enciphering or both for deciphering.
Bytes RunRsa(const Owned<EVP_PKEY>& key, auto begin, auto run, const Bytes& input) {
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    Bytes output(static_cast<std::size_t>(EVP_PKEY_get_size(key.get())));
    // Goes in as the room in the buffer and comes back as the length written. A 2048-bit key gives
    // 256 bytes of room, and deciphering fills fewer.
    std::size_t size = output.size();
    Require(begin(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
            run(context.get(), output.data(), &size, input.data(), input.size()) > 0);
    output.resize(size);
    return output;
}

}  // namespace

std::string DESCrypt::Encrypt(std::string_view cleartext, std::string_view password, std::string_view password2) {
    return Crypto::ToBase64(Crypto::DesCbcEncrypt(ToBytes(cleartext), DesBlock(password), DesBlock(password2)));
}

std::string DESCrypt::Decrypt(std::string_view ciphertext, std::string_view password, std::string_view password2) {
    try {
        const std::string text =
            ToText(Crypto::DesCbcDecrypt(Crypto::FromBase64(ciphertext), DesBlock(password), DesBlock(password2)));
        // Drops a leading byte order mark, which would otherwise stay in the text as its first
        // character.
        return Utf8::Repair(text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
    } catch (const Crypto::Error& failure) {
        // The log gets the cause; the caller gets one general message whatever it was.
        LogError("Decrypt err {}", failure.what());
        throw Crypto::Error("密钥错误,数据包解密失败.");
    }
}

std::string XORCrypt::Encrypt(std::string_view clearText, std::string_view password, std::string_view) {
    const std::u16string key = Utf8::ToUtf16(password);
    // An empty key would make the modulo below divide by zero.
    if (key.empty() && !clearText.empty()) throw Crypto::Error("the password is empty");
    std::string text(clearText);
    // The password repeats over the bytes and is mixed with a number from the position. At i = 7
    // with a three-character password that is key[1] ^ 7 * 2, so "k" gives 0x6B ^ 0x0E = 0x65 and
    // turns "A" (0x41) into "$" (0x24).
    for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= static_cast<char>(key[i % key.size()] ^ i % 15 * (i % 5));
    // ASCII text and password keep each result below 0x80, so the repair alters nothing and a
    // second run restores the text.
    return Utf8::Repair(text);
}

std::string XORCrypt::Decrypt(std::string_view cypherText, std::string_view password, std::string_view) {
    return Encrypt(cypherText, password, "");
}

std::string RSACrypt::Encrypt(std::string_view content, std::string_view xmlPublicKey, std::string_view) {
    // The padding is random, so the same content gives a different text each time.
    return Crypto::ToBase64(
        RunRsa(ReadRsaKey(xmlPublicKey, false), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, ToBytes(content)));
}

std::string RSACrypt::Decrypt(std::string_view content, std::string_view xmlPrivateKey, std::string_view) {
    return Utf8::Repair(ToText(
        RunRsa(ReadRsaKey(xmlPrivateKey, true), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, Crypto::FromBase64(content))));
}

}  // namespace Quorvane::Utils
