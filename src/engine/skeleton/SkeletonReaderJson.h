#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::rig_json {

class Document;

/// A value of a parsed document, which must outlive it. What does not fit the question asked (a member of a number, a
/// text that is a list) throws std::runtime_error, as a malformed document does.
class Value {
public:
    class Iterator {
    public:
        Iterator(const Document* document, std::uint32_t node) : document_(document), node_(node) {}
        Value operator*() const { return {document_, node_}; }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

    private:
        const Document* document_;
        std::uint32_t node_;
    };

    /// Null, belonging to no document.
    Value() = default;
    Value(const Document* document, std::uint32_t node) : document_(document), node_(node) {}

    bool isNull() const;
    bool contains(std::string_view key) const;
    /// The last member of that name, as with every question by name.
    Value at(std::string_view key) const;
    Value operator[](std::string_view key) const { return at(key); }
    Value at(std::size_t index) const;
    /// The elements of a list or the members of an object; a single value counts as one, null as none.
    std::size_t size() const;

    std::string text() const;
    /// Any number as a float; true and false count as 1 and 0.
    float number() const;
    /// The member as true or false, or `otherwise` where there is none.
    bool flag(std::string_view key, bool otherwise) const;

    /// The elements of a list; null has none.
    Iterator begin() const;
    Iterator end() const;
    /// The members of an object, in the order of their names, each name once with its last value; null has none.
    std::vector<std::pair<std::string_view, Value>> items() const;

private:
    friend class Document;
    const auto& node() const;
    const auto& object() const;

    const Document* document_ = nullptr;
    std::uint32_t node_ = 0;
};

/// A JSON document parsed at once into one row of nodes, which reads a rig several times as fast as a tree of
/// separately allocated values. Numbers keep the kind that they are written as (whole, unsigned or not, or with a
/// fraction), so that each comes out as the same float as it would through a double of its kind.
class Document {
public:
    /// Throws std::runtime_error, saying where, for anything that is not one well-formed JSON value.
    explicit Document(std::string_view text);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Value root() const { return {this, 0}; }

private:
    friend class Value;
    enum class Kind : std::uint8_t { Null, False, True, Whole, Unsigned, Fraction, Text, List, Object };

    struct Node {
        Kind kind = Kind::Null;
        std::uint32_t count = 0;  ///< Of a list's elements or an object's members.
        std::uint32_t end = 0;    ///< The node after this one and all that it holds.
        union {
            std::int64_t whole = 0;
            std::uint64_t unsignedWhole;
            double fraction;
        };
        std::string_view text;  ///< Also of an object member's name, a text node of its own just before its value.
    };

    class Parser;

    std::vector<Node> nodes_;
    std::deque<std::string> unescaped_;  ///< Texts that held escapes, which the nodes point into.
};

}  // namespace engine::rig_json
