#pragma once

#include "translate/TextMatch.h"

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace tessaly {

class JsonValue;
class TranslationSet;

// Where the search's needle stands in what a row shows, for the row to
// highlight: in its key as shown and in each file's text, by file; and which
// of them is the search's current match. Empty while nothing is searched.
struct RowMarks {
    static constexpr int keyCell = -1;
    static constexpr int noCell = -2;

    std::vector<TextRange> key;
    std::vector<std::vector<TextRange>> cells;  // by file
    int currentCell = noCell;  // keyCell, a file, or noCell
    int currentOccurrence = -1;  // among the current cell's ranges

    friend bool operator==(const RowMarks &, const RowMarks &) = default;
};

// What one string row shows, read in one go: a view that draws its rows
// itself takes it whole.
struct StringRowContent {
    Q_GADGET
    Q_PROPERTY(int groupIndex MEMBER groupIndex)
    Q_PROPERTY(QString stringKey MEMBER stringKey)
    Q_PROPERTY(QStringList stringPath MEMBER stringPath)

public:
    int groupIndex = -1;
    QString groupKey;
    QString stringKey;       // as shown: a nested string's keys joined by " › "
    QStringList stringPath;  // the keys from the group down to the string
    // One entry per file, in file order: the file's text for the string, or
    // null where the file lacks it or holds a non-text; an invalid QVariant
    // for a file the content was not asked to read (see stringRowContent).
    QVariantList cells;
    // One entry per file: why its text breaks a rule of its set's texts
    // (its placeholders against the source's, "lacks {name}"; its plural
    // forms), or empty; empty too for a file not read.
    QVariantList cellNotes;
    QColor rowColor;
    // What the source says of the string for its translators (an ARB or an
    // extension's description), or empty.
    QString context;
    // What the search highlights in the row, which the list gives it too.
    RowMarks marks;

    bool valid() const { return groupIndex >= 0; }
    // Whether the file's cell was read: its text or its null are known.
    bool holdsCell(int file) const { return file >= 0 && file < cells.size() && cells[file].isValid(); }
    // The texts a search looks at: the cells read that hold one.
    QStringList texts() const;

    friend bool operator==(const StringRowContent &, const StringRowContent &) = default;
};

// The string's value in every file, in file order; null where a file lacks it.
std::vector<const JsonValue *> valuesOfString(const TranslationSet &set, int group, std::size_t position);

// The row's content but its colour and marks, which the list gives it: the
// cells and notes of every file, or of the given files alone, as a row that
// shows a few columns of many needs; decoding a text and checking its
// placeholders is most of what reading a row costs.
StringRowContent stringRowContent(const TranslationSet &set, int group, std::size_t position,
    const QList<int> *files = nullptr);

// A text of each file that has one, from the first string of the first
// group that holds strings: one sample of each file's script, so that the
// screen can load their fonts before a group opens.
QStringList scriptSamples(const TranslationSet &set);

}  // namespace tessaly

Q_DECLARE_METATYPE(tessaly::StringRowContent)
