/*
 * Defines where a string's object lies in a document: under a group's key, or in the document
 * itself for the top level, where the format decides which members are strings. addressOf splits a
 * path from the file's top into a section and a path under it. stringIn and textIn resolve such an
 * address; at the top level they first check that the first key names a member the section holds,
 * and textIn then steps into an extension message's "message".
 */
#include "Section.h"

#include "document/Wtf8.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

// Gives tr() the translation context "Document" for the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Document)
};

}  // namespace

// Built with the private default constructor, so it has no group key; only here is a format other
// than Plain set.
Section Section::topLevel(DocumentFormat format)
{
    Section section;
    section.m_format = format;
    return section;
}

const std::string &Section::groupKey() const
{
    // A function-level static keeps the returned reference valid for the top level as well.
    static const std::string none;
    return m_groupKey ? *m_groupKey : none;
}

const JsonObject *Section::objectIn(const Document &document) const
{
    return m_groupKey ? groupObject(document, *m_groupKey) : &document;
}

JsonObject *Section::objectIn(Document &document) const
{
    return m_groupKey ? groupObject(document, *m_groupKey) : &document;
}

bool Section::holds(const JsonObject::Member &member) const
{
    // Every member of a group counts; at the top level, only members that roleOf classes as String
    // for the format count.
    return !isTopLevel() || roleOf(member, m_format) == TopLevelRole::String;
}

KeyPath Section::textPath(const KeyPath &path) const
{
    // Group strings and other formats keep the path unchanged; an extension message "greet" has
    // its text at "greet", "message".
    if (!isTopLevel() || m_format != DocumentFormat::ExtensionMessages)
        return path;
    KeyPath text = path;
    text.push_back("message");
    return text;
}

QString Section::shown() const
{
    if (!m_groupKey)
        return Texts::tr("the top level");
    return Texts::tr("\"%1\"", "a group's key, quoted in a message").arg(qStringFromWtf8(*m_groupKey));
}

StringAddress addressOf(const KeyPath &fromTop, DocumentFormat format)
{
    // Example: "menu", "open" gives the group "menu" with path "open", and "title" gives the top
    // level with "title".
    if (fromTop.size() > 1 && format != DocumentFormat::ExtensionMessages)
        return {Section(fromTop.front()), KeyPath(fromTop.begin() + 1, fromTop.end())};
    // At most the first key is kept, since an extension message's deeper keys lie inside the
    // message; an empty path stays empty.
    return {Section::topLevel(format), KeyPath(fromTop.begin(), fromTop.begin() + std::min<std::size_t>(1, fromTop.size()))};
}

const JsonValue *stringIn(const Document &document, const Section &section, const KeyPath &path)
{
    const JsonObject *object = section.objectIn(document);
    if (!object || path.empty())
        return nullptr;
    if (section.isTopLevel()) {
        // A top-level member that is no string of the section (a group, an ARB "@@locale") is not its string.
        const std::size_t position = object->indexOf(path.front());
        if (position == JsonObject::npos || !section.holds(object->at(position)))
            return nullptr;
    }
    return valueAt(*object, path);
}

const JsonValue *textIn(const Document &document, const Section &section, const KeyPath &path)
{
    const JsonValue *string = stringIn(document, section, path);
    if (!string || !section.isTopLevel() || section.format() != DocumentFormat::ExtensionMessages)
        return string;
    // An extension message that is not an object has no text.
    return string->isObject() ? string->asObject().find("message") : nullptr;
}

}  // namespace tessaly
