#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"
#include "document/Section.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tessaly {

// A translation a file already has elsewhere in the set, offered for a
// string that file lacks: the edit sheet shows it, and takes it at a click.
struct Suggestion {
    QString text;        // the translation
    double score = 0;    // 1 for the same source text, else how similar the source texts are (0.5 to 1)
    bool exact = false;  // the same source text, but for case and blanks
    QString sourceText;  // the source text it translates, as the source holds it
    // Where it comes from, the first string that has it: its group (empty
    // for the top level) and its path there.
    QString groupKey;
    QStringList path;
    int uses = 1;        // how many strings of the file have it for that source text
};

// The texts of a set's source (its first file) indexed for the suggestions
// of every other file: the strings by their text's matching form (see
// matchingForm) for the same source text, and by its trigrams for similar
// ones. The translations themselves are read from the documents at each
// query, so that a text typed a moment ago is offered at once; only a
// change to the source calls for a new index.
//
// Built from a snapshot, on any thread; once built it is only read, from any thread.
class SuggestionIndex {
public:
    // How similar the source texts must be, as Dice's coefficient of their trigrams.
    static constexpr double threshold = 0.5;
    // Longer texts are offered for the same text only: a fuzzy match of
    // whole paragraphs helps little and costs much.
    static constexpr std::size_t fuzzyLength = 1000;

    explicit SuggestionIndex(const std::vector<Document> &documents);
    // Its map of forms points into its own text of them: it stays where it was built.
    SuggestionIndex(const SuggestionIndex &) = delete;
    SuggestionIndex &operator=(const SuggestionIndex &) = delete;

    // What `file` has for the string at the path: first the translations of
    // the same source text, the most used first, then those of similar ones,
    // the most similar first; `count` at most, each text once, never the
    // string's own. None for the source itself, a string without a source
    // text, or a file that has nothing fitting. `documents` are the set's as
    // they are now, which may have moved on since the index was built: a
    // string whose source text has changed since is not offered.
    std::vector<Suggestion> suggestionsFor(const std::vector<Document> &documents, const Section &section,
        const KeyPath &path, std::size_t file, std::size_t count = 5) const;

    // The source the index was built from: another index is needed once it changed.
    const Document &source() const { return m_source; }
    std::size_t stringCount() const { return m_places.size(); }
    std::size_t textCount() const { return m_textPlaces.empty() ? 0 : m_textPlaces.size() - 1; }
    // What the index takes in memory, roughly.
    std::size_t memoryBytes() const;

private:
    struct Place {
        std::uint32_t section;
        KeyPath path;
    };
    struct Similar {
        std::uint32_t text;
        double score;
    };

    std::vector<Similar> similarTexts(const std::vector<std::uint64_t> &grams, std::uint32_t exclude) const;
    // How many of the (sorted) trigrams the text holds; `seen` is room for a mark on each.
    std::size_t sharedWith(std::uint32_t text, const std::vector<std::uint64_t> &grams, std::vector<char> &seen) const;
    std::string_view formOf(std::uint32_t text) const;
    std::uint32_t textOf(std::string_view form) const;

    Document m_source;
    std::vector<Section> m_sections;
    // Every text of the source, the strings of one matching form together.
    std::vector<Place> m_places;
    std::vector<std::uint32_t> m_textPlaces;  // the places of text t: [m_textPlaces[t], m_textPlaces[t + 1])
    std::string m_forms;                      // each text's matching form, one after another
    std::vector<std::uint32_t> m_formStarts;
    std::vector<std::uint32_t> m_gramCounts;  // of each text; none for a text too long to match fuzzily
    std::unordered_map<std::string_view, std::uint32_t> m_textByForm;
    // For each trigram, the texts that hold it.
    std::unordered_map<std::uint64_t, std::uint32_t> m_gramIds;
    std::vector<std::uint32_t> m_postingStarts;
    std::vector<std::uint32_t> m_postings;
};

}  // namespace tessaly
