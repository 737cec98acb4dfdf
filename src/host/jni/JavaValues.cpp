/*
 * Converts text between the engine's UTF-8 and Java's UTF-16, going through whole code points in
 * both directions. Characters from 0x10000 up take two UTF-16 units, a high and a low surrogate
 * with ten bits each, which toJava splits and fromJava joins.
 */
#include "host/jni/JavaValues.h"

#include <vector>

#include "engine/core/Utf8.h"

namespace zeko::jni {
namespace {

constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;
constexpr char32_t kSurrogateMask = 0x3ff;
constexpr char32_t kFirstPair = 0x10000;

bool isIn(char32_t unit, char32_t surrogates) {
    return (unit & ~kSurrogateMask) == surrogates;
}

}  // namespace

bool clearException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t character : engine::utf8::decode(text)) {
        if (character < kFirstPair) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // For U+1F600 the offset is 0xf600; its upper bits, 0x3d, give 0xd83d and its lower
            // ten, 0x200, give 0xde00. The low half needs no subtraction, as 0x10000 has no bits
            // there.
            units.push_back(static_cast<jchar>(kHighSurrogates | (character - kFirstPair) >> 10));
            units.push_back(static_cast<jchar>(kLowSurrogates | (character & kSurrogateMask)));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv& env, jobject text) {
    if (!text) return {};
    auto* const string = static_cast<jstring>(text);
    std::vector<jchar> units(env.GetStringLength(string));
    env.GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());
    std::u32string characters;
    for (const char32_t unit : units) {
        // A low half completes the high half just before it: 0xd83d and 0xde00 give 0x10000 +
        // 0xf600 = 0x1f600. A half without its partner is passed on to the encoder unchanged.
        if (isIn(unit, kLowSurrogates) && !characters.empty() && isIn(characters.back(), kHighSurrogates)) {
            characters.back() = kFirstPair + ((characters.back() & kSurrogateMask) << 10 | (unit & kSurrogateMask));
        } else {
            characters += unit;
        }
    }
    return engine::utf8::encode(characters);
}

}  // namespace zeko::jni
