#include "LeftToDo.h"

#include "check/Placeholders.h"
#include "check/plural/SuffixPlurals.h"
#include "check/SetChecks.h"
#include "index/GridRows.h"
#include "index/SetIndex.h"

#include <algorithm>
#include <cstring>

namespace tessaly {

namespace {

const FileLanguage unknownLanguage;

bool holds(std::string_view text, char c) { return std::memchr(text.data(), c, text.size()) != nullptr; }

// Whether a text may hold a placeholder at all: each kind starts with one
// of these. (memchr reads a text many bytes at a time, find_first_of one.)
bool mayHoldPlaceholders(std::string_view text) { return holds(text, '{') || holds(text, '%') || holds(text, '$'); }

std::size_t leafCount(const JsonValue &value)
{
    if (!value.isObject() || value.asObject().empty())
        return 1;
    std::size_t count = 0;
    for (const JsonObject::Member &member : value.asObject())
        count += leafCount(member.value);
    return count;
}

// How many rows of the grid the members from `first` up to `end` of the
// object that holds a row make: one for each string of the top level, and
// in a group one for each value, nested objects followed down.
std::size_t rowsBetween(const GridRow &row, std::size_t first, std::size_t end)
{
    const bool topLevel = row.section->isTopLevel() && row.steps->size() == 1;
    std::size_t rows = 0;
    for (std::size_t i = first; i < end; ++i) {
        const JsonObject::Member &member = row.leadHolder->at(i);
        rows += topLevel ? std::size_t(row.section->holds(member)) : leafCount(member.value);
    }
    return rows;
}

PluralCategory firstOf(PluralForms forms)
{
    for (int i = 0; i < pluralCategoryCount; ++i) {
        if (forms.has(PluralCategory(i)))
            return PluralCategory(i);
    }
    return PluralCategory::Other;
}

}  // namespace

// A row as the checks read it: the grid's row, and what they learn of it.
struct LeftToDo::Row : GridRow {
    explicit Row(const GridRow &row, std::string &buffer)
        : GridRow(row)
        , keyBuffer(&buffer)
    {
    }

    std::string *keyBuffer;
    // A plural's form: its name, kind and category, and whether this is the
    // plural's first row (the one it stands at).
    std::optional<PluralFormKey> form;
    bool firstForm = true;
    // The row to make current; a plural's may be another of its forms.
    std::size_t landing = 0;

