/*
 * Finds the grid rows that still need work in a shown file. A row needs work where its text is
 * missing or empty, where its placeholders differ from those of the source file (file 0), where an
 * ICU plural in it lacks a category, or where a plural lacks forms its language needs. Walk goes
 * through the leaves of one group's lead object, forward or backward, and hands each to a visitor
 * as a Row that points at the walk's own key steps, per-file group objects and key buffer.
 * readPlural decides whether a row is a plural form and whether it is that plural's first form,
 * and then checkText or checkPlural returns the first shown file that fails. find runs this check
 * round every group, starting just past the unit that holds a given row; firstFileLeft checks one
 * path.
 */
#include "LeftToDo.h"

#include "check/Placeholders.h"
#include "check/SetChecks.h"
#include "index/SetIndex.h"
#include "plural/SuffixPlurals.h"

#include <algorithm>
#include <cstring>

namespace tessaly {

namespace {

// Used for a file that has no entry in the language list, so the checks can take a FileLanguage
// reference for every file.
const FileLanguage unknownLanguage;

// True where the byte occurs anywhere in the text; an empty text holds none.
bool holds(std::string_view text, char c) { return std::memchr(text.data(), c, text.size()) != nullptr; }

// Whether a text may hold a placeholder at all: each kind starts with one
// of these. (memchr reads a text many bytes at a time, find_first_of one.)
bool mayHoldPlaceholders(std::string_view text) { return holds(text, '{') || holds(text, '%') || holds(text, '$'); }

// Counts the grid rows a value makes: a scalar or an empty object is one row, and a non-empty
// object is the sum of its members' rows. For {"a": "x", "b": {"c": "y", "d": {}}} that gives 1 +
// (1 + 1) = 3. Walk treats the same values as leaves, so its positions agree with this count.
std::size_t leafCount(const JsonValue &value)
{
    if (!value.isObject() || value.asObject().empty())
        return 1;
    std::size_t count = 0;
    for (const JsonObject::Member &member : value.asObject())
        count += leafCount(member.value);
    return count;
}

// How many rows of the grid the members from `first` up to `end` of an object make.
std::size_t rowsBetween(const JsonObject &object, std::size_t first, std::size_t end)
{
    std::size_t rows = 0;
    for (std::size_t i = first; i < end; ++i)
        rows += leafCount(object.at(i).value);
    return rows;
}

// Returns the lowest category the set holds, or Other when it holds none, as with an empty set of
// needed forms.
PluralCategory firstOf(PluralForms forms)
{
    for (int i = 0; i < pluralCategoryCount; ++i) {
        if (forms.has(PluralCategory(i)))
            return PluralCategory(i);
    }
    return PluralCategory::Other;
}

}  // namespace

// One row of the grid as the walk meets it, with what the check learns of it.
struct LeftToDo::Row {
    std::size_t group = 0;
    const std::string *groupKey = nullptr;
    // The row's index among the group's rows, counted over the lead object's leaves from 0.
    std::size_t position = 0;
    // The keys from the group object down to the row, each with its index in the lead's holder;
    // they belong to the walk and change as it moves, so a Row is only good inside its visit.
    const std::vector<Step> *steps = nullptr;
    const JsonObject *leadHolder = nullptr;        // the lead's object that holds it, where it has one
    const std::vector<const JsonObject *> *groups = nullptr;  // each file's object of the group, or null
    // A shared buffer that formKey writes into; each call overwrites what the last call returned.
    std::string *keyBuffer = nullptr;
    // A plural's form: its name, kind and category, and whether this is the
    // plural's first row (the one it stands at).
    std::optional<PluralFormKey> form;
    // Set false by readPlural where another form of the same plural stands earlier in the lead's
    // holder.
    bool firstForm = true;
    // The position that find reports: the row's own, or, when checkPlural sets it, the row of the
    // form that is lacking.
    std::size_t landing = 0;

