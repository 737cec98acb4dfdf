/*
 * Parses JSON text into one vector of nodes in the order of the text, and answers questions about
 * values by stepping through it. A container's node comes before those of its contents, and its
 * `end` is the index just past them, so a whole subtree is skipped in one step. In an object, name
 * nodes and values alternate. Parser fills the nodes by recursive descent with a single cursor; a
 * Value is merely a document pointer and a node index. Errors on either side are thrown as
 * std::runtime_error.
 */
#include "engine/skeleton/SkeletonReaderJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::rig_json {
namespace {

// Far deeper than any rig, and shallow enough that a damaged file cannot exhaust the stack.
constexpr int kDeepest = 256;

// Marked as not returning, so functions that end in it, such as Value::number, need no return
// value there.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

// Unlike std::isdigit, it ignores the locale and takes a negative char without harm.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Appends a code point as UTF-8.
void appendUtf8(std::string& out, std::uint32_t code) {
    // Surrogates have been joined or refused by the caller, so the code is at most 0x10FFFF.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then twice 6 bits.
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// The reading methods start with the cursor on the first character of what they read and leave it
// just past the last. For {"a":[1,2],"b":3} the nodes are 0 the object (end 7), 1 "a", 2 the list
// (end 5), 3 and 4 its numbers, 5 "b" and 6 its value.
class Document::Parser {
public:
    Parser(Document& document, std::string_view text) : document_(document), text_(text) {}

    void parse() {
        // A byte order mark may lead.
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        // A guess of one node for eight bytes, which saves regrowth; the row may still grow beyond
        // it and move.
        document_.nodes_.reserve(text_.size() / 8 + 1);
        // The first value added becomes node 0, which Document::root relies on.
        value(0);
        skipSpace();
        if (at_ != text_.size()) malformed("more after the end of the document");
    }

private:
    // Reports where the cursor stands, so it should be on the offending byte when this is called.
    [[noreturn]] void malformed(std::string_view what) const {
        fail(fmt::format("malformed JSON at byte {}: {}", at_, what));
    }

    void skipSpace() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++at_;
        }
    }

