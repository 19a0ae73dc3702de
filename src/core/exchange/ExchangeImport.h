#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"
#include "exchange/ExchangeFile.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace tessaly {

// Merging what translators send back into the target language's file. The
// import is first a plan, plain data that the window can show and apply as
// one step and the command line can print and save; applying it is the one
// change it makes.

struct ImportOptions {
    // Merge a unit whose source text is no longer the set's (it is always reported).
    bool acceptChangedSources = false;
};

// What the import found about one unit.
struct ImportNote {
    enum class Kind {
        UnknownKey,          // its key spells no string of the set for the target language: left out
        SourceChanged,       // its source is not the set's source text now: left out unless accepted
        PlaceholdersDiffer,  // its target's placeholders differ from its source's: merged, as any edit is
    };
    Kind kind;
    QString key;       // as the file spells it
    KeyPath path;      // the key path, where the key spells one
    qint64 line = 0;   // where the unit stands in the returned file
    qint64 column = 0;
    QString detail;    // the source texts then and now; how the placeholders differ
    bool merged = false;
};

// One text to set in the target's file, at its key path from the document's top.
struct TextToSet {
    KeyPath path;
    QString text;
};

struct ImportPlan {
    QString refusal;               // not empty: the file is not imported, and nothing is to be set
    std::size_t targetFile = 0;    // the document the texts go into
    std::vector<TextToSet> texts;  // in the returned file's order; only texts that change the file
    std::vector<ImportNote> notes; // in the returned file's order
    std::size_t untranslated = 0;  // units that came back without a translation
    std::size_t unchanged = 0;     // units whose translation the file holds already

    std::size_t leftOut() const;
};

// Plans the import of a returned file (`fileName`, as messages name it)
// into the set read from `paths`, its first file the source. Refused, with
// the message saying why: a file that could not be read (with its line and
// column), a unit key that stands twice, a file that names no language or
// another source language than the source's, or a target language that no
// later file of the set is for, or several are.
ImportPlan planImport(const ReturnedFile &file, const QString &fileName, const std::vector<Document> &documents,
    const QStringList &paths, const ImportOptions &options = {});

// Sets the plan's texts in the target's document: a text where it stands,
// a new one as an edit adds it (see storeText) but placed in the source's
// order (after the nearest key before it in the source that its object
// holds) and a new plural form beside the forms of its plural, in CLDR's
// order. Returns whether the document changed.
bool applyImport(std::vector<Document> &documents, const ImportPlan &plan);

// "the set has no such string for Russian", "its source text was "Open"
// and is now "Open…"", "lacks {name}", each followed by whether it was merged.
QString describe(const ImportNote &note);

}  // namespace tessaly
