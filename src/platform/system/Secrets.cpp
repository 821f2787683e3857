/*
 * Makes and checks lower-case hexadecimal text: random bytes and SHA-256 digests from OpenSSL are
 * both printed as two digits a byte, in the alphabet that IsHex accepts.
 */
#include "platform/system/Secrets.hpp"

#include <array>
#include <vector>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/system/PlatformError.hpp"

namespace velorun {

std::string RandomHex(std::size_t digits) {
    // Each byte gives two digits, so 32 digits take 16 bytes; an odd count would lose its last
    // digit.
    std::vector<unsigned char> bytes(digits / 2);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw PlatformError("The system gives no random numbers.");
    }
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool IsHex(std::string_view text, std::size_t digits) {
    return text.size() == digits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace velorun
