#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zeko {

/// The encryption of one database page: unpadded AES-128-CBC with a key and an IV of its own for each page number.
///
/// Page 1 keeps bytes 16 to 23 (the page size and three constants) readable and holds their encrypted form in bytes
/// 8 to 15, which is also how a wrong key is noticed. Older files encrypt it like any other page; both are read.
class PageCipher {
public:
    using Digest = std::array<std::uint8_t, 16>;
    /// The start of a file: enough of it to check the key and find the page size.
    using Header = std::array<std::uint8_t, 32>;

    explicit PageCipher(std::string_view key);

    static bool isPageSize(int size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }
    /// Nothing when the key is wrong or the file is not a database.
    std::optional<int> findPageSize(Header header) const;

    /// In place. Pages count from 1. False only when the crypto library fails.
    [[nodiscard]] bool encrypt(std::uint32_t pageNumber, std::span<std::uint8_t> page) const;
    [[nodiscard]] bool decrypt(std::uint32_t pageNumber, std::span<std::uint8_t> page) const;

private:
    enum class Direction { Decrypt, Encrypt };
    bool runAes(Direction direction, std::uint32_t pageNumber, std::span<std::uint8_t> bytes) const;

    Digest masterKey_;
};

}  // namespace zeko
