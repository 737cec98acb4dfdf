/*
 * Compares the rig reader's own JSON parser with nlohmann::json, which serves as the reference for
 * values, order and refusals. Text goes through both parsers, and expectSame walks the two trees
 * side by side, carrying a path that tells where they part. The remaining tests feed in malformed
 * text and ask values for types they do not have, both of which must throw std::runtime_error.
 */
#include <bit>
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/skeleton/SkeletonReaderJson.h"

namespace engine::rig_json {
namespace {

using Json = nlohmann::json;

// The rigs were read through the general JSON library before; every value must come out as it did there, numbers to
// the bit and members in its order.
void expectSame(const Value& ours, const Json& theirs, const std::string& where) {
    switch (theirs.type()) {
        case Json::value_t::null: EXPECT_TRUE(ours.isNull()) << where; break;
        case Json::value_t::string: EXPECT_EQ(ours.text(), theirs.get<std::string>()) << where; break;
        case Json::value_t::boolean:
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            // Comparing bits tells -0 from 0, which == would not. Booleans come this way too: the
            // library converts true to 1, so number() has to accept them.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(ours.number()), std::bit_cast<std::uint32_t>(theirs.get<float>()))
                << where << ": " << theirs.dump();
            break;
        case Json::value_t::array: {
            // The sizes must agree before the loop, since indexing a const library array past its
            // end is undefined. A failed ASSERT leaves only this call; the callers go on with
            // their other elements.
            ASSERT_EQ(ours.size(), theirs.size()) << where;
            std::size_t index = 0;
            for (const Value element : ours) {
                expectSame(element, theirs[index], where + "/" + std::to_string(index));
                ++index;
            }
            break;
        }
        case Json::value_t::object: {
            const auto members = ours.items();
            ASSERT_EQ(members.size(), theirs.size()) << where;
            auto member = members.begin();
            // The library keeps members sorted by name and lets the last of a repeated name win,
            // so {"b": 1, "a": 2, "b": 3} must come out as a = 2, b = 3.
            for (const auto& [key, value] : theirs.items()) {
                EXPECT_EQ(member->first, key) << where;
                expectSame(member->second, value, where + "/" + key);
                // Lookup by name must find the same member as iteration does, also where a name
                // was repeated.
                expectSame(ours.at(key), value, where + "/" + key);
                ++member;
            }
            break;
        }
        default: ADD_FAILURE() << where << ": " << theirs.type_name();
    }
}

TEST(RigJsonTest, EveryBuiltRigReadsAsTheGeneralLibraryReadsIt) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::absolute("build/res"))) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".json" && extension != ".ExportJson") continue;
        const std::optional<std::string> text = Files::read(entry.path().string());
        ASSERT_TRUE(text) << entry.path();
        const Document document(*text);
        expectSame(document.root(), Json::parse(*text), entry.path().string());
        ++count;
    }
    // Guards against a pass that compared next to nothing because the built resources are not
    // there.
    EXPECT_GT(count, 50);
}

TEST(RigJsonTest, NumbersTextsAndRepeatedNamesComeOutAsTheGeneralLibraryHasThem) {
    // The numbers sit where conversions differ. The library reads -0 as an integer, giving +0,
    // while -0.0 keeps its sign. 1.0000000596046448 becomes the double 1 + 2^-24, a tie that
    // rounds to the float 1; read straight into a float it would round up instead. 16777217 is
    // 2^24 + 1 and has no float of its own.
    const char* const documents[] = {
        R"({"b": 1, "a": 2, "b": 3, "c": {"z": null, "y": [true, false]}})",
        R"([0, -0, -0.0, 0.1, 1e-7, 2.5E+3, 16777217, -9223372036854775808, 18446744073709551615,
            18446744073709551616, -9223372036854775809, 1e-400, 3.4028235677973366e38, 1.0000000596046448])",
        R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d\ud83d\ude00", "é中😀", "", "a\u0000b"])",
        "\xEF\xBB\xBF {\"bom\" : [ ] , \"\" : { } }\n",
        "  17  ",
    };
    for (const char* text : documents) {
        const Document document(text);
        expectSame(document.root(), Json::parse(text), text);
    }
}

TEST(RigJsonTest, WhatIsNotWellFormedJsonIsRefused) {
    // The last strings are broken UTF-8: a sequence cut short, an overlong form, an encoded
    // surrogate and a code point above U+10FFFF. Before them come escapes with half a surrogate
    // pair and a raw tab, which JSON allows only in escaped form.
    const std::string faults[] = {
        "",
        "[1,]",
        R"({"a": 1,})",
        "[1 2]",
        "{\"a\" 1}",
        "{1: 2}",
        "01",
        "-",
        "1.",
        ".5",
        "+1",
        "1e",
        "1e400",
        "-1e400",
        "tru",
        "nul",
        "[1] 2",
        "\"a",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\udc00\"",
        "\"\\ud800\"",
        "\"\\ud800\\u0041\"",
        "\"a\tb\"",
        "\"\xC3\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "NaN",
        "[Infinity]",
    };
    for (const std::string& text : faults) {
        EXPECT_THROW(Json::parse(text), Json::exception) << text;  // the library refuses them too
        EXPECT_THROW(Document{text}, std::runtime_error) << text;
    }
    // Deeper than any rig could need: refused before the reader runs out of stack.
    EXPECT_THROW(Document(std::string(100000, '[')), std::runtime_error);
    // The depth limit must lie above 200, so ordinary nesting is not caught by it.
    EXPECT_NO_THROW(Document(std::string(200, '[') + std::string(200, ']')));
}

TEST(RigJsonTest, AskingAValueForWhatItIsNotThrows) {
    const Document document(R"({"list": [1, "two"], "flag": 1, "none": null})");
    const Value root = document.root();
    EXPECT_THROW(root.at("absent"), std::runtime_error);
    EXPECT_THROW(root.at("list").at(2), std::runtime_error);
    EXPECT_THROW(root.at("list").at(1).number(), std::runtime_error);
    EXPECT_THROW(root.at("list").at(0).text(), std::runtime_error);
    // A number is no flag, although number() reads a boolean as a number: the conversion goes one
    // way only.
    EXPECT_THROW(root.flag("flag", false), std::runtime_error);
    EXPECT_THROW(root.at("list").items(), std::runtime_error);
    EXPECT_THROW(root.begin(), std::runtime_error);
    EXPECT_FALSE(root.at("list").contains("list"));
    EXPECT_TRUE(root.flag("absent", true));
    // Null stands in for an empty list and an empty object, so callers can loop over it without
    // asking first.
    EXPECT_EQ(root.at("none").size(), 0);
    EXPECT_EQ(root.at("none").begin(), root.at("none").end());
    EXPECT_TRUE(root.at("none").items().empty());
    EXPECT_TRUE(Value().isNull());
}

}  // namespace
}  // namespace engine::rig_json
