/*
 * Checks encryption, key derivation, digests, Base64 and gzip against known answers, round trips
 * and broken input. Bad input is expected to come back as a result and not as a crash: AES, Base64
 * and gzip give an empty optional, and key derivation gives empty bytes. Hex text is the common
 * form for the expected values, read by FromHex and written by ToHex.
 */
#include <gtest/gtest.h>

#include "base/crypto/Base64.h"
#include "base/crypto/Crypto.h"
#include "base/files/Gzip.h"

using namespace Quorlin::Core;

namespace {

// Reads two digits per byte, so "603d" gives 0x60 and 0x3d. An odd last digit is dropped without
// notice, and a pair such as "zz" makes std::stoi throw.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

}  // namespace

TEST(Aes, KnownAnswerAndFailures) {
    // Four blocks of the published CBC example for 256-bit keys.
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string expected =
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
    auto cipher = Crypto::AesEncrypt(key, iv, plain);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 80u);  // whole blocks plus one block of padding
    // Only the first 64 bytes have an expected value. The fifth block holds nothing but padding
    // and is checked by the decryption that follows.
    EXPECT_EQ(ToHex(ByteView(*cipher).first(64)), expected);
    EXPECT_EQ(Crypto::AesDecrypt(key, iv, *cipher), plain);

    // Two bytes are padded up to one block of 16, and the padding is removed again on the way
    // back.
    auto shortText = Crypto::AesEncrypt(key, iv, AsBytes("hi"));
    ASSERT_TRUE(shortText);
    EXPECT_EQ(shortText->size(), 16u);
    EXPECT_EQ(Crypto::AesDecrypt(key, iv, *shortText), ToBytes("hi"));
    // Empty text still encrypts to a block of padding, so decrypting it gives a result that is
    // present and holds no bytes. That differs from the absent result of a failure.
    EXPECT_EQ(Crypto::AesDecrypt(key, iv, *Crypto::AesEncrypt(key, iv, {})), Bytes{});

    // One changed bit in the key scrambles the decrypted block, and the failure shows because its
    // end is no longer valid padding.
    Bytes wrongKey = key;
    wrongKey[0] ^= 1;
    EXPECT_FALSE(Crypto::AesDecrypt(wrongKey, iv, *shortText));
    Bytes tampered = *cipher;
    // The last byte belongs to the padding block, so the change spoils the padding itself.
    tampered.back() ^= 0x55;
    EXPECT_FALSE(Crypto::AesDecrypt(key, iv, tampered));
    // 79 is not a multiple of 16. Empty input is refused as well, because even an empty text has
    // one block of ciphertext.
    EXPECT_FALSE(Crypto::AesDecrypt(key, iv, ByteView(*cipher).first(79)));
    EXPECT_FALSE(Crypto::AesDecrypt(key, iv, {}));
    // The key must have 32 bytes and the vector 16. A 16-byte key, though a valid size for AES as
    // such, is refused and not stretched.
    EXPECT_FALSE(Crypto::AesEncrypt(ByteView(key).first(16), iv, plain));
    EXPECT_FALSE(Crypto::AesEncrypt(key, ByteView(iv).first(8), plain));
}

