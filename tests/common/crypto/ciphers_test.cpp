// The ciphers, digests and encodings against published test vectors, and the text forms built on them.
#include <gmock/gmock.h>

#include "common/crypto/digests.h"
#include "common/crypto/primitives.h"
#include "common/crypto/text_ciphers.h"
#include "common/crypto/zip_helper.h"
#include "support/net_test.h"

using namespace Quorvane;
using namespace Quorvane::Crypto;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
        if (text[at] == ' ') ++at;
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16)));
    }
    return bytes;
}

Bytes FirstBlock(Bytes cipher, std::size_t size) {
    cipher.resize(size);
    return cipher;
}

}  // namespace

class Ciphers : public NetTest {};

TEST_F(Ciphers, BlockCiphersMatchTheStandardsVectors) {
    // FIPS 197, appendix C.1, and SP 800-38A, F.1.1: one block of AES-128.
    EXPECT_EQ(ToHex(FirstBlock(
                  AesEcbEncrypt(Hex("00112233445566778899aabbccddeeff"), Hex("000102030405060708090a0b0c0d0e0f")), 16)),
              "69c4e0d86a7b0430d8cdb78070b4c55a");
    const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51");
    const Bytes cipher = AesEcbEncrypt(plain, key);
    EXPECT_EQ(ToHex(FirstBlock(cipher, 32)), "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf");
    EXPECT_EQ(cipher.size(), 48u) << "a whole block of padding";
    EXPECT_EQ(AesEcbDecrypt(cipher, key), plain);

    // FIPS 81, the CBC example, and the classic single-block vector, which a zero vector leaves as it is.
    const Bytes des =
        DesCbcEncrypt(ToBytes("Now is the time for all "), Hex("0123456789abcdef"), Hex("1234567890abcdef"));
    EXPECT_EQ(ToHex(FirstBlock(des, 24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    EXPECT_EQ(ToHex(FirstBlock(DesCbcEncrypt(Hex("0123456789abcdef"), Hex("133457799bbcdff1"), Bytes(8)), 8)),
              "85e813540f0ab405");
    EXPECT_EQ(DesCbcDecrypt(des, Hex("0123456789abcdef"), Hex("1234567890abcdef")),
              ToBytes("Now is the time for all "));
    EXPECT_THROW(DesCbcDecrypt(des, Hex("fedcba9876543210"), Bytes(8)), Error) << "the padding is wrong";
}

TEST_F(Ciphers, DigestsAndEncodingsMatchTheirRfcs) {
    // RFC 1321, appendix A.5.
    EXPECT_EQ(ToHex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::MD5::GetHashFromString("abc", 1), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utils::MD5::GetHashFromString("message digest", 1), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(Utils::MD5::GetHashFromString("abc", 2), ToHex(Md5(Hex("900150983cd24fb0d6963f7d28e17f72"))));
    EXPECT_EQ(Utils::MD5::GetHashFromString("abc", 0), "00000000000000000000000000616263");
    EXPECT_EQ(Utils::MD5::GetBase64HashFromString("abc", 1, 2), "kAFQmDzST7DWlj99KOF/cg");
    EXPECT_EQ(Utils::MD5::GetHashFromFile("/nowhere/at/all", 1), "");

    // FIPS 180-2, appendix B.1.
    EXPECT_EQ(Utils::SHA256::GetHashFromString("abc", 1),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");

    // RFC 4648, section 10.
    const std::pair<const char*, const char*> base64[] = {{"", ""},
                                                          {"f", "Zg=="},
                                                          {"fo", "Zm8="},
                                                          {"foo", "Zm9v"},
                                                          {"foob", "Zm9vYg=="},
                                                          {"fooba", "Zm9vYmE="},
                                                          {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, text] : base64) {
        EXPECT_EQ(ToBase64(ToBytes(plain)), text);
        EXPECT_EQ(ToText(FromBase64(text)), plain);
    }
    EXPECT_THROW(FromBase64("Zm9v!"), Error);

    // The string hash is not CRC-32 (which gives 352441c2 for abc).
    EXPECT_EQ(Utils::StringHash::Hash(std::string_view("abc")), 0xF5D3E796u);
    EXPECT_EQ(Utils::StringHash::Hash(std::string_view("")), 0u);
}

TEST_F(Ciphers, GzipReadsStreamsWrittenByHandAndByOthers) {
    // RFC 1952 around one stored block of RFC 1951: "hello", its CRC-32 3610a686 and its length.
    const Bytes stored = Hex("1f8b0800000000000003 0105 00faff 68656c6c6f 86a61036 05000000");
    EXPECT_EQ(ToText(Utils::Gzip().Decompress(stored)), "hello");
    // The same text compressed with fixed codes, as the gzip tool writes it.
    EXPECT_EQ(ToText(Utils::Gzip().Decompress(Hex("1f8b0800000000000003 cb48cdc9c907 00 86a61036 05000000"))), "hello");

    const Bytes text = ToBytes(std::string(5000, 'z') + "end");
    const Bytes packed = Utils::ZipHelper::Instance().Compress(text);
    EXPECT_THAT(packed, testing::SizeIs(testing::Lt(100)));
    EXPECT_EQ(Utils::ZipHelper::Instance().Decompress(packed), text);
    EXPECT_EQ(Utils::ZipHelper::Instance().Decompress(packed, text.size()), text) << "a limit that is just met";
    EXPECT_THROW(Utils::ZipHelper::Instance().Decompress(packed, text.size() - 1), std::length_error);

    Bytes damaged = stored;
    damaged[damaged.size() - 6] ^= 1;  // the checksum
    EXPECT_ANY_THROW(Utils::Gzip().Decompress(damaged));
    EXPECT_ANY_THROW(Utils::Gzip().Decompress(FirstBlock(stored, 12)));

    Utils::ZipHelper::Instance().Inject(nullptr);
    EXPECT_TRUE(Utils::ZipHelper::Instance().Decompress(stored).empty());
    EXPECT_THAT(Log->Errors(), testing::ElementsAre("Compress fail, zip is null"));
    Log->ClearLog();
    Utils::ZipHelper::Instance().Inject(std::make_shared<Utils::Gzip>());
}

TEST_F(Ciphers, TheDesTextCipherHasItsKeyRules) {
    auto& des = Utils::DESCrypt::Instance();
    const std::string sealed = des.Encrypt("渠道", "12345678", "");
    EXPECT_EQ(des.Decrypt(sealed, "12345678", ""), "渠道");
    EXPECT_EQ(des.Decrypt(sealed, "12345678-and-more", ""), "渠道") << "only 8 characters count";
    EXPECT_EQ(ToBytes(des.Decrypt(sealed, "12345678", std::string_view("\0\0\0\0\0\0\0\0", 8))), ToBytes("渠道"))
        << "the vector is zero";
    EXPECT_EQ(FromBase64(sealed), DesCbcEncrypt(ToBytes("渠道"), ToBytes("12345678"), Bytes(8)));
    EXPECT_EQ(FromBase64(des.Encrypt("x", "key", "")), DesCbcEncrypt(ToBytes("x"), Hex("6b65790000000000"), Bytes(8)))
        << "a short key is filled with zeros";
    EXPECT_EQ(des.Encrypt("", "12345678", "").size(), 12u);

    const std::string withMark = ToBase64(DesCbcEncrypt(ToBytes("\xEF\xBB\xBFok"), ToBytes("12345678"), Bytes(8)));
    EXPECT_EQ(des.Decrypt(withMark, "12345678", ""), "ok");

    for (const char* damaged : {"not base64!", "AAAA", ""}) {
        try {
            des.Decrypt(damaged, "12345678", "");
            if (*damaged) ADD_FAILURE() << damaged << " was deciphered";
        } catch (const std::exception& failure) {
            EXPECT_STREQ(failure.what(), "密钥错误,数据包解密失败.");
        }
    }
    EXPECT_THAT(Log->Errors(), testing::Each(testing::StartsWith("Decrypt err ")));
    Log->ClearLog();

    auto& scramble = Utils::XORCrypt::Instance();
    EXPECT_EQ(scramble.Decrypt(scramble.Encrypt("ZFMIkPI", "7&3%91#4!", ""), "7&3%91#4!", ""), "ZFMIkPI");
}
