#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The groups of a set in the order the grid shows them. Where a group goes
// in a file that lacks it follows from this order.
using GroupOrder = std::vector<std::string>;

// What the value field of one file shows when the edit sheet opens.
struct EditField {
    QString text;           // the stored text; a non-text value as the file spells it
    bool editable = true;   // false for a non-text value, which an edit never turns into a text
    bool missing = false;   // the file lacks the string (or its group, or an object on its path)
};

// The fields of the edit sheet for one string, one per document.
std::vector<EditField> editFieldsFor(const std::vector<Document> &documents, std::string_view groupKey,
    const KeyPath &path);

// Stores the edit sheet's texts, texts[i] into document i. A stored text is
// replaced where it stands, so the key keeps its place. A file that lacks
// the string gets it only when a text was typed: a missing group is created
// right after the nearest group before it in `order` that the file has (or
// first), missing nested objects at the end of their parents, the string at
// the end. A non-text value, or one standing where an object is needed,
// stays as it is. Returns whether any document changed.
bool storeEditedTexts(std::vector<Document> &documents, const GroupOrder &order, std::string_view groupKey,
    const KeyPath &path, const QStringList &texts);

// Stores one text into one document as storeEditedTexts does; a key that
// is new goes at `position` of its object (at the end when beyond it).
bool storeText(Document &document, const GroupOrder &order, std::string_view groupKey, const KeyPath &path,
    const QString &text, std::size_t position = JsonObject::npos);

// One file's text for a string, for storing the texts of many strings at once.
struct PlacedText {
    std::size_t file = 0;
    std::string groupKey;
    KeyPath path;
    QString text;
};

// Removes the string at the path from every document that holds it; a
// nested object emptied by it stays. Returns whether any document changed.
bool removeString(std::vector<Document> &documents, std::string_view groupKey, const KeyPath &path);

// The outcome of an add or a rename: on success `message` says what was
// done, else why not, and nothing changed.
struct EditResult {
    bool done = false;
    QString message;
};

// Adds the string at the path (its last key under the objects before it,
// usually none) at the end of its object in every file, each with its text;
// a file that lacks the group or an object on the way gets them (placed as
// storeEditedTexts places them) only when a text was typed for it. Refused
// when the key is empty or blank, or any file holds it there.
EditResult addString(std::vector<Document> &documents, const GroupOrder &order, const QString &groupKey,
    const KeyPath &path, const QStringList &texts);
// Why addString would refuse, or an empty text; the same for the others below.
QString whyNotAddString(const std::vector<Document> &documents, const QString &groupKey, const KeyPath &path);

// Adds a group in every document, to stand at `position` of the order: in
// each file right after the nearest group before it there. The caller puts
// it right after the first file's groups, so it stands before any extra
// groups a later file holds and a set that passed the group check still does
// when it is opened again. It holds the string when a string key is given,
// and is empty otherwise. Refused when the group key is empty, blank or
// taken in any document.
EditResult addGroup(std::vector<Document> &documents, const GroupOrder &order, std::size_t position,
    const QString &groupKey, const QString &stringKey, const QStringList &texts);
QString whyNotAddGroup(const std::vector<Document> &documents, const QString &groupKey, const QString &stringKey);

// Renames the string in every file that holds it, keeping its place in its
// object. Refused when the new key is empty or blank, or stands beside the
// string in any file.
EditResult renameString(std::vector<Document> &documents, const QString &groupKey, const KeyPath &path,
    const QString &newKey);
QString whyNotRenameString(const std::vector<Document> &documents, const QString &groupKey, const KeyPath &path,
    const QString &newKey);

// Renames the group in every file that holds it, keeping its place. Refused
// when the new key is empty or blank, or any file holds a group under it.
EditResult renameGroup(std::vector<Document> &documents, const QString &groupKey, const QString &newKey);
QString whyNotRenameGroup(const std::vector<Document> &documents, const QString &newKey);

}  // namespace tessaly
