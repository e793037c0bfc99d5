// The standard ciphers, digests and encodings on bytes, from OpenSSL. The file formats build their text forms on these.
#pragma once

#include <stdexcept>

#include "common/bytes.h"

namespace Quorvane::Crypto {

// A key of the wrong size, a wrong key, or input that is not what it claims to be.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// AES in ECB mode with PKCS #7 padding. The key has 16, 24 or 32 bytes.
Bytes AesEcbEncrypt(ByteSpan plain, ByteSpan key);
Bytes AesEcbDecrypt(ByteSpan cipher, ByteSpan key);

// Single DES in CBC mode with PKCS #7 padding. The key and the vector have 8 bytes each.
Bytes DesCbcEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv);
Bytes DesCbcDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv);

Bytes Md5(ByteSpan data);
Bytes Sha256(ByteSpan data);

// The standard alphabet with "=" padding. Decoding skips white space and refuses anything else that is not Base64.
std::string ToBase64(ByteSpan data);
Bytes FromBase64(std::string_view text);

// Two lower-case digits for each byte.
std::string ToHex(ByteSpan data);

}  // namespace Quorvane::Crypto