TEST(Pbkdf2, PublishedVectors) {
    struct Case {
        // These are std::string because one case has a zero byte inside both texts; a plain C
        // string would end "pass\0word" after four characters instead of nine.
        std::string password, salt;
        int iterations;
        std::size_t length;
        const char* sha1;
    };
    // SHA-1 yields 20 bytes per block, so the case with 25 needs a second block and takes 5 bytes
    // of it, while the one with 16 cuts the first block short.
    const Case sha1[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : sha1)
        EXPECT_EQ(ToHex(Crypto::Pbkdf2Sha1(c.password, AsBytes(c.salt), c.iterations, c.length)), c.sha1)
            << c.iterations;
    EXPECT_EQ(ToHex(Crypto::Pbkdf2Sha256("password", AsBytes("salt"), 1, 32)),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(ToHex(Crypto::Pbkdf2Sha256("password", AsBytes("salt"), 4096, 32)),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    // Zero iterations is not a usable count, and the answer is empty bytes instead of a key.
    EXPECT_TRUE(Crypto::Pbkdf2Sha1("p", AsBytes("s"), 0, 16).empty());
}

TEST(Digest, KnownValues) {
    EXPECT_EQ(Crypto::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // Md5 returns the raw bytes where Md5Hex returns text; 0x90 is the first byte of the digest of
    // "abc".
    EXPECT_EQ(Crypto::Md5(AsBytes("abc"))[0], 0x90);
    EXPECT_EQ(Crypto::Crc32("123456789"), 0xCBF43926u);
    // The second argument carries on from an earlier checksum, so data can be fed in pieces:
    // "12345" and then "6789" must equal "123456789" in one go.
    EXPECT_EQ(Crypto::Crc32("6789", Crypto::Crc32("12345")), 0xCBF43926u);
    EXPECT_EQ(Crypto::Crc32(""), 0u);
}

TEST(Base64, EncodesAndDecodesStrictly) {
    // The lengths run through the three endings: one byte left over gives "==", two give "=", and
    // none gives no padding.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), ToBytes(plain)) << encoded;
    }
    // Covers the byte values that the text vectors do not reach, zero and those from 128 up among
    // them.
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
    // Each text breaks one strict rule: wrong or misplaced padding, white space, or "-" and "_"
    // from the URL alphabet. "Zh==" and "Zm9=" look well formed but carry bits that the padding
    // leaves unused and that must be zero: "h" is 33, binary 100001, and only its top two bits
    // belong to the byte.
    const char* bad[] = {
        "Zg=", "Zg", "Z===", "Zm9v\n", " Zm9v", "Zh==", "Zm9=", "Zm=v", "=Zm9", "Zm9v====", "Zm9-", "Zg==Zm9v", "Zm8_"};
    for (const char* text : bad) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Gzip, RoundTripAndBrokenStreams) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "tile " + std::to_string(i % 97) + ";";
    Bytes packed = Gzip::Compress(AsBytes(text));
    // A gzip stream has at least a 10-byte header and an 8-byte trailer, so anything useful is
    // longer than 18 bytes. The two bytes checked next are the format's fixed start.
    ASSERT_GT(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_LT(packed.size(), text.size() / 4);
    std::string error;
    // The limit equals the size of the text exactly and must be enough; the case "over the limit"
    // below allows one byte less and must fail.
    auto unpacked = Gzip::Decompress(packed, text.size(), &error);
    ASSERT_TRUE(unpacked) << error;
    EXPECT_EQ(AsText(*unpacked), text);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress({}), 0), Bytes{});

    struct Case {
        const char* name;
        Bytes stream;
        std::size_t limit;
        const char* error;
    };
    Bytes corrupt = packed;
    corrupt[packed.size() / 2] ^= 0xFF;
    Bytes badCrc = packed;
    // The last eight bytes are the checksum and then the length, four bytes each, so the sixth
    // from the end lies in the checksum. The data itself stays intact.
    badCrc[packed.size() - 6] ^= 1;
    Bytes trailing = packed;
    trailing.push_back(0);
    // Cutting 10 bytes removes the whole trailer and the last two bytes before it. The error
    // column is only a part of the message, so the wording around it may change.
    const Case cases[] = {
        {"truncated", Bytes(packed.begin(), packed.end() - 10), text.size(), "truncated"},
        {"header only", Bytes(packed.begin(), packed.begin() + 10), text.size(), "truncated"},
        {"empty", {}, text.size(), "truncated"},
        {"corrupt", corrupt, text.size(), "corrupt"},
        {"bad checksum", badCrc, text.size(), "corrupt"},
        {"trailing data", trailing, text.size(), "after the end"},
        {"not gzip", ToBytes("plain text, not a stream"), text.size(), "corrupt"},
        {"over the limit", packed, text.size() - 1, "larger than"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(Gzip::Decompress(c.stream, c.limit, &why)) << c.name;
        EXPECT_NE(why.find(c.error), std::string::npos) << c.name << ": " << why;
    }

    // A bomb: 64 MiB of zeros packs into a few kilobytes and is stopped at the limit.
    Bytes zeros(64u << 20);
    Bytes bomb = Gzip::Compress(zeros, 9);
    EXPECT_LT(bomb.size(), 100'000u);
    EXPECT_FALSE(Gzip::Decompress(bomb, 1u << 20, &error));
}
