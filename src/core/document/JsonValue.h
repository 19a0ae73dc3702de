#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

class JsonObject;
class JsonValue;
using JsonArray = std::vector<JsonValue>;

// One JSON value of a document.
//
// A text holds its decoded characters as WTF-8: UTF-8 that also admits a lone
// surrogate (as the three bytes UTF-8 would give its code point), so every JSON
// string, "\ud800" included, is written back as it was read. A literal (number,
// true, false, null) keeps its spelling in the file, so a number is never
// rounded or reformatted. Arrays and objects hold their elements in file order.
//
// Copies share their arrays and objects until one of them is changed: the
// non-const accessors give the value its own copy first. So a snapshot of a
// document (what a save encodes on a worker thread while the user edits on)
// costs one member list, and an edit meanwhile copies only the group it
// changes. Shared parts are only ever read, from any thread.
class JsonValue {
public:
    enum class Kind { Text, Literal, Array, Object };

    JsonValue();  // an empty text
    static JsonValue text(std::string wtf8);
    static JsonValue literal(std::string spelling);
    static JsonValue array(JsonArray elements);
    static JsonValue object(JsonObject members);

    JsonValue(const JsonValue &other);
    JsonValue &operator=(const JsonValue &other);
    JsonValue(JsonValue &&) noexcept;
    JsonValue &operator=(JsonValue &&) noexcept;
    ~JsonValue();

    Kind kind() const { return m_kind; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isObject() const { return m_kind == Kind::Object; }

    // The text of a Text, the spelling of a Literal; empty for the others.
    const std::string &scalar() const { return m_scalar; }

    const JsonArray &asArray() const;
    const JsonObject &asObject() const;
    // For changing the array or object: unshares it first.
    JsonArray &asArray();
    JsonObject &asObject();

    friend bool operator==(const JsonValue &a, const JsonValue &b);

private:
    Kind m_kind = Kind::Text;
    std::string m_scalar;
    std::shared_ptr<JsonArray> m_array;
    std::shared_ptr<JsonObject> m_object;
};

}  // namespace tessaly