    // The end of the text reads as a null character, which no token accepts, so callers need no
    // check of their own.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    // Near the end substr gives a shorter piece, which does not match. Letters straight after the
    // word are left for the caller to refuse.
    void expectWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) malformed("an unknown word");
        at_ += word.size();
    }

    // Returns an index, not a reference, since adding another node may move the row. The `end` set
    // here is right for a single value; a container sets its own later.
    std::uint32_t add(Kind kind) {
        Node& node = document_.nodes_.emplace_back();
        node.kind = kind;
        const auto index = static_cast<std::uint32_t>(document_.nodes_.size() - 1);
        node.end = index + 1;
        return index;
    }

    void value(int depth) {
        skipSpace();
        if (at_ >= text_.size()) malformed("a value is missing");
        switch (text_[at_]) {
            case '{': return object(depth);
            case '[': return list(depth);
            case '"': {
                const std::uint32_t index = add(Kind::Text);
                document_.nodes_[index].text = string();
                return;
            }
            case 't': expectWord("true"), add(Kind::True); return;
            case 'f': expectWord("false"), add(Kind::False); return;
            case 'n': expectWord("null"), add(Kind::Null); return;
            // Whatever starts no other value is taken for a number, which refuses it if it is not
            // one.
            default: return number();
        }
    }

    void enter(int depth) {
        // The outermost container has depth 0, so 256 may be nested and the 257th is refused, with
        // the cursor still on its bracket.
        if (depth >= kDeepest) malformed("nested too deeply");
        ++at_;
        skipSpace();
    }

    void list(int depth) {
        container(Kind::List, ']', "a list goes on without a comma", depth, [&] { value(depth + 1); });
    }

    void object(int depth) {
        container(Kind::Object, '}', "an object goes on without a comma", depth, [&] { member(depth + 1); });
    }

    /// A member of an object: its name, a text node of its own, then its value.
    void member(int depth) {
        skipSpace();
        if (peek() != '"') malformed("a member has no name");
        const std::uint32_t name = add(Kind::Text);
        document_.nodes_[name].text = string();
        skipSpace();
        if (peek() != ':') malformed("a member's name has no colon after it");
        ++at_;
        // The depth was already raised by `object`, so a member costs one level, as a list's
        // element does.
        value(depth);
    }

    /// A list or an object: `element` read again and again between the brackets, with commas between, and counted.
    template <typename Element>
    void container(Kind kind, char close, std::string_view noComma, int depth, const Element& element) {
        // Added before the contents so that it precedes them, and kept as an index because
        // `element` adds nodes.
        const std::uint32_t index = add(kind);
        enter(depth);
        std::uint32_t count = 0;
        // Handled apart, because the loop demands an element first and another after a comma: [1,]
        // fails on the missing value.
        if (peek() == close) {
            ++at_;
        } else {
            while (true) {
                element();
                ++count;
                skipSpace();
                const char c = peek();
                ++at_;
                if (c == close) break;
                // Steps back so that the error names the offending byte, or the end of the text,
                // rather than the one after it.
                if (c != ',') --at_, malformed(noComma);
            }
        }
        Node& node = document_.nodes_[index];
        node.count = count;
        // Everything added since belongs to this container, so the next node comes after it.
        node.end = static_cast<std::uint32_t>(document_.nodes_.size());
    }

    // Most texts hold no escape and are pointed to where they lie.
    std::string_view string() {
        // Steps over the opening quote; `start` is the first byte of the text itself.
        const std::size_t start = ++at_;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            // The length is taken before the cursor steps over the closing quote.
            if (c == '"') return text_.substr(start, at_++ - start);
            if (c == '\\') return escaped(start);
            if (c < 0x20) malformed("a text holds a control character");
            if (c < 0x80) {
                ++at_;
            } else {
                skipUtf8();
            }
        }
        malformed("a text has no end");
    }

    std::string_view escaped(std::size_t start) {
        // Starts with what was read before the first backslash, where the loop goes on. A deque
        // does not move its elements when it grows at the end, so views of earlier texts stay
        // valid.
        std::string& out = document_.unescaped_.emplace_back(text_.substr(start, at_ - start));
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return out;
            }
            if (c < 0x20) malformed("a text holds a control character");
            if (c >= 0x80) {
                const std::size_t from = at_;
                skipUtf8();
                out.append(text_.substr(from, at_ - from));
                continue;
            }
            ++at_;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            // The cursor is on the character after the backslash; single-letter escapes leave it
            // there for the shared step below the switch.
            switch (peek()) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    ++at_;
                    std::uint32_t code = hex4();
                    if (code >= 0xDC00 && code <= 0xDFFF) malformed("a text holds a lone low surrogate");
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        if (text_.substr(at_, 2) != "\\u") malformed("a text holds a lone high surrogate");
                        at_ += 2;
                        const std::uint32_t low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) malformed("a text holds a lone high surrogate");
                        // D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(out, code);
                    // hex4 has already passed the digits, so the step below the switch must be
                    // left out.
                    continue;
                }
                default: malformed("a text holds an unknown escape");
            }
            ++at_;
        }
        malformed("a text has no end");
    }

    // Reads four digits of either case, "00e9" giving 0xE9. The end of the text counts as a wrong
    // digit.
    std::uint32_t hex4() {
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            const char c = peek();
            const int digit = isDigit(c)             ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) malformed("an escape needs four hexadecimal digits");
            code = code << 4 | static_cast<std::uint32_t>(digit);
        }
        return code;
    }

    // One character of two to four bytes, well-formed: no overlong forms, no surrogates, nothing past U+10FFFF.
    void skipUtf8() {
        const auto lead = static_cast<unsigned char>(text_[at_]);
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 are left out, as they could only start overlong forms; a continuation byte
        // cannot lead either.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 80 80 would be an overlong zero, and ED A0 80 the surrogate U+D800.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 with less than 90 would spell a code below U+10000, and F4 with more than 8F one
            // past U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            malformed("a text is not UTF-8");
        }
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(peekAt(at_ + i));
            // Only the second byte has the narrowed range. A character cut off by the end of the
            // text reads as 0 and fails.
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) malformed("a text is not UTF-8");
        }
        at_ += length;
    }

    char peekAt(std::size_t index) const { return index < text_.size() ? text_[index] : '\0'; }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, read as a whole number where it has neither fraction nor
    // exponent and fits one, else as a double.
    void number() {
        const std::size_t start = at_;
        bool whole = true;
        if (peek() == '-') ++at_;
        // Nothing may follow a leading zero as a whole digit: of "012" only the 0 is taken, and
        // the caller refuses the rest.
        if (peek() == '0') {
            ++at_;
        } else if (isDigit(peek())) {
            while (isDigit(peek())) ++at_;
        } else {
            malformed("a value is not one");
        }
        if (peek() == '.') {
            whole = false;
            ++at_;
            if (!isDigit(peek())) malformed("a number has no digit after its point");
            while (isDigit(peek())) ++at_;
        }
        if (peek() == 'e' || peek() == 'E') {
            whole = false;
            ++at_;
            if (peek() == '+' || peek() == '-') ++at_;
            if (!isDigit(peek())) malformed("a number has no digit in its exponent");
            while (isDigit(peek())) ++at_;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + at_;
        if (whole) {
            const std::uint32_t index = add(Kind::Whole);
            Node& node = document_.nodes_[index];
            // Negative numbers go to the signed member, others to the unsigned:
            // 18446744073709551615 still fits, and one more falls through to a double.
            if (*first == '-') {
                if (std::from_chars(first, last, node.whole).ec == std::errc()) return;
            } else if (std::from_chars(first, last, node.unsignedWhole).ec == std::errc()) {
                node.kind = Kind::Unsigned;
                return;
            }
            document_.nodes_.pop_back();  // too large for either: a double, as a fraction is
        }
        const std::uint32_t index = add(Kind::Fraction);
        double& fraction = document_.nodes_[index].fraction;
        const std::from_chars_result read = std::from_chars(first, last, fraction);
        // from_chars leaves the value untouched here and does not tell too small from too large;
        // strtod does, and needs a terminated copy. 1e-400 comes out as 0, 1e400 as infinity.
        if (read.ec == std::errc::result_out_of_range) {
            // What underflows comes out as the nearest it can be; what overflows is refused.
            fraction = std::strtod(std::string(first, last).c_str(), nullptr);
        }
        if (!std::isfinite(fraction)) malformed("a number is too large");
    }

    Document& document_;
    std::string_view text_;
    // The next byte to read.
    std::size_t at_ = 0;
};