    // Builds the key of this plural's form for a category (the name, an underscore, the category's
    // name) in the shared buffer. The reference stays valid only until the next formKey call on
    // any Row sharing that buffer. form must be set.
    const std::string &formKey(PluralCategory category) const
    {
        keyBuffer->assign(form->name);
        *keyBuffer += '_';
        *keyBuffer += nameOf(category);
        return *keyBuffer;
    }
};

namespace {

// Tries the key at the index it had in the lead's object first, so a file that keeps the lead's
// member order is read without a search. It falls back to a search by key where that index is out
// of range or holds another key.
const JsonValue *memberValue(const JsonObject &object, std::string_view key, std::size_t index)
{
    if (index < object.size() && object.at(index).key == key)
        return &object.at(index).value;
    return object.find(key);
}

}  // namespace

// Walks the rows of one group's lead object in the grid's order or against
// it, keeping the keys down to each row; what it allocates serves every row.
class LeftToDo::Walk {
public:
    // m_groups gets one slot per document; rows refills the slots for each group it walks.
    explicit Walk(const LeftToDo &owner)
        : m_owner(owner)
        , m_groups(owner.m_documents.size())
    {
    }

    // Visits the rows of the group whose positions lie in [first, end); stops
    // at the first for which `visit` returns true, and returns whether it did.
    template <typename Visit>
    bool rows(std::size_t group, std::size_t first, std::size_t end, Direction direction, const Visit &visit)
    {
        const SetIndex &index = m_owner.m_index;
        // The lead file's object of the group defines the rows; where it is absent, the group has
        // no rows to visit.
        const JsonObject *lead = groupObject(m_owner.m_documents[index.leadFile(group)], index.groupKey(group));
        const std::size_t count = index.stringCount(group);
        // Clamping end to the row count lets callers pass npos to mean "to the end"; an empty
        // range returns at once.
        end = std::min(end, count);
        if (!lead || first >= end)
            return false;
        // Each file's object of the group, or null where a file lacks it, so the checks can read
        // the same path in every file.
        for (std::size_t file = 0; file < m_groups.size(); ++file)
            m_groups[file] = groupObject(m_owner.m_documents[file], index.groupKey(group));
        m_steps.clear();
        m_group = group;
        m_first = first;
        m_end = end;
        // Positions start at 0 going forward, or at the last row going backward, so the position
        // is always the grid's index whichever way the members are visited.
        m_position = direction == Direction::Next ? 0 : count - 1;
        m_backward = direction == Direction::Previous;
        m_visitStopped = false;
        walk(*lead, visit);
        return m_visitStopped;
    }

private:
    template <typename Visit>
    bool walk(const JsonObject &object, const Visit &visit)
    {
        const std::size_t size = object.size();
        for (std::size_t k = 0; k < size; ++k) {
            // Backward, members are taken from the last, so the rows come out in exactly the
            // reverse of forward order.
            const std::size_t i = m_backward ? size - 1 - k : k;
            const JsonValue &value = object.at(i).value;
            // The key is pushed before recursing and popped after, so m_steps always holds the
            // keys down to the current member.
            m_steps.push_back({object.at(i).key.view(), i});
            bool stop = false;
            // Only a non-empty object has rows inside it; an empty one is a row itself, as in
            // leafCount.
            if (value.isObject() && !value.asObject().empty()) {
                stop = walk(value.asObject(), visit);
            } else {
                // Rows outside [first, end) still advance the position but are not visited.
                if (m_position >= m_first && m_position < m_end) {
                    Row row;
                    row.group = m_group;
                    row.groupKey = &m_owner.m_index.groupKey(m_group);
                    row.position = m_position;
                    row.steps = &m_steps;
                    row.leadHolder = &object;
                    row.groups = &m_groups;
                    row.keyBuffer = &m_keyBuffer;
                    m_visitStopped = visit(row);
                }
                // Past the range in the walk's direction: nothing more to visit.
                const bool past = m_backward ? m_position <= m_first : m_position + 1 >= m_end;
                // Backward from 0 this wraps, but past is already true there, because first cannot
                // be below 0, so the walk stops before using the wrapped value.
                m_position += m_backward ? -1 : 1;
                // A stop unwinds every level of the recursion, popping each key on the way out.
                stop = m_visitStopped || past;
            }
            m_steps.pop_back();
            if (stop)
                return true;
        }
        return false;
    }

