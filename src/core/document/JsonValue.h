#pragma once

#include "Records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

class ArenaBuilder;
class JsonArray;
class JsonObject;

// The key of an object's member, as WTF-8 like texts (see JsonValue). Keys
// of a decoded file are the bytes the file's arena holds; a key made here,
// or copied out of an object, holds a copy of its own.
class JsonKey : private records::Holder {
public:
    JsonKey() noexcept = default;
    explicit JsonKey(std::string_view wtf8);

    std::string_view view() const { return records::bytesOf(m_record); }
    operator std::string_view() const { return view(); }
    // For code that keeps a key of its own, as in a path of keys.
    operator std::string() const { return std::string(view()); }
    std::size_t size() const { return view().size(); }
    bool empty() const { return view().empty(); }

    friend bool operator==(const JsonKey &a, const JsonKey &b) { return a.view() == b.view(); }
    friend bool operator==(const JsonKey &a, std::string_view b) { return a.view() == b; }

private:
    friend class ArenaBuilder;
    friend class JsonObject;
    using Holder::Holder;
};

// One JSON value of a document, the size of a pointer.
//
// A text holds its decoded characters as WTF-8: UTF-8 that also admits a lone
// surrogate (as the three bytes UTF-8 would give its code point), so every JSON
// string, "\ud800" included, is written back as it was read. A literal (number,
// true, false, null) keeps its spelling in the file, so a number is never
// rounded or reformatted. Arrays and objects hold their elements in file order.
//
// The texts of a decoded file lie in the file's arena (see ArenaBuilder),
// which its objects keep alive and which never changes: a copy of an object
// points at the same bytes. A text set by an edit, or copied out of an object,
// holds its bytes on its own. A moved-out value still points into the object's
// arena: copy it to keep it longer than the object.
//
// Copies share their arrays and objects until one of them is changed: the
// non-const accessors give the value its own copy first. So a snapshot of a
// document (what a save encodes on a worker thread while the user edits on)
// costs one member list, and an edit meanwhile copies only the group it
// changes. Shared parts are only ever read, from any thread.
class JsonValue : private records::Holder {
public:
    enum class Kind { Text, Literal, Array, Object };

    JsonValue() noexcept = default;  // an empty text
    static JsonValue text(std::string_view wtf8);
    static JsonValue literal(std::string_view spelling);
    static JsonValue array(JsonArray elements);
    static JsonValue object(JsonObject members);

    Kind kind() const { return Kind(records::kindOf(m_record)); }
    bool isText() const { return kind() == Kind::Text; }
    bool isObject() const { return kind() == Kind::Object; }

    // The text of a Text, the spelling of a Literal; empty for the others.
    std::string_view scalar() const { return records::isNode(m_record) ? std::string_view() : records::bytesOf(m_record); }

    const JsonArray &asArray() const;
    const JsonObject &asObject() const;
    // For changing the array or object: unshares it first.
    JsonArray &asArray();
    JsonObject &asObject();

    // Compares by content; values that share their record are equal at once.
    friend bool operator==(const JsonValue &a, const JsonValue &b);
    // Whether both hold the one record: copies of a value that no edit has
    // unshared since (an edit gives the edited value a record of its own).
    bool sharesWith(const JsonValue &other) const { return m_record == other.m_record; }

private:
    friend class ArenaBuilder;
    friend class JsonArray;
    friend class JsonObject;
    using Holder::Holder;
    // A value taken into an object or array from outside keeps no pointer
    // into another arena.
    void ownBytes();
};

}  // namespace tessaly