// Texts without escapes remain views of `text`, so its characters must outlive the document.
Document::Document(std::string_view text) {
    Parser(*this, text).parse();
}

// The return type is deduced, so this must stand above its first use. A Value without a document
// gets one shared null node, so the questions below need no null check.
const auto& Value::node() const {
    static const Document::Node kNull;
    return document_ ? document_->nodes_[node_] : kNull;
}

// Null is refused too, so at() by name throws on it where contains() says no.
const auto& Value::object() const {
    const Document::Node& own = node();
    if (own.kind != Document::Kind::Object) fail("an object was expected");
    return own;
}

// Skips whatever the element holds: in [[1,2],3] it goes from node 1 to node 4.
Value::Iterator& Value::Iterator::operator++() {
    node_ = document_->nodes_[node_].end;
    return *this;
}

bool Value::isNull() const {
    return node().kind == Document::Kind::Null;
}

bool Value::contains(std::string_view key) const {
    const Document::Node& own = node();
    if (own.kind != Document::Kind::Object) return false;
    // `member` is on a name, its value is the node after, and that value's end is the next name.
    for (std::uint32_t member = node_ + 1; member < own.end; member = document_->nodes_[member + 1].end) {
        if (document_->nodes_[member].text == key) return true;
    }
    return false;
}

