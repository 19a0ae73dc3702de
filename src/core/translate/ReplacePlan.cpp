/*
 * Plans a replace by walking every row of every group in the grid's order: for texts, each chosen
 * file's text at the row; for keys, the row's last key. Each candidate is screened on its bytes by
 * NeedleFilter and decoded only where it may hold the needle. planReplace then totals occurrences,
 * files and strings. whyNotReplace checks a plan against the documents as they are before it is
 * carried out.
 */
#include "ReplacePlan.h"

#include "document/Wtf8.h"
#include "edit/StringEdits.h"
#include "index/GridRows.h"
#include "index/SetIndex.h"
#include "translate/NeedleFilter.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Replace)
};

// Sorted, deduplicated and cut to existing documents; e.g. {3, 1, 3, 7} with four documents gives
// {1, 3}, so a row's changes come in file order.
std::vector<std::size_t> chosenFiles(std::vector<std::size_t> files, std::size_t documentCount)
{
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    std::erase_if(files, [&](std::size_t file) { return file >= documentCount; });
    return files;
}

// The change to one text or key, or none where the needle is not there or
// replacing it gives the same.
std::optional<ReplaceChange> changeOf(std::string_view bytes, const NeedleFilter &filter, const ReplaceQuery &query)
{
    // A no from the filter is certain, so only texts that may hold the needle are decoded and
    // searched.
    if (!filter.mayHold(bytes))
        return std::nullopt;
    QString before = qStringFromWtf8(bytes);
    const std::vector<TextRange> found = occurrencesIn(before, query.needle, query.match);
    if (found.empty())
        return std::nullopt;
    QString after = replacedIn(before, found, query.replacement);
    // A replacement that reproduces the text is no change.
    if (after == before)
        return std::nullopt;
    ReplaceChange change;
    change.before = std::move(before);
    change.after = std::move(after);
    change.occurrences = int(found.size());
    return change;
}

// The change found at a row, placed there.
void add(ReplacePlan &plan, ReplaceChange change, const GridRow &row, KeyPath &path, std::size_t file)
{
    // The row's path is built once, at its first change, and kept in the caller's path for the
    // row's later changes.
    if (path.empty())
        path = row.path();
    change.group = row.group;
    change.position = row.position;
    change.section = *row.section;
    change.path = path;
    change.file = file;
    plan.changes.push_back(std::move(change));
}

void planTexts(const std::vector<Document> &documents, const SetIndex &index, ReplacePlan &plan)
{
    const std::vector<std::size_t> files = chosenFiles(plan.query.files, documents.size());
    const NeedleFilter filter(plan.query.needle, plan.query.match.caseSensitive);
    GridRows rows(documents, index);
    for (std::size_t group = 0; group < index.groupCount(); ++group) {
        rows.visit(group, 0, GridRows::npos, false, [&](const GridRow &row) {
            KeyPath path;
            for (const std::size_t file : files) {
                const JsonValue *value = row.textIn(file);
                if (!value || !value->isText())
                    continue;
                if (std::optional<ReplaceChange> change = changeOf(value->scalar(), filter, plan.query))
                    add(plan, std::move(*change), row, path, file);
            }
            return false;
        });
    }
}

void planKeys(const std::vector<Document> &documents, const SetIndex &index, ReplacePlan &plan)
{
    const NeedleFilter filter(plan.query.needle, plan.query.match.caseSensitive);
    GridRows rows(documents, index);
    for (std::size_t group = 0; group < index.groupCount(); ++group) {
        rows.visit(group, 0, GridRows::npos, false, [&](const GridRow &row) {
            KeyPath path;
            // The key is the last step of the row's path; a key change carries npos as its file.
            if (std::optional<ReplaceChange> change = changeOf(row.steps->back().key, filter, plan.query))
                add(plan, std::move(*change), row, path, ReplaceChange::npos);
            return false;
        });
    }
    // Where each new key would stand: its group, the objects above it, the key.
    std::map<std::tuple<bool, std::string, KeyPath, QString>, const ReplaceChange *> newKeys;
    for (const ReplaceChange &change : plan.changes) {
        const QString name = Texts::tr("\"%1\" in %2").arg(displayPath(change.path), change.section.shown());
        // A rename that whyNotRenameString rejects becomes a refusal and takes no place in
        // newKeys.
        if (const QString why = whyNotRenameString(documents, change.section, change.path, change.after); !why.isEmpty()) {
            plan.refusals.append(Texts::tr("%1 cannot become \"%2\". %3").arg(name, change.after, why));
            continue;
        }
        const KeyPath above(change.path.begin(), change.path.end() - 1);
        // The first change for a place is kept; a second with the same new name finds it, and both
        // paths go into the refusal. The pointers stay valid because plan.changes does not grow in
        // this loop.
        const auto [place, added] = newKeys.emplace(
            std::tuple(change.section.isTopLevel(), change.section.groupKey(), above, change.after), &change);
        if (!added) {
            plan.refusals.append(Texts::tr("\"%1\" and \"%2\" in %3 would both become \"%4\"")
                    .arg(displayPath(place->second->path), displayPath(change.path), change.section.shown(), change.after));
        }
    }
}