    const std::string &formKey(PluralCategory category) const
    {
        keyBuffer->assign(form->name);
        *keyBuffer += '_';
        *keyBuffer += nameOf(category);
        return *keyBuffer;
    }
};

LeftToDo::LeftToDo(const std::vector<Document> &documents, const SetIndex &index,
    const std::vector<FileLanguage> &languages, std::vector<std::size_t> shownFiles)
    : m_documents(documents)
    , m_index(index)
    , m_languages(languages)
    , m_shown(std::move(shownFiles))
{
    if (!m_documents.empty())
        m_shown.push_back(0);
    std::sort(m_shown.begin(), m_shown.end());
    m_shown.erase(std::unique(m_shown.begin(), m_shown.end()), m_shown.end());
    std::erase_if(m_shown, [&](std::size_t file) { return file >= m_documents.size(); });
}

bool LeftToDo::readPlural(Row &row) const
{
    const RowStep &last = row.steps->back();
    // An extension's messages are objects, never the texts of a plural's forms.
    if (row.section->isTopLevel() && row.section->format() == DocumentFormat::ExtensionMessages)
        return false;
    row.form = readPluralFormKey(last.key);
    if (!row.form)
        return false;
    // A key that reads as a form is one only where a file holds the plural's "other" form beside it.
    const std::string &other = row.formKey(PluralCategory::Other);
    bool plural = false;
    for (std::size_t file = 0; file < row.objects->size() && !plural; ++file) {
        const JsonObject *holder = row.holderIn(file);
        plural = holder && holder->contains(other);
    }
    if (!plural) {
        row.form.reset();
        return false;
    }
    for (int i = 0; row.leadHolder && i < pluralCategoryCount; ++i) {
        const std::size_t at = row.leadHolder->indexOf(row.formKey(PluralCategory(i)));
        if (at != JsonObject::npos && at < last.index)
            row.firstForm = false;
    }
    return true;
}

std::optional<std::size_t> LeftToDo::checkText(const Row &row) const
{
    const JsonValue *source = row.textIn(0);
    const bool sourceIsText = source && source->isText();
    // An ARB string's "@key" may declare placeholders its text does not show.
    const bool sourceMayHold = sourceIsText
        && (mayHoldPlaceholders(source->scalar()) || row.section->format() == DocumentFormat::Arb);
    std::optional<std::vector<std::string>> expected;
    for (const std::size_t file : m_shown) {
        const JsonValue *value = file == 0 ? source : row.textIn(file);
        if (!value || (value->isText() && value->scalar().empty()))
            return file;
        if (!value->isText())
            continue;
        const std::string_view text = value->scalar();
        const bool brace = holds(text, '{');
        if (file != 0 && sourceIsText && (sourceMayHold || brace || mayHoldPlaceholders(text))) {
            if (!expected)
                expected = expectedPlaceholders(m_documents.front(), *row.section, row.path(), *source);
            if (!comparePlaceholders(*expected, text).empty())
                return file;
        }
        const FileLanguage &language = file < m_languages.size() ? m_languages[file] : unknownLanguage;
        if (language.tag && brace
            && !icuPluralDifference(text, language).lacking.empty())
            return file;
    }
    return std::nullopt;
}

std::optional<std::size_t> LeftToDo::checkPlural(Row &row) const
{
    const auto formText = [&](const JsonObject *holder, PluralCategory category) -> std::string_view {
        const JsonValue *value = holder ? holder->find(row.formKey(category)) : nullptr;
        return value && value->isText() ? value->scalar() : std::string_view();
    };
    const auto formsIn = [&](const JsonObject *holder) {
        PluralForms forms;
        for (int i = 0; i < pluralCategoryCount; ++i) {
            if (!formText(holder, PluralCategory(i)).empty())
                forms.add(PluralCategory(i));
        }
        return forms;
    };
    const JsonObject *sourceHolder = row.holderIn(0);
    const PluralForms sourceForms = formsIn(sourceHolder);
    bool sourceMayHold = false;
    sourceForms.forEach([&](PluralCategory category) {
        sourceMayHold = sourceMayHold || mayHoldPlaceholders(formText(sourceHolder, category));
    });
    // The plural as the check of its forms' placeholders reads it, made at the first text that needs it.
    std::optional<SetString> plural;
    const auto placeholdersDiffer = [&](std::string_view text) {
        if (!sourceMayHold && !mayHoldPlaceholders(text))
            return false;
        if (!plural) {
            plural.emplace();
            if (!row.section->isTopLevel())
                plural->path.push_back(row.section->groupKey());
            for (const RowStep &step : *row.steps)
                plural->path.emplace_back(step.key);
            plural->path.back() = std::string(row.form->name);
            plural->plural = row.form->kind;
        }
        return !formPlaceholderDifference(m_documents.front(), *plural, text).empty();
    };
    for (const std::size_t file : m_shown) {
        const JsonObject *holder = row.holderIn(file);
        const PluralForms present = formsIn(holder);
        const FileLanguage &language = file < m_languages.size() ? m_languages[file] : unknownLanguage;
        const PluralForms needed = language.tag ? language.needed(row.form->kind) : sourceForms;
        std::optional<PluralCategory> lacking;
        if (present.empty() || !(needed - present).empty())
            lacking = firstOf(present.empty() ? needed : needed - present);
        for (int i = 0; !lacking && file != 0 && i < pluralCategoryCount; ++i) {
            if (present.has(PluralCategory(i)) && placeholdersDiffer(formText(holder, PluralCategory(i))))
                lacking = PluralCategory(i);
        }
        if (!lacking)
            continue;
        // The form's own row, where the grid shows it after the plural's first.
        const std::size_t first = row.steps->back().index;
        const std::size_t at = row.leadHolder ? row.leadHolder->indexOf(row.formKey(*lacking)) : JsonObject::npos;
        if (at != JsonObject::npos && at > first && leafCount(row.leadHolder->at(at).value) == 1)
            row.landing = row.position + rowsBetween(row, first, at);
        return file;
    }
    return std::nullopt;
}

std::size_t LeftToDo::unitStart(std::size_t group, std::size_t position) const
{
    std::size_t start = position;
    std::string keyBuffer;
    GridRows(m_documents, m_index).visit(group, position, position + 1, false, [&](const GridRow &at) {
        Row row(at, keyBuffer);
        if (!readPlural(row) || row.firstForm)
            return true;
        std::size_t first = row.steps->back().index;
        for (int i = 0; i < pluralCategoryCount; ++i)
            first = std::min(first, row.leadHolder->indexOf(row.formKey(PluralCategory(i))));
        start = position - rowsBetween(row, first, row.steps->back().index);
        return true;
    });
    return start;
}

std::optional<ToDoPlace> LeftToDo::find(std::size_t group, std::size_t position, Direction direction) const
{
    const std::size_t groupCount = m_index.groupCount();
    if (groupCount == 0 || m_documents.empty())
        return std::nullopt;
    const bool next = direction == Direction::Next;
    // The rows of the start group beyond `bound` (in the direction) come
    // first, the others last; npos as a bound lies before every row.
    constexpr std::size_t before = npos;
    std::size_t start = group;
    std::size_t bound = before;
    if (group >= groupCount) {
        start = next ? 0 : groupCount - 1;
        bound = next ? before : npos - 1;
    } else if (position == npos) {
        start = next ? group : (group + groupCount - 1) % groupCount;
        bound = next ? before : npos - 1;
    } else {
        bound = unitStart(group, position);
    }
    GridRows rows(m_documents, m_index);
    std::string keyBuffer;
    std::optional<ToDoPlace> found;
    const auto visit = [&](const GridRow &at) {
        Row row(at, keyBuffer);
        if (readPlural(row) && !row.firstForm)
            return false;
        row.landing = row.position;
        const std::optional<std::size_t> file = row.form ? checkPlural(row) : checkText(row);
        if (file)
            found = ToDoPlace{row.group, row.landing, *file};
        return file.has_value();
    };
    for (std::size_t step = 0; step <= groupCount; ++step) {
        const std::size_t at = next ? (start + step) % groupCount : (start + groupCount - step % groupCount) % groupCount;
        // The start group's rows beyond the bound, then every group's, then its rows up to the bound.
        std::size_t first = 0;
        std::size_t end = npos;
        if (step == 0) {
            first = next ? bound + 1 : 0;
            end = next ? npos : bound;
        } else if (step == groupCount) {
            first = next ? 0 : bound;
            end = next ? bound + 1 : npos;
        }
        if (rows.visit(at, first, end, !next, visit))
            return found;
    }
    return std::nullopt;
}

std::optional<std::size_t> LeftToDo::firstFileLeft(std::size_t group, const KeyPath &path) const
{
    if (group >= m_index.groupCount() || path.empty() || m_documents.empty())
        return std::nullopt;
    std::string keyBuffer;
    return GridRows(m_documents, m_index).visitPath(group, path, [&](const GridRow &at) {
        Row row(at, keyBuffer);
        return readPlural(row) ? checkPlural(row) : checkText(row);
    });
}

}  // namespace tessaly