Value Value::at(std::string_view key) const {
    const Document::Node& own = object();
    // Node 0 is the root and never a member's value, so 0 can mean not found.
    std::uint32_t found = 0;
    for (std::uint32_t member = node_ + 1; member < own.end; member = document_->nodes_[member + 1].end) {
        // Runs on after a match, so that the last of several members with one name wins.
        if (document_->nodes_[member].text == key) found = member + 1;
    }
    if (found == 0) fail(fmt::format("\"{}\" is missing", key));
    return {document_, found};
}

Value Value::at(std::size_t index) const {
    const Document::Node& own = node();
    if (own.kind != Document::Kind::List) fail("a list was expected");
    if (index >= own.count) fail(fmt::format("a list has no element {}", index));
    std::uint32_t element = node_ + 1;
    // Elements differ in how many nodes they take, so they are stepped over one by one and the
    // cost grows with the index.
    for (std::size_t skipped = 0; skipped < index; ++skipped) element = document_->nodes_[element].end;
    return {document_, element};
}

std::size_t Value::size() const {
    switch (const Document::Node& own = node(); own.kind) {
        case Document::Kind::Null: return 0;
        case Document::Kind::List:
        case Document::Kind::Object: return own.count;
        default: return 1;
    }
}

// A copy that does not depend on the document, unlike the names from items().
std::string Value::text() const {
    const Document::Node& own = node();
    if (own.kind != Document::Kind::Text) fail("a text was expected");
    return std::string(own.text);
}

float Value::number() const {
    // The kind tells which member of the union was written; no other may be read.
    switch (const Document::Node& own = node(); own.kind) {
        case Document::Kind::Whole: return static_cast<float>(own.whole);
        case Document::Kind::Unsigned: return static_cast<float>(own.unsignedWhole);
        case Document::Kind::Fraction: return static_cast<float>(own.fraction);
        case Document::Kind::True: return 1;
        case Document::Kind::False: return 0;
        default: fail("a number was expected");
    }
}

bool Value::flag(std::string_view key, bool otherwise) const {
    // Called for its check alone: contains() would treat a value that is no object as one lacking
    // the member.
    object();
    if (!contains(key)) return otherwise;
    switch (at(key).node().kind) {
        case Document::Kind::True: return true;
        case Document::Kind::False: return false;
        // A member that is null ends here as well; it does not count as absent.
        default: fail(fmt::format("\"{}\" must be true or false", key));
    }
}

Value::Iterator Value::begin() const {
    const Document::Node& own = node();
    if (own.kind == Document::Kind::Null) return end();
    // An object is refused because its row alternates names and values, which an Iterator would
    // not tell apart.
    if (own.kind != Document::Kind::List) fail("a list was expected");
    return {document_, node_ + 1};
}

// Also where ++ lands from the last element. For a Value without a document it is 0, and begin()
// returns the same.
Value::Iterator Value::end() const {
    return {document_, node().end};
}

// The names are views that hold only as long as the document does.
std::vector<std::pair<std::string_view, Value>> Value::items() const {
    std::vector<std::pair<std::string_view, Value>> members;
    const Document::Node& own = node();
    if (own.kind == Document::Kind::Null) return members;
    object();
    members.reserve(own.count);
    for (std::uint32_t member = node_ + 1; member < own.end; member = document_->nodes_[member + 1].end) {
        members.emplace_back(document_->nodes_[member].text, Value(document_, member + 1));
    }
    // Of the members that share a name, the last is the one that counts: after a stable sort it stands last of them.
    std::ranges::stable_sort(members, {}, &std::pair<std::string_view, Value>::first);
    // unique keeps the first of each run, so it runs backwards to keep the last. From a=1, a=2,
    // b=3 it gathers a=2 and b=3 at the back, and the erase below drops the one entry in front.
    const auto last = std::unique(members.rbegin(), members.rend(),
                                  [](const auto& one, const auto& other) { return one.first == other.first; });
    members.erase(members.begin(), last.base());
    return members;
}

}  // namespace engine::rig_json
