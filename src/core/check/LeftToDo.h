#pragma once

#include "check/plural/PluralChecks.h"
#include "document/JsonObject.h"
#include "document/KeyPath.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

class SetIndex;

// What is left to translate in the languages a translator has shown, string
// by string in the grid's order: what F8 and Shift+F8 go to. A string is
// left to do where a shown file lacks it or holds an empty text there, or
// holds a text whose placeholders differ from the source's, or an ICU
// message lacking plural forms its language needs (as leftToTranslate and
// SetChecks measure them). The forms of an i18next plural ("items_one",
// "items_other") are one string, standing at its first form's row and left
// to do where a shown file lacks a form its language needs (the source's
// forms for a file whose language is not known), or every form.
//
// Reads the documents and the index live, without copying them: each call
// walks the grid from the given place in a tight loop, and no state is kept
// between calls.

struct ToDoPlace {
    std::size_t group = 0;
    // The row to make current: the string's, or for a plural the row of the
    // first form the file lacks where the grid shows one.
    std::size_t position = 0;
    std::size_t file = 0;  // the first shown file, in file order, that lacks the text
    friend bool operator==(const ToDoPlace &, const ToDoPlace &) = default;
};

enum class Direction { Next, Previous };

class LeftToDo {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // `shownFiles`: the indices of the languages shown; the source, file 0,
    // always counts among them. `languages` are the files' (languagesOf), in
    // file order; a file beyond them has no known language.
    LeftToDo(const std::vector<Document> &documents, const SetIndex &index, const std::vector<FileLanguage> &languages,
        std::vector<std::size_t> shownFiles);

    // The next (or previous) string left to do after (before) the one at the
    // grid's place, going round past the end (start) to the place itself, or
    // none when nothing is left. A position of npos stands for the group's
    // header, before its strings; a group of npos for no place at all, so
    // that the search starts at the first (or last) string. A place inside a
    // plural stands for the plural.
    std::optional<ToDoPlace> find(std::size_t group, std::size_t position, Direction direction) const;

    // The first shown file the string at the path of the grid's section
    // (the top level or a group, by its place) is left to do in, or none.
    std::optional<std::size_t> firstFileLeft(std::size_t group, const KeyPath &path) const;

private:
    struct Row;

    // Where the plural the row belongs to stands, or the row's own position.
    std::size_t unitStart(std::size_t group, std::size_t position) const;
    std::optional<std::size_t> checkText(const Row &row) const;
    std::optional<std::size_t> checkPlural(Row &row) const;
    bool readPlural(Row &row) const;

    const std::vector<Document> &m_documents;
    const SetIndex &m_index;
    const std::vector<FileLanguage> &m_languages;
    std::vector<std::size_t> m_shown;
};

}  // namespace tessaly