    const LeftToDo &m_owner;
    // Each document's object of the current group, indexed by file number.
    std::vector<const JsonObject *> m_groups;
    std::vector<Step> m_steps;
    std::string m_keyBuffer;
    std::size_t m_group = 0;
    std::size_t m_first = 0;
    std::size_t m_end = 0;
    // The grid position of the next leaf the walk meets.
    std::size_t m_position = 0;
    bool m_backward = false;
    // Holds the visitor's last answer; rows returns it so a caller can tell a stop apart from a
    // range that ran out.
    bool m_visitStopped = false;
};

namespace {

// Follows every step except the last through the file's nested objects and returns the object that
// should hold the last key. Returns null where the group is null or any step is missing or is not
// an object. With a single step, the result is the group object itself.
template <typename Step>
const JsonObject *holderOf(const JsonObject *group, const std::vector<Step> &steps)
{
    for (std::size_t i = 0; group && i + 1 < steps.size(); ++i) {
        const JsonValue *value = memberValue(*group, steps[i].key, steps[i].index);
        group = value && value->isObject() ? &value->asObject() : nullptr;
    }
    return group;
}

// Returns the file's value at the full path, or null where any part of the path is missing.
template <typename Step>
const JsonValue *valueOf(const JsonObject *group, const std::vector<Step> &steps)
{
    const JsonObject *holder = holderOf(group, steps);
    return holder ? memberValue(*holder, steps.back().key, steps.back().index) : nullptr;
}

}  // namespace

LeftToDo::LeftToDo(const std::vector<Document> &documents, const SetIndex &index,
    const std::vector<FileLanguage> &languages, std::vector<std::size_t> shownFiles)
    : m_documents(documents)
    , m_index(index)
    , m_languages(languages)
    , m_shown(std::move(shownFiles))
{
    // File 0 is the source that the other files are checked against, so it is always among the
    // shown files when there are documents.
    if (!m_documents.empty())
        m_shown.push_back(0);
    // Once sorted and deduplicated, the files are checked in file order, so a check reports the
    // lowest-numbered file that fails.
    std::sort(m_shown.begin(), m_shown.end());
    m_shown.erase(std::unique(m_shown.begin(), m_shown.end()), m_shown.end());
    std::erase_if(m_shown, [&](std::size_t file) { return file >= m_documents.size(); });
}

bool LeftToDo::readPlural(Row &row) const
{
    // Only the leaf's own key can name a form.
    const Step &last = row.steps->back();
    row.form = readPluralFormKey(last.key);
    if (!row.form)
        return false;
    // A key that reads as a form is one only where a file holds the plural's "other" form beside it.
    const std::string &other = row.formKey(PluralCategory::Other);
    // Any file counts, not only the lead, so a plural whose other form the lead lacks is still
    // read as a plural.
    const bool plural = std::any_of(row.groups->begin(), row.groups->end(), [&](const JsonObject *group) {
        const JsonObject *holder = holderOf(group, *row.steps);
        return holder && holder->contains(other);
    });
    if (!plural) {
        // Resetting form makes the caller check the row as plain text.
        row.form.reset();
        return false;
    }
    // firstForm becomes false where any form of the plural stands before this key in the lead's
    // holder; with the one form at index 0 and the other form at index 1, the row of the other
    // form is not first. Absent forms give npos and are ignored. With no lead holder, firstForm
    // stays true.
    for (int i = 0; row.leadHolder && i < pluralCategoryCount; ++i) {
        const std::size_t at = row.leadHolder->indexOf(row.formKey(PluralCategory(i)));
        if (at != JsonObject::npos && at < last.index)
            row.firstForm = false;
    }
    return true;
}

std::optional<std::size_t> LeftToDo::checkText(const Row &row) const
{
    const std::vector<const JsonObject *> &groups = *row.groups;
    // File 0's value is the source that every other file's placeholders are compared with.
    const JsonValue *source = valueOf(groups[0], *row.steps);
    const bool sourceIsText = source && source->isText();
    // This byte test runs first, so placeholdersOf is called only where some text could hold a
    // placeholder.
    const bool sourceMayHold = sourceIsText && mayHoldPlaceholders(source->scalar());
    // Parsed once per row, at the first file that needs it.
    std::optional<std::vector<std::string>> expected;
    for (const std::size_t file : m_shown) {
        const JsonValue *value = file == 0 ? source : valueOf(groups[file], *row.steps);
        // A missing value or an empty text counts as left to do, and this applies to file 0 too.
        if (!value || (value->isText() && value->scalar().empty()))
            return file;
        // A value that is not text is not checked any further.
        if (!value->isText())
            continue;
        const std::string_view text = value->scalar();
        const bool brace = holds(text, '{');
        // Placeholders are compared only for files other than the source, and only when the source
        // is text and either side may hold one.
        if (file != 0 && sourceIsText && (sourceMayHold || brace || mayHoldPlaceholders(text))) {
            if (!expected)
                expected = placeholdersOf(source->scalar());
            if (!comparePlaceholders(*expected, text).empty())
                return file;
        }
        const FileLanguage &language = file < m_languages.size() ? m_languages[file] : unknownLanguage;
        // A brace together with a known language means the text may be an ICU plural; the row is
        // left to do where that plural lacks any category the language needs.
        if (language.tag && brace
            && !icuPluralDifference(text, language).lacking.empty())
            return file;
    }
    return std::nullopt;
}

std::optional<std::size_t> LeftToDo::checkPlural(Row &row) const
{
    const std::vector<const JsonObject *> &groups = *row.groups;
    // Returns the text of the plural's form for a category in a holder, or an empty view where the
    // holder, the form or its text is missing.
    const auto formText = [&](const JsonObject *holder, PluralCategory category) -> std::string_view {
        const JsonValue *value = holder ? holder->find(row.formKey(category)) : nullptr;
        return value && value->isText() ? value->scalar() : std::string_view();
    };
    // Collects the categories whose forms hold a non-empty text; an empty form counts as absent.
    const auto formsIn = [&](const JsonObject *holder) {
        PluralForms forms;
        for (int i = 0; i < pluralCategoryCount; ++i) {
            if (!formText(holder, PluralCategory(i)).empty())
                forms.add(PluralCategory(i));
        }
        return forms;
    };
    const JsonObject *sourceHolder = holderOf(groups[0], *row.steps);
    const PluralForms sourceForms = formsIn(sourceHolder);
    bool sourceMayHold = false;
    sourceForms.forEach([&](PluralCategory category) {
        sourceMayHold = sourceMayHold || mayHoldPlaceholders(formText(sourceHolder, category));
    });
    // The plural as the check of its forms' placeholders reads it, made at the first text that needs it.
    std::optional<SetString> plural;
    // Tells whether a form's placeholders differ from the source plural's. The comparison is
    // skipped when neither side's bytes may hold any placeholder.
    const auto placeholdersDiffer = [&](std::string_view text) {
        if (!sourceMayHold && !mayHoldPlaceholders(text))
            return false;
        if (!plural) {
            plural.emplace();
            plural->path.push_back(*row.groupKey);
            for (const Step &step : *row.steps)
                plural->path.emplace_back(step.key);
            // The last key is the form's own key; the path is made to name the plural instead.
            plural->path.back() = std::string(row.form->name);
            plural->plural = row.form->kind;
        }
        return !formPlaceholderDifference(m_documents.front(), *plural, text).empty();
    };
    for (const std::size_t file : m_shown) {
        const JsonObject *holder = holderOf(groups[file], *row.steps);
        const PluralForms present = formsIn(holder);
        const FileLanguage &language = file < m_languages.size() ? m_languages[file] : unknownLanguage;
        // A file with a known language needs that language's categories for the plural's kind; any
        // other file needs exactly the forms the source has.
        const PluralForms needed = language.tag ? language.needed(row.form->kind) : sourceForms;
        std::optional<PluralCategory> lacking;
        // With no form present, the first needed category is reported; otherwise the first needed
        // category that is absent. For example, needed {one, other} with only one present gives
        // other. If nothing is needed and nothing is present, firstOf gives Other.
        if (present.empty() || !(needed - present).empty())
            lacking = firstOf(present.empty() ? needed : needed - present);
        // Only when no form is missing, and never for the source, each present form's placeholders
        // are compared; the first form that differs is reported.
        for (int i = 0; !lacking && file != 0 && i < pluralCategoryCount; ++i) {
            if (present.has(PluralCategory(i)) && placeholdersDiffer(formText(holder, PluralCategory(i))))
                lacking = PluralCategory(i);
        }
        if (!lacking)
            continue;
        // The form's own row, where the grid shows it after the plural's first.
        const std::size_t first = row.steps->back().index;
        const std::size_t at = row.leadHolder ? row.leadHolder->indexOf(row.formKey(*lacking)) : JsonObject::npos;
        // The landing moves only to a form that the lead holds after this one and that makes a
        // single row. At position 10, with this form at index 2, the lacking form at index 4 and
        // each member one row, the landing is 10 + 2 = 12.
        if (at != JsonObject::npos && at > first && leafCount(row.leadHolder->at(at).value) == 1)
            row.landing = row.position + rowsBetween(*row.leadHolder, first, at);
        return file;
    }
    return std::nullopt;
}

// Maps a row to the row where its plural unit starts, or returns it unchanged where it is not a
// plural form or is the first form. The earliest form in the lead's holder sets the start: with
// forms at indices 3, 4 and 5, and the row at position 20 being index 5, there are 2 rows between,
// so the start is 18.
std::size_t LeftToDo::unitStart(std::size_t group, std::size_t position) const
{
    std::size_t start = position;
    Walk(*this).rows(group, position, position + 1, Direction::Next, [&](Row &row) {
        if (!readPlural(row) || row.firstForm)
            return true;
        std::size_t first = row.steps->back().index;
        // An absent form's index is npos, so it never becomes the minimum.
        for (int i = 0; i < pluralCategoryCount; ++i)
            first = std::min(first, row.leadHolder->indexOf(row.formKey(PluralCategory(i))));
        start = position - rowsBetween(*row.leadHolder, first, row.steps->back().index);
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
    // A group past the end starts at the first group (forward) or the last group (backward), with
    // all its rows.
    if (group >= groupCount) {
        start = next ? 0 : groupCount - 1;
        bound = next ? before : npos - 1;
    } else if (position == npos) {
        start = next ? group : (group + groupCount - 1) % groupCount;
        bound = next ? before : npos - 1;
    } else {
        // The bound is the start of the row's unit, so a search from any form of a plural moves
        // past that plural as a whole.
        bound = unitStart(group, position);
    }
    Walk walk(*this);
    std::optional<ToDoPlace> found;
    const auto visit = [&](Row &row) {
        // Later forms of a plural are skipped; the plural is checked as a whole at its first form,
        // and the search lands on that row unless checkPlural moves the landing.
        if (readPlural(row) && !row.firstForm)
            return false;
        row.landing = row.position;
        const std::optional<std::size_t> file = row.form ? checkPlural(row) : checkText(row);
        if (file)
            found = ToDoPlace{row.group, row.landing, *file};
        return file.has_value();
    };
    // There are groupCount + 1 steps: the start group is walked twice, once beyond the bound and
    // once more, after every other group, up to the bound. Forward from group 1 of 3, the groups
    // are 1, 2, 0, 1.
    for (std::size_t step = 0; step <= groupCount; ++step) {
        const std::size_t at = next ? (start + step) % groupCount : (start + groupCount - step % groupCount) % groupCount;
        // The start group's rows beyond the bound, then every group's, then its rows up to the bound.
        std::size_t first = 0;
        std::size_t end = npos;
        if (step == 0) {
            // With bound npos, bound + 1 wraps to 0, so step 0 walks the whole group and the last
            // step walks none of it. With bound b going forward, step 0 walks (b, end) and the
            // last step walks [0, b], b included. Going backward, step 0 walks [0, b) and the last
            // step walks [b, end).
            first = next ? bound + 1 : 0;
            end = next ? npos : bound;
        } else if (step == groupCount) {
            first = next ? 0 : bound;
            end = next ? bound + 1 : npos;
        }
        if (walk.rows(at, first, end, direction, visit))
            return found;
    }
    return std::nullopt;
}

std::optional<std::size_t> LeftToDo::firstFileLeft(const std::string &groupKey, const KeyPath &path) const
{
    const std::size_t group = m_index.groupOf(groupKey);
    if (group == SetIndex::npos || path.empty() || m_documents.empty())
        return std::nullopt;
    std::vector<const JsonObject *> groups;
    for (const Document &document : m_documents)
        groups.push_back(groupObject(document, groupKey));
    std::vector<Step> steps;
    // The lead file sets the indexes along the path, and the other files use them as lookup hints.
    const JsonObject *object = groups[m_index.leadFile(group)];
    const JsonObject *leadHolder = nullptr;
    for (const std::string &key : path) {
        leadHolder = object;
        // A key the object lacks gets npos as its index, so memberValue falls back to a search.
        steps.push_back({key, object ? object->indexOf(key) : JsonObject::npos});
        const JsonValue *value = object ? object->find(key) : nullptr;
        object = value && value->isObject() ? &value->asObject() : nullptr;
    }
    std::string keyBuffer;
    Row row;
    row.group = group;
    row.groupKey = &groupKey;
    row.steps = &steps;
    // Where the last key is absent from the lead, no holder is given, so readPlural cannot tell
    // first forms and checkPlural cannot move a landing.
    row.leadHolder = steps.back().index == JsonObject::npos ? nullptr : leadHolder;
    row.groups = &groups;
    row.keyBuffer = &keyBuffer;
    // Only the file is returned; the row's position and landing are not used here.
    return readPlural(row) ? checkPlural(row) : checkText(row);
}

}  // namespace tessaly
