#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace tessaly {

// One change that saving into the sources makes to a file, as the review
// before the save lists it. Any object in a file counts as a group (at the
// top level, the window's groups; deeper, nested ones); any other value as a
// string, a text or else a number, true, false, null or an array, whose
// text is then its JSON.
struct ReviewEntry {
    enum class Kind { StringAdded, StringChanged, StringDeleted, StringRenamed, GroupAdded, GroupRenamed, GroupRemoved };

    Kind kind;
    KeyPath path;         // keys from the top level down: where it stands now, or stood when gone
    KeyPath oldPath;      // a rename: where it stood
    JsonValue oldValue;   // a string changed, deleted or renamed: its value before
    JsonValue newValue;   // a string added, changed or renamed: its value now

    friend bool operator==(const ReviewEntry &, const ReviewEntry &) = default;
};

// A string's value as the review shows it: a text as itself, any other
// value as its JSON on one line.
QString shownValue(const JsonValue &value);

struct FileReview {
    std::size_t file;  // its place in the set
    std::vector<ReviewEntry> entries;
};

// Whether a save would change the file: `now` differs from the document as
// last read or written. Cheap when nothing changed: copies share every
// group that no edit has touched.
bool documentChanged(const Document &saved, const Document &now);

// What saving into the sources changes, for each file that it changes (in
// file order), in the order the document has it: what was gone before the
// member that now stands in its place. A group added or removed brings its
// strings along; a member gone and another in its place with the same
// content is renamed. Pure, so a worker thread can run it on a snapshot.
std::vector<FileReview> reviewChanges(const std::vector<Document> &saved, const std::vector<Document> &now);

// The review as text: each file's name on a line, then a line for each change.
QString reviewText(const std::vector<FileReview> &review, const QStringList &fileNames);

}  // namespace tessaly
