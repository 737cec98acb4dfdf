/*
 * Converts between UTF-8 bytes and code points. Decoding reads a lead byte, gathers six bits from
 * each continuation byte, then checks the result; encoding picks a length and fills the bytes from
 * the back.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// The least character that needs 2, 3 and 4 bytes.
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}
bool isCharacter(char32_t value) {
    return value <= 0x10ffff && (value < 0xd800 || value > 0xdfff);
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // 0 means ASCII, 1 a stray continuation byte, 2 to 4 a sequence of that many bytes.
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            characters += length == 0 ? lead : kReplacement;
            continue;
        }
        // Strips the length bits: E2 82 AC starts with 2, then becomes 0x82 and finally 0x20AC.
        char32_t value = lead & (0x7f >> length);
        int read = 1;
        // A byte that does not continue the character is left unread, to serve as the next lead.
        for (; read < length && i < text.size() && isContinuation(text[i]); ++read) {
            value = value << 6 | (text[i++] & 0x3f);
        }
        if (read < length && i == text.size()) break;
        // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
        characters += read == length && value >= kLeastOfLength[length] && isCharacter(value) ? value : kReplacement;
    }
    return characters;
}

std::string encode(char32_t character) {
    if (character < kLeastOfLength[2]) return {static_cast<char>(character)};
    const int length = character < kLeastOfLength[3] ? 2 : character < kLeastOfLength[4] ? 3 : 4;
    std::string bytes(length, '\0');
    for (int i = length - 1; i > 0; --i, character >>= 6) bytes[i] = static_cast<char>(0x80 | (character & 0x3f));
    // The cast keeps the low byte: for length 2, 0xff00 >> 2 ends in 0xC0.
    bytes[0] = static_cast<char>(0xff00 >> length | character);
    return bytes;
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) bytes += encode(character);
    return bytes;
}

}  // namespace engine::utf8
