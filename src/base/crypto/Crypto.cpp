#include "base/crypto/Crypto.h"

#include <algorithm>
#include <memory>

#include <openssl/evp.h>
#include <zlib.h>

namespace Quorlin::Core {

std::string ToHex(ByteView bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 15]);
    }
    return out;
}

namespace Crypto {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> RunAes(ByteView key, ByteView iv, ByteView input, bool encrypt) {
    if (key.size() != AesKeySize || iv.size() != AesBlockSize) return std::nullopt;
    if (!encrypt && (input.empty() || input.size() % AesBlockSize != 0)) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    Bytes out(input.size() + AesBlockSize);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) return std::nullopt;  // bad padding
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return out;
}

Bytes Pbkdf2(const EVP_MD* digest, std::string_view password, ByteView salt, int iterations, std::size_t length) {
    Bytes out(length);
    if (iterations < 1 || length == 0) return {};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, digest, static_cast<int>(length), out.data()) != 1)
        return {};
    return out;
}

template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* digest, ByteView data) {
    std::array<std::uint8_t, N> out{};
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &size, digest, nullptr);
    return out;
}

}  // namespace

std::optional<Bytes> AesEncrypt(ByteView key, ByteView iv, ByteView plain) { return RunAes(key, iv, plain, true); }
std::optional<Bytes> AesDecrypt(ByteView key, ByteView iv, ByteView cipher) { return RunAes(key, iv, cipher, false); }

Bytes Pbkdf2Sha1(std::string_view password, ByteView salt, int iterations, std::size_t length) {
    return Pbkdf2(EVP_sha1(), password, salt, iterations, length);
}
Bytes Pbkdf2Sha256(std::string_view password, ByteView salt, int iterations, std::size_t length) {
    return Pbkdf2(EVP_sha256(), password, salt, iterations, length);
}

std::array<std::uint8_t, 32> Sha256(ByteView data) { return Digest<32>(EVP_sha256(), data); }
std::string Sha256Hex(ByteView data) { return ToHex(Sha256(data)); }
std::array<std::uint8_t, 16> Md5(ByteView data) { return Digest<16>(EVP_md5(), data); }
std::string Md5Hex(ByteView data) { return ToHex(Md5(data)); }

std::uint32_t Crc32(ByteView data, std::uint32_t previous) {
    uLong crc = previous;
    const auto* bytes = data.data();
    std::size_t left = data.size();
    while (left > 0) {  // zlib takes 32-bit lengths
        auto piece = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        crc = crc32(crc, bytes, piece);
        bytes += piece;
        left -= piece;
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace Crypto
}  // namespace Quorlin::Core
