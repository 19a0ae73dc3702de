/*
 * Implements the string and group edits over a set of parallel documents, one per file, matched by
 * index with the texts supplied. Each edit that can be refused has a whyNot check that returns a
 * translated reason, empty when the edit is allowed. The edit runs that check first, so a refused
 * edit changes nothing. Placement functions decide what stands at a string's place and where new
 * members go, and companion keys tie an ARB string's "@key" member to the string for renames,
 * removals and copies.
 */
#include "StringEdits.h"

#include "document/Metadata.h"
#include "document/Wtf8.h"
#include "edit/Placement.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

// Gives tr() the translation context Edit for the messages below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Edit)
};

// The source spelling of a value that is not a text, on one line.
QString spellingOf(const JsonValue *value)
{
    if (!value)
        return {};
    // Texts and literals show their stored scalar; arrays and objects collapse to a marker, so the
    // field stays on one line.
    switch (value->kind()) {
    case JsonValue::Kind::Text:
    case JsonValue::Kind::Literal:
        return qStringFromWtf8(value->scalar());
    case JsonValue::Kind::Array:
        return QStringLiteral("[…]");
    case JsonValue::Kind::Object:
        return QStringLiteral("{…}");
    }
    return {};
}

QString notSupported(const QString &why) { return Texts::tr("Not supported: %1").arg(why); }

// Why a typed key cannot be one, or an empty text. A key of blanks only
// would look like no key at all in the grid.
enum class KeyKind { String, Group };

QString keyRefusal(const QString &key, KeyKind kind)
{
    const bool group = kind == KeyKind::Group;
    if (key.isEmpty())
        return group ? Texts::tr("the group key is empty") : Texts::tr("the string key is empty");
    // A key of spaces only, such as "  ", is empty after trimming and is refused as blank rather
    // than as empty.
    if (key.trimmed().isEmpty())
        return group ? Texts::tr("the group key is blank") : Texts::tr("the string key is blank");
    return {};
}

// The same for a string's key in the section: in an ARB file, a key that
// starts with '@' says something of a string or the file, and is none.
QString stringKeyRefusal(const Section &section, const QString &key)
{
    if (QString why = keyRefusal(key, KeyKind::String); !why.isEmpty())
        return why;
    // The '@' rule applies only to the top level of an ARB file; a key inside a group may start
    // with '@'.
    if (section.isTopLevel() && section.format() == DocumentFormat::Arb && key.startsWith(QLatin1Char('@')))
        return Texts::tr("the string key \"%1\" starts with @, which an ARB file keeps for what it says of its "
                         "strings")
            .arg(key);
    return {};
}

// Whether any document holds a member at the path, a string or not.
bool anyHolds(const std::vector<Document> &documents, const Section &section, const KeyPath &path)
{
    return std::any_of(documents.begin(), documents.end(), [&](const Document &document) {
        const JsonObject *object = section.objectIn(document);
        // valueAt finds any value on the path, so a number or an object there counts as held too.
        return object && valueAt(*object, path);
    });
}

// Gives the member under `key` the key `newKey`, where it stands.
void renameMember(JsonObject &object, const std::string &key, const std::string &newKey)
{
    const std::size_t position = object.indexOf(key);
    if (position == JsonObject::npos)
        return;
    // The value is copied before removal, which destroys the member, and reinserted at the same
    // index so the key keeps its place.
    JsonValue value = object.at(position).value;
    object.remove(key);
    object.insertAt(position, newKey, std::move(value));
}

// What travels with the string at `from` now goes with the one at `to` too:
// an ARB string's "@key" right after it, a message's description and
// placeholders in its object.
void copyWhatTravels(Document &document, const Section &section, const KeyPath &from, const KeyPath &to)
{
    if (const std::optional<std::string> companion = companionKey(section, from)) {
        const JsonValue *metadata = document.find(*companion);
        const std::size_t string = document.indexOf(to.front());
        if (metadata && string != Document::npos)
            document.insertAt(string + 1, *companionKey(section, to), *metadata);
        return;
    }
    if (!section.isTopLevel() || section.format() != DocumentFormat::ExtensionMessages)
        return;
    const JsonValue *source = stringIn(std::as_const(document), section, from);
    JsonValue *target = document.find(to.front());
    if (!source || !source->isObject() || !target || !target->isObject())
        return;
    // Iterates a copy of the source's members while the document is changed through `target`.
    const JsonObject metadata = source->asObject();
    for (const JsonObject::Member &member : metadata) {
        // The message is the new string's own text, so it is not copied over.
        if (member.key != "message")
            target->asObject().insertOrAssign(member.key, member.value);
    }
}

}  // namespace

