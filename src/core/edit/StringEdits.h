#pragma once

#include "document/JsonObject.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tessaly {

// What the value field of one file shows when the edit sheet opens.
struct EditField {
    QString text;           // the stored text; a non-text value as the file spells it
    bool editable = true;   // false for a non-text value, which an edit never turns into a text
    bool missing = false;   // the file's group lacks the string
};

// The fields of the edit sheet for one string, one per document.
std::vector<EditField> editFieldsFor(const std::vector<Document> &documents, const QString &groupKey,
    const QString &stringKey);

// Stores the edit sheet's texts, texts[i] into document i. A stored text is
// replaced where it stands, so the key keeps its place; a file that lacks the
// string gets it at the end of its group only when a text was typed; a
// non-text value stays as it is. Returns whether any document changed.
bool storeEditedTexts(std::vector<Document> &documents, const QString &groupKey, const QString &stringKey,
    const QStringList &texts);

// The outcome of an add: on success `message` says what was added, else why not.
struct AddResult {
    bool added = false;
    QString message;
};

// Adds the string to the end of the group in every document, each with its
// file's text. Refused when the key is empty or blank (white space only) or
// any file's group holds it. Messages quote the keys.
AddResult addString(std::vector<Document> &documents, const QString &groupKey, const QString &stringKey,
    const QStringList &texts);

// Adds a group right after the first file's groups in every document, so that
// it stands before any extra groups a later file holds and the set still
// passes the group check when it is opened again. It holds the string when a
// string key is given, and is empty otherwise. Refused when the group key is
// empty or blank, when a string key is given that is blank, or when any
// document holds the group key.
AddResult addGroup(std::vector<Document> &documents, const QString &groupKey, const QString &stringKey,
    const QStringList &texts);

}  // namespace tessaly