// The count in words; "many" holds the count as %1.
QString countOf(int count, const QString &one, const QString &many) { return count == 1 ? one : many.arg(count); }

}  // namespace

// Keys are counted without files, as a key is every file's; e.g. 12 text changes over 3 files read
// "12 texts in 3 files", while exactly one change reads "1 text".
QString ReplacePlan::summary() const
{
    if (query.target == ReplaceIn::Keys)
        return countOf(int(changes.size()), Texts::tr("1 string key"), Texts::tr("%1 string keys"));
    return Texts::tr("%1 in %2")
        .arg(countOf(int(changes.size()), Texts::tr("1 text"), Texts::tr("%1 texts")),
            countOf(fileCount, Texts::tr("1 file"), Texts::tr("%1 files")));
}

ReplacePlan planReplace(const std::vector<Document> &documents, const SetIndex &index, const ReplaceQuery &query)
{
    ReplacePlan plan;
    plan.query = query;
    // An empty needle plans nothing: no changes, zero counts, no refusals.
    if (query.needle.isEmpty())
        return plan;
    if (query.target == ReplaceIn::Keys)
        planKeys(documents, index, plan);
    else
        planTexts(documents, index, plan);
    // The set counts each file once; key changes, with npos, add none.
    std::set<std::size_t> files;
    const ReplaceChange *last = nullptr;
    for (const ReplaceChange &change : plan.changes) {
        plan.occurrences += change.occurrences;
        if (change.file != ReplaceChange::npos)
            files.insert(change.file);
        // Changes of one string stand together, so a (group, position) unlike the one before
        // starts another string; e.g. texts in files 1 and 2 of one row count as one string.
        if (!last || last->group != change.group || last->position != change.position)
            ++plan.stringCount;
        last = &change;
    }
    plan.fileCount = int(files.size());
    return plan;
}

QString whyNotReplace(const std::vector<Document> &documents, const SetIndex &index, const ReplacePlan &plan)
{
    if (!plan.refusals.isEmpty())
        return plan.refusals.join(QLatin1Char('\n'));
    for (const ReplaceChange &change : plan.changes) {
        const QString name = Texts::tr("\"%1\" in %2").arg(displayPath(change.path), change.section.shown());
        if (index.sectionOf(change.section) == SetIndex::npos)
            return Texts::tr("The strings of %1 are gone since the preview: search again").arg(change.section.shown());
        if (change.file == ReplaceChange::npos) {
            // A key change needs the string in at least one document still, and its rename still
            // allowed there.
            const bool held = std::any_of(documents.begin(), documents.end(),
                [&](const Document &document) { return stringIn(document, change.section, change.path); });
            if (!held || !whyNotRenameString(documents, change.section, change.path, change.after).isEmpty())
                return Texts::tr("The keys beside %1 changed since the preview: search again").arg(name);
            continue;
        }
        // A file past the current documents counts as a changed text.
        const JsonValue *value =
            change.file < documents.size() ? textIn(documents[change.file], change.section, change.path) : nullptr;
        // The text must be the same bytes as the one the change was planned from.
        if (!value || !value->isText() || value->scalar() != wtf8FromQString(change.before))
            return Texts::tr("The text of %1 changed since the preview: search again").arg(name);
    }
    return {};
}

}  // namespace tessaly
