#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"
#include "document/Section.h"
#include "translate/TextMatch.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>
#include <vector>

namespace tessaly {

class SetIndex;

// Find and replace over the strings the grid shows: first a plan of every
// change, which the preview lists and nothing has changed yet; then, once
// confirmed, the plan carried out as one step (SetEditor::replaceTexts).

enum class ReplaceIn { Texts, Keys };

struct ReplaceQuery {
    QString needle;
    QString replacement;
    MatchOptions match;
    ReplaceIn target = ReplaceIn::Texts;
    // The files whose texts change. A key is every file's: replacing in
    // keys renames the string in all of them, whatever is chosen here.
    std::vector<std::size_t> files;
};

// One text, or one string's key, that the plan changes.
struct ReplaceChange {
    std::size_t group = 0;     // the string's place in the grid when planned
    std::size_t position = 0;
    Section section = Section::topLevel(DocumentFormat::Plain);  // the top level or a group
    KeyPath path;              // the string's; for a key, its path before the rename
    std::size_t file = npos;   // the file whose text changes; npos for a key
    QString before;            // the text, or the string's own key (the path's last)
    QString after;
    int occurrences = 0;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

struct ReplacePlan {
    ReplaceQuery query;
    // In the grid's order, and a string's texts in file order. A text that
    // would come out as it was is no change.
    std::vector<ReplaceChange> changes;
    int occurrences = 0;
    int fileCount = 0;    // files with a changed text
    int stringCount = 0;  // strings with a change
    // Why the plan cannot be carried out, one line for each key that would
    // clash with another or be blank; empty for texts.
    QStringList refusals;

    bool empty() const { return changes.empty(); }
    // "12 texts in 3 files", "1 string key".
    QString summary() const;
};

// The changes the query makes to the strings of the index, read from the
// documents; changes nothing.
ReplacePlan planReplace(const std::vector<Document> &documents, const SetIndex &index, const ReplaceQuery &query);

// Why the plan cannot be carried out on the documents as they are now:
// its refusals, or a text or key that changed since it was made. Empty
// when it can.
QString whyNotReplace(const std::vector<Document> &documents, const SetIndex &index, const ReplacePlan &plan);

}  // namespace tessaly
