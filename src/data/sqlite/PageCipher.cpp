/*
 * Turns a passphrase into one master key, and that into a key and an IV for each page, with which
 * pages are encrypted or decrypted in place. The constructor derives the master key once; after
 * that it is only read. encrypt and decrypt treat page 1 apart, which lets findPageSize test a key
 * on the first 32 bytes of a file. The constants and the order of the steps decide the result, so
 * existing files stay readable only while both are kept.
 */
#include "data/sqlite/PageCipher.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include <openssl/evp.h>

namespace zeko {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Digest = PageCipher::Digest;

constexpr std::array<std::uint8_t, 32> kKeyPadding = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                                      0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                                      0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};
constexpr int kHashRounds = 51;
constexpr int kRc4Rounds = 20;
constexpr std::string_view kPageSalt = "sAlT";

// Page 1 starts with SQLite's signature, followed by the eight bytes that stay readable.
constexpr std::string_view kSignature{"SQLite format 3\0", 16};
constexpr size_t kReadableOffset = 16;
constexpr size_t kReadableSize = 8;
constexpr size_t kMovedOffset = 8;

Digest md5(std::span<const std::uint8_t> bytes) {
    Digest digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return digest;
}

Digest repeatedMd5(std::span<const std::uint8_t> bytes) {
    Digest digest = md5(bytes);
    for (int round = 1; round < kHashRounds; ++round) digest = md5(digest);
    return digest;
}

// OpenSSL 3 has RC4 only in its legacy provider, which need not be installed.
void rc4(const Digest& key, std::span<std::uint8_t> bytes) {
    std::array<std::uint8_t, 256> state;
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }
    std::uint8_t i = j = 0;
    for (std::uint8_t& byte : bytes) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<std::uint8_t>(state[i] + state[j])];
    }
}

void appendLittleEndian(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

Digest deriveMasterKey(std::string_view key) {
    Bytes padded(key.begin(), key.end());
    padded.insert(padded.end(), kKeyPadding.begin(), kKeyPadding.end());
    // A key of 10 bytes is filled up with the first 22 of the padding. One of 40 is cut to 32, so
    // its last 8 bytes do not count.
    padded.resize(kKeyPadding.size());

    Bytes scrambled = padded;
    const Digest paddingHash = repeatedMd5(kKeyPadding);
    for (int round = 0; round < kRc4Rounds; ++round) {
        Digest roundKey = paddingHash;
        // Round 0 leaves the key as it is; the later ones XOR their number into every byte, so
        // each round scrambles with a different key.
        for (std::uint8_t& byte : roundKey) byte ^= round;
        rc4(roundKey, scrambled);
    }
    padded.insert(padded.end(), scrambled.begin(), scrambled.end());
    return repeatedMd5(padded);
}

Digest pageKey(const Digest& masterKey, std::uint32_t pageNumber) {
    Bytes bytes(masterKey.begin(), masterKey.end());
    appendLittleEndian(bytes, pageNumber);
    bytes.insert(bytes.end(), kPageSalt.begin(), kPageSalt.end());
    return md5(bytes);
}

Digest pageIv(std::uint32_t pageNumber) {
    constexpr std::uint64_t kMultiplier = 40692;
    constexpr std::uint64_t kModulus = 2147483399;
    Bytes bytes;
    // For page 1 the state runs 2, 81384, 1164194329 and so on, and four rounds of four bytes fill
    // the 16. The products outgrow 32 bits, hence the 64-bit state.
    for (std::uint64_t state = pageNumber + 1ULL; bytes.size() < sizeof(Digest);) {
        state = state * kMultiplier % kModulus;
        appendLittleEndian(bytes, static_cast<std::uint32_t>(state));
    }
    return md5(bytes);
}

/// The page size that bytes 16 to 23 state, if they look like those of a SQLite header at all.
std::optional<int> statedPageSize(std::span<const std::uint8_t> page) {
    const auto fields = page.subspan(kReadableOffset, kReadableSize);
    // The bytes 0x10 0x00 give 4096, and 0x00 0x01 give 65536.
    const int size = fields[0] << 8 | fields[1] << 16;  // Big-endian, except that 1 stands for 65536.
    // SQLite requires these three values at bytes 21 to 23 of a database, so ciphertext is
    // unlikely to pass for them.
    const bool plausible = PageCipher::isPageSize(size) && fields[5] == 0x40 && fields[6] == 0x20 && fields[7] == 0x20;
    return plausible ? std::optional(size) : std::nullopt;
}

}  // namespace

PageCipher::PageCipher(std::string_view key) : masterKey_(deriveMasterKey(key)) {}

// Takes the header by value, since decrypting works in place. A CBC block depends only on the
// ciphertext up to it, so the start of a page can be decrypted without the rest.
std::optional<int> PageCipher::findPageSize(Header header) const {
    if (!decrypt(1, header) || !std::equal(kSignature.begin(), kSignature.end(), header.begin())) return std::nullopt;
    return statedPageSize(header);
}

bool PageCipher::encrypt(std::uint32_t pageNumber, std::span<std::uint8_t> page) const {
    if (pageNumber != 1) return runAes(Direction::Encrypt, pageNumber, page);

    const auto slot = page.subspan(kReadableOffset, kReadableSize);
    const Bytes readable(slot.begin(), slot.end());
    // These are two separate runs, so that decrypt can begin at byte 16 without the first block,
    // half of which is overwritten below.
    if (!runAes(Direction::Encrypt, 1, page.first(kReadableOffset)) ||
        !runAes(Direction::Encrypt, 1, page.subspan(kReadableOffset))) {
        return false;
    }
    // This overwrites the second half of the encrypted signature, which loses nothing: decrypt
    // puts the signature back from the constant.
    std::ranges::copy(slot, page.begin() + kMovedOffset);
    std::ranges::copy(readable, slot.begin());
    return true;
}

bool PageCipher::decrypt(std::uint32_t pageNumber, std::span<std::uint8_t> page) const {
    // A page 1 without a plausible size in its readable bytes is taken for the older layout and
    // decrypted in one run.
    if (pageNumber != 1 || !statedPageSize(page)) return runAes(Direction::Decrypt, pageNumber, page);

    const auto slot = page.subspan(kReadableOffset, kReadableSize);
    const Bytes readable(slot.begin(), slot.end());
    std::ranges::copy(page.subspan(kMovedOffset, kReadableSize), slot.begin());
    if (!runAes(Direction::Decrypt, 1, page.subspan(kReadableOffset))) return false;
    // Under a wrong key the page goes without its signature, so that nobody takes it for a database.
    if (std::ranges::equal(slot, readable)) std::ranges::copy(kSignature, page.begin());
    return true;
}

bool PageCipher::runAes(Direction direction, std::uint32_t pageNumber, std::span<std::uint8_t> bytes) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const Digest key = pageKey(masterKey_, pageNumber);
    const Digest iv = pageIv(pageNumber);
    const int size = static_cast<int>(bytes.size());
    int written = 0;
    // With padding off, the output is as long as the input and no block is held back for a final
    // call. The size has to be a multiple of 16; otherwise written falls short of it and the
    // result is false.
    return context &&
           EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                             direction == Direction::Encrypt) &&
           EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
           EVP_CipherUpdate(context.get(), bytes.data(), &written, bytes.data(), size) && written == size;
}

}  // namespace zeko