std::vector<EditField> editFieldsFor(const std::vector<Document> &documents, const Section &section,
    const KeyPath &path)
{
    std::vector<EditField> fields;
    fields.reserve(documents.size());
    for (const Document &document : documents) {
        // Blocked and Missing both mark the field missing; only Missing stays editable, since a
        // text can be put there.
        switch (placeOf(document, section, path)) {
        case Place::Text:
            fields.push_back({qStringFromWtf8(textIn(document, section, path)->scalar()), true, false});
            break;
        case Place::NonText:
            fields.push_back({spellingOf(textIn(document, section, path)), false, false});
            break;
        case Place::Missing:
            fields.push_back({QString(), true, true});
            break;
        case Place::Blocked:
            fields.push_back({QString(), false, true});
            break;
        }
    }
    return fields;
}

bool storeEditedTexts(std::vector<Document> &documents, const GroupOrder &order, const Section &section,
    const KeyPath &path, const QStringList &texts)
{
    bool changed = false;
    // Texts or documents beyond the shorter of the two lists are ignored.
    for (std::size_t i = 0; i < documents.size() && i < static_cast<std::size_t>(texts.size()); ++i)
        changed = storeText(documents[i], order, section, path, texts[static_cast<qsizetype>(i)]) || changed;
    return changed;
}

bool storeText(Document &document, const GroupOrder &order, const Section &section, const KeyPath &path,
    const QString &text, std::size_t position)
{
    if (path.empty())
        return false;
    const Place place = placeOf(document, section, path);
    // An empty text on a missing place adds nothing, while an empty text on an existing text
    // overwrites it.
    if (place != Place::Text && (place != Place::Missing || text.isEmpty()))
        return false;
    putText(document, order, section, path, text, position);
    return true;
}

bool removeString(std::vector<Document> &documents, const Section &section, const KeyPath &path)
{
    if (path.empty())
        return false;
    bool changed = false;
    for (Document &document : documents) {
        JsonObject *holder = holderOf(document, section, path);
        if (!holder)
            continue;
        // The companion is removed from the document's top level, but only a removed string counts
        // toward the return value.
        changed = holder->remove(path.back()) || changed;
        if (const std::optional<std::string> companion = companionKey(section, path))
            document.remove(*companion);
    }
    return changed;
}

QString whyNotAddString(const std::vector<Document> &documents, const Section &section, const KeyPath &path)
{
    // Checks run in the order key, group shape, existing key, so a blank key is reported before
    // anything else; the path must not be empty.
    if (const QString why = stringKeyRefusal(section, qStringFromWtf8(path.back())); !why.isEmpty())
        return notSupported(why);
    for (const Document &document : documents) {
        const JsonValue *group = section.isTopLevel() ? nullptr : document.find(section.groupKey());
        // A group key that names a non-object in any file blocks the add for all files.
        if (group && !group->isObject())
            return notSupported(Texts::tr("the group %1 is not an object in a file").arg(section.shown()));
    }
    if (anyHolds(documents, section, path))
        return notSupported(Texts::tr("the string key \"%1\" already exists").arg(qStringFromWtf8(path.back())));
    return {};
}

EditResult addString(std::vector<Document> &documents, const GroupOrder &order, const Section &section,
    const KeyPath &path, const QStringList &texts, const KeyPath &copiedFrom)
{
    if (QString why = whyNotAddString(documents, section, path); !why.isEmpty())
        return {false, why};
    const KeyPath parentPath(path.begin(), path.end() - 1);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        Document &document = documents[i];
        // texts.value returns an empty text past the list's end, so missing texts count as empty.
        const QString text = texts.value(static_cast<qsizetype>(i));
        // A file gets the string with an empty text only where its object is there already.
        const JsonObject *strings = section.objectIn(std::as_const(document));
        const JsonValue *parent = strings && !parentPath.empty() ? valueAt(*strings, parentPath) : nullptr;
        // For path {"a","b"}, a file whose section has no object "a" gets the string only when its
        // text is non-empty, and putText then creates "a"; a file that has "a" gets it even with
        // an empty text.
        const bool parentThere = strings && (parentPath.empty() || (parent && parent->isObject()));
        // Blocked files are skipped without a message, so the other files still get the string.
        if ((!parentThere && text.isEmpty()) || placeOf(document, section, path) == Place::Blocked)
            continue;
        putText(document, order, section, path, text);
        if (!copiedFrom.empty())
            copyWhatTravels(document, section, copiedFrom, path);
    }
    if (section.isTopLevel())
        return {true, Texts::tr("Added the string \"%1\"").arg(displayPath(path))};
    return {true, Texts::tr("Added the string \"%1\" to %2").arg(displayPath(path), section.shown())};
}

