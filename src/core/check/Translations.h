#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"
#include "document/Section.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tessaly {

// What is left to translate in a set, measured against its first file, the
// source: each text of the source (nested ones too) is to be in every other
// file, with a text that is not empty and holds the same placeholders.

// One text of the source, by its section and its path there.
struct SourceString {
    Section section;
    KeyPath path;
    const JsonValue *text;
};

// Every text of the source, in the grid's order: the strings of the top
// level, then each group's, each in file order.
void forEachSourceString(const Document &source, DocumentFormat format,
    const std::function<void(const SourceString &)> &visit);

// How a file stands for one string of the source.
enum class Translation { Done, Missing, PlaceholdersDiffer, PluralFormsDiffer };

// What `translated` holds for the source text; `note` gets how its
// placeholders differ, where they do.
Translation translationOf(const JsonValue &sourceText, const JsonValue *translated, QString *note = nullptr);
// The same against the source text's placeholders found before (placeholdersOf).
Translation translationOf(const std::vector<std::string> &sourcePlaceholders, const JsonValue *translated,
    QString *note = nullptr);

// The string's text in a file (for an extension's message, its "message"), or null.
const JsonValue *valueIn(const Document &document, const Section &section, const KeyPath &path);

// The placeholders every translation of the string is to hold: those of the
// source's text, and for an ARB string those its "@key" declares.
std::vector<std::string> expectedPlaceholders(const Document &source, const Section &section, const KeyPath &path,
    const JsonValue &sourceText);

// Whether a string of the grid is left to translate: some file lacks it or
// holds an empty text there (a value other than a text is no translation to
// make); with `placeholders`, also when a file's text has other placeholders
// than the first file's.
bool leftToTranslate(const std::vector<Document> &documents, const Section &section, const KeyPath &path,
    bool placeholders);
// The same, counting only the files given (by index, in any order) and the source.
bool leftToTranslate(const std::vector<Document> &documents, const Section &section, const KeyPath &path,
    bool placeholders, const std::vector<std::size_t> &files);

// How much of the source every file holds, in file order; the first entry
// is the source's own. Counted by completenessOf in SetChecks.h.
struct Completeness {
    std::size_t translated = 0;    // of `total`: with a non-empty text
    std::size_t total = 0;
    std::size_t placeholderProblems = 0;

    int percent() const;
    friend bool operator==(const Completeness &, const Completeness &) = default;
};

// A string of the source that a later file lacks, or whose placeholders
// differ there; or a text whose plural forms differ from those its file's
// language needs.
struct StringProblem {
    std::size_t file;
    Section section;
    KeyPath path;
    Translation kind;  // Missing, or the kind of a rule of TextRules.h
    QString detail;    // how the placeholders or plural forms differ
    // Where the problem stands in the file when not at `path`: a plural's
    // first form ("items_one" for "items").
    KeyPath located = {};
};

// The problems of a set: see problemsOf in SetChecks.h.

}  // namespace tessaly
