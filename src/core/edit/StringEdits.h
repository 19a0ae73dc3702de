#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"
#include "document/Section.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The edits of a set's strings, each addressed by its section (the top
// level or a group) and its path there. What travels with a string (an ARB
// string's "@key") goes with it: renamed, removed and copied with it.

// What the value field of one file shows when the edit sheet opens.
struct EditField {
    QString text;           // the stored text; a non-text value as the file spells it
    bool editable = true;   // false for a non-text value, which an edit never turns into a text
    bool missing = false;   // the file lacks the string (or its group, or an object on its path)
};

// The fields of the edit sheet for one string, one per document.
std::vector<EditField> editFieldsFor(const std::vector<Document> &documents, const Section &section,
    const KeyPath &path);

// Stores the edit sheet's texts, texts[i] into document i. A stored text is
// replaced where it stands, so the key keeps its place. A file that lacks
// the string gets it only when a text was typed, placed as putText places
// it (see Placement.h). A non-text value, or one standing where an object is
// needed, stays as it is. Returns whether any document changed.
bool storeEditedTexts(std::vector<Document> &documents, const GroupOrder &order, const Section &section,
    const KeyPath &path, const QStringList &texts);

// Stores one text into one document as storeEditedTexts does; a key that
// is new goes at `position` of its object (where putText places it when
// npos, or beyond the object's end).
bool storeText(Document &document, const GroupOrder &order, const Section &section, const KeyPath &path,
    const QString &text, std::size_t position = JsonObject::npos);

// One file's text for a string, for storing the texts of many strings at once.
struct PlacedText {
    std::size_t file = 0;
    Section section;
    KeyPath path;
    QString text;
};

// Removes the string at the path, and what travels with it, from every
// document that holds it; a nested object emptied by it stays. Returns
// whether any document changed.
bool removeString(std::vector<Document> &documents, const Section &section, const KeyPath &path);

// The outcome of an add or a rename: on success `message` says what was
// done, else why not, and nothing changed.
struct EditResult {
    bool done = false;
    QString message;
};

// Adds the string at the path (its last key under the objects before it,
// usually none) in every file, each with its text; a file that lacks the
// group or an object on the way gets them only when a text was typed for
// it. With `copiedFrom`, the path of a string of the same section, what
// travels with that one is copied to go with the new one (a duplicate's
// description and placeholders). Refused when the key is empty or blank,
// any file holds it there, or it would not be a string (an ARB key that
// starts with '@').
EditResult addString(std::vector<Document> &documents, const GroupOrder &order, const Section &section,
    const KeyPath &path, const QStringList &texts, const KeyPath &copiedFrom = {});
// Why addString would refuse, or an empty text; the same for the others below.
QString whyNotAddString(const std::vector<Document> &documents, const Section &section, const KeyPath &path);

// Adds a group in every document, to stand at `position` of the order (see
// groupInsertionPoint). The caller puts it right after the first file's
// groups, so it stands before any extra groups a later file holds and a set
// that passed the group check still does when it is opened again. It holds
// the string when a string key is given, and is empty otherwise. Refused
// when the group key is empty, blank or taken in any document.
EditResult addGroup(std::vector<Document> &documents, const GroupOrder &order, std::size_t position,
    const QString &groupKey, const QString &stringKey, const QStringList &texts);
QString whyNotAddGroup(const std::vector<Document> &documents, const QString &groupKey, const QString &stringKey);

// Renames the string in every file that holds it, keeping its place in its
// object, and what travels with it. Refused when the new key is empty or
// blank, stands beside the string in any file, or would not be a string.
EditResult renameString(std::vector<Document> &documents, const Section &section, const KeyPath &path,
    const QString &newKey);
QString whyNotRenameString(const std::vector<Document> &documents, const Section &section, const KeyPath &path,
    const QString &newKey);

// Renames the group in every file that holds it, keeping its place. Refused
// when the new key is empty or blank, or any file holds a member under it.
EditResult renameGroup(std::vector<Document> &documents, const QString &groupKey, const QString &newKey);
QString whyNotRenameGroup(const std::vector<Document> &documents, const QString &newKey);

}  // namespace tessaly