QString whyNotAddGroup(const std::vector<Document> &documents, const QString &groupKey, const QString &stringKey)
{
    if (const QString why = keyRefusal(groupKey, KeyKind::Group); !why.isEmpty())
        return notSupported(why);
    if (!stringKey.isEmpty()) {
        if (const QString why = keyRefusal(stringKey, KeyKind::String); !why.isEmpty())
            return notSupported(why);
    }
    const std::string group = wtf8FromQString(groupKey);
    for (const Document &document : documents) {
        if (document.contains(group))
            return notSupported(Texts::tr("the group key \"%1\" already exists").arg(groupKey));
    }
    // With no documents the taken-key loop finds nothing, so this check is what refuses the add.
    if (documents.empty())
        return notSupported(Texts::tr("no file is open"));
    return {};
}

EditResult addGroup(std::vector<Document> &documents, const GroupOrder &order, std::size_t position,
    const QString &groupKey, const QString &stringKey, const QStringList &texts)
{
    if (QString why = whyNotAddGroup(documents, groupKey, stringKey); !why.isEmpty())
        return {false, why};
    const std::string group = wtf8FromQString(groupKey);
    const std::string key = wtf8FromQString(stringKey);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        JsonObject strings;
        // Each document gets its own object; without a string key the group is created empty, and
        // with one, a missing text is stored as an empty string.
        if (!stringKey.isEmpty())
            strings.insertOrAssign(key, JsonValue::text(wtf8FromQString(texts.value(static_cast<qsizetype>(i)))));
        // The insertion point is computed per document, since each may hold different groups.
        documents[i].insertAt(groupInsertionPoint(documents[i], order, position), group,
            JsonValue::object(std::move(strings)));
    }
    if (stringKey.isEmpty())
        return {true, Texts::tr("Added the group \"%1\"").arg(groupKey)};
    return {true, Texts::tr("Added the group \"%1\" with the string \"%2\"").arg(groupKey, stringKey)};
}

QString whyNotRenameString(const std::vector<Document> &documents, const Section &section, const KeyPath &path,
    const QString &newKey)
{
    if (const QString why = stringKeyRefusal(section, newKey); !why.isEmpty())
        return notSupported(why);
    KeyPath renamed = path;
    renamed.back() = wtf8FromQString(newKey);
    const std::optional<std::string> companion = companionKey(section, renamed);
    // The new key counts as taken if any file holds a value at the renamed path or already has the
    // companion key the rename would need, so the companion rename cannot collide.
    const bool taken = anyHolds(documents, section, renamed)
        || (companion && std::any_of(documents.begin(), documents.end(), [&](const Document &document) {
               return document.contains(*companion);
           }));
    // Renaming a string to its own key is refused whenever a file holds it, since that file
    // already holds the key.
    if (taken)
        return notSupported(Texts::tr("the string key \"%1\" already exists").arg(newKey));
    return {};
}

EditResult renameString(std::vector<Document> &documents, const Section &section, const KeyPath &path,
    const QString &newKey)
{
    if (QString why = whyNotRenameString(documents, section, path, newKey); !why.isEmpty())
        return {false, why};
    KeyPath renamed = path;
    renamed.back() = wtf8FromQString(newKey);
    for (Document &document : documents) {
        JsonObject *holder = holderOf(document, section, path);
        if (!holder)
            continue;
        renameMember(*holder, path.back(), renamed.back());
        if (const std::optional<std::string> companion = companionKey(section, path))
            renameMember(document, *companion, *companionKey(section, renamed));
    }
    return {true,
        Texts::tr("Renamed the string \"%1\" to \"%2\"").arg(qStringFromWtf8(path.back()), newKey)};
}

QString whyNotRenameGroup(const std::vector<Document> &documents, const QString &newKey)
{
    // Renaming a group to its own key is refused as taken wherever a file holds it.
    if (const QString why = keyRefusal(newKey, KeyKind::Group); !why.isEmpty())
        return notSupported(why);
    const std::string key = wtf8FromQString(newKey);
    for (const Document &document : documents) {
        if (document.contains(key))
            return notSupported(Texts::tr("the group key \"%1\" already exists").arg(newKey));
    }
    return {};
}

EditResult renameGroup(std::vector<Document> &documents, const QString &groupKey, const QString &newKey)
{
    if (QString why = whyNotRenameGroup(documents, newKey); !why.isEmpty())
        return {false, why};
    const std::string group = wtf8FromQString(groupKey);
    for (Document &document : documents)
        renameMember(document, group, wtf8FromQString(newKey));
    return {true, Texts::tr("Renamed the group \"%1\" to \"%2\"").arg(groupKey, newKey)};
}

}  // namespace tessaly
