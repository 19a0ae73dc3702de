#pragma once

#include "document/DocumentFormat.h"
#include "document/KeyPath.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// Where a string stands: a section of the files, either their top level
// (the strings with no group, of a flat or mixed file, an ARB file or an
// extension's messages) or one group, and the string's path under it. The
// index, the edits, the checks and the reports all address a string by a
// section and a path.
class Section {
public:
    // A group names its section. Implicit, so that a group's key serves wherever a section is asked for.
    Section(std::string groupKey)
        : m_groupKey(std::move(groupKey))
    {
    }
    Section(const char *groupKey)
        : m_groupKey(std::string(groupKey))
    {
    }
    // The top level of files of this format: its strings follow the format's rules.
    static Section topLevel(DocumentFormat format);

    bool isTopLevel() const { return !m_groupKey.has_value(); }
    // A group's key; empty for the top level.
    const std::string &groupKey() const;
    DocumentFormat format() const { return m_format; }

    // The object whose members the section's strings are in the document:
    // the group's, or the document itself; null when it lacks the group or
    // holds something other than an object under its key.
    const JsonObject *objectIn(const Document &document) const;
    JsonObject *objectIn(Document &document) const;
    // Whether the member of that object is one of the section's strings, or
    // an object on the way to them (every member of a group is).
    bool holds(const JsonObject::Member &member) const;

    // The path of the string's text below that object: the path itself, and
    // for an extension's message the "message" in it.
    KeyPath textPath(const KeyPath &path) const;

    // How messages name it: "\"menu\"", or "the top level".
    QString shown() const;

    // Sections are the same when both are the top level or both the same group.
    friend bool operator==(const Section &a, const Section &b) { return a.m_groupKey == b.m_groupKey; }

private:
    Section() = default;

    std::optional<std::string> m_groupKey;
    DocumentFormat m_format = DocumentFormat::Plain;
};

// A string's section and its path there.
struct StringAddress {
    Section section;
    KeyPath path;
};

// The address of a string given by its keys from the file's top, as a walk
// of the whole file finds it: "menu", "open" in the group "menu"; "title" at
// the top level; an extension's "ext", "message" at the top level as "ext".
StringAddress addressOf(const KeyPath &fromTop, DocumentFormat format);

// The sections of a set in the order the grid shows them. Where a group
// goes in a file that lacks it follows from this order.
using GroupOrder = std::vector<Section>;

// The value of the string's text in the document, or null where it lacks it.
const JsonValue *textIn(const Document &document, const Section &section, const KeyPath &path);
// The value at the string's place (for an extension's message, its whole
// object), or null.
const JsonValue *stringIn(const Document &document, const Section &section, const KeyPath &path);

}  // namespace tessaly
