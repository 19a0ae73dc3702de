/*
 * Turns a ReturnedFile into an ImportPlan and applies that plan to the set's documents. planImport
 * refuses a file that failed to read, names the wrong languages, matches no single target file or
 * repeats a key; otherwise it looks each returned unit up by key path among the set's exchange
 * units and sorts it into texts to set, notes, or the untranslated and unchanged counts.
 * applyImport writes the plan's texts into the target document, placing new keys by the source's
 * order and new plural forms by category order, and describe turns a note into a message.
 */
#include "ExchangeImport.h"

#include "Logging.h"
#include "check/Placeholders.h"
#include "check/plural/SuffixPlurals.h"
#include "check/SetChecks.h"
#include "document/Wtf8.h"
#include "edit/StringEdits.h"
#include "fileset/DisplayNames.h"

#include <QCoreApplication>
#include <QHash>

#include <unordered_map>
#include <unordered_set>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Exchange)
};

// Each part is followed by a NUL so that paths splitting the same characters differently stay
// distinct: ["ab"] gives "ab\0", while ["a","b"] gives "a\0b\0".
std::string joinedKey(const KeyPath &path)
{
    std::string key;
    for (const std::string &part : path) {
        key += part;
        key += '\0';
    }
    return key;
}

QString languageShown(const LanguageTag &tag)
{
    return QStringLiteral("%1 (%2)").arg(tag.displayName(), tag.bcp47());
}

// Finds the file the returned one is for, or says why there is none.
QString findTarget(const ReturnedFile &file, const QString &fileName, const QStringList &paths,
    std::size_t &targetFile)
{
    const std::optional<LanguageTag> target = parseLanguageTag(file.targetLanguage);
    const std::optional<LanguageTag> source = parseLanguageTag(file.sourceLanguage);
    if (!target)
        return Texts::tr("%1 names no target language it is for").arg(fileName);
    if (!source)
        return Texts::tr("%1 names no source language it was made from").arg(fileName);
    const QStringList names = displayNames(paths);
    // The first path is the set's source; with no paths there is no source language to compare and
    // no candidate target below.
    const std::optional<LanguageTag> setSource = paths.isEmpty() ? std::nullopt : languageOfFile(paths.front());
    if (setSource && !(*setSource == *source))
        return Texts::tr("%1 was made from %2, and the source %3 is %4")
            .arg(fileName, languageShown(*source), names.front(), languageShown(*setSource));
    if (setSource && *setSource == *target)
        return Texts::tr("%1 is for %2, the source's own language").arg(fileName, languageShown(*target));
    QStringList matching;
    // Only later files are candidates; targetFile is written on each match, but it is only used
    // when exactly one file matched, since the refusals below end the plan otherwise.
    for (qsizetype i = 1; i < paths.size(); ++i) {
        const std::optional<LanguageTag> language = languageOfFile(paths[i]);
        if (language && *language == *target) {
            targetFile = std::size_t(i);
            matching.append(names[i]);
        }
    }
    if (matching.isEmpty())
        return Texts::tr("%1 is for %2, and no file of the set is").arg(fileName, languageShown(*target));
    if (matching.size() > 1)
        return Texts::tr("%1 is for %2, and several files of the set are: %3")
            .arg(fileName, languageShown(*target), matching.join(QStringLiteral(", ")));
    return {};
}

QString refusalAt(const QString &fileName, qint64 line, qint64 column, const QString &why)
{
    // Messages read fileName:line:column: why, alike for read errors and repeated keys.
    return QStringLiteral("%1:%2:%3: %4").arg(fileName).arg(line).arg(column).arg(why);
}

QString duplicateKey(const ReturnedFile &file, const QString &fileName)
{
    QHash<QString, qint64> lines;
    for (const ReturnedUnit &unit : file.units) {
        // The key's second occurrence is the one reported, together with the line of its first.
        if (const auto at = lines.constFind(unit.key); at != lines.constEnd())
            return refusalAt(fileName, unit.line, unit.column,
                Texts::tr("the key \"%1\" stands twice, first at line %2").arg(unit.key).arg(*at));
        lines.insert(unit.key, unit.line);
    }
    return {};
}

// Most texts hold none of the characters that start a placeholder.
bool mayHoldPlaceholders(const QString &text)
{
    for (const QChar c : text) {
        if (c == u'{' || c == u'%' || c == u'$')
            return true;
    }
    return false;
}

PlaceholderDifference placeholdersOfUnit(const Document &source, const ExchangeSet &set, const ExchangeUnit &unit,
    const QString &target)
{
    const std::string text = wtf8FromQString(target);
    // A plural form is checked against its whole string in the set through
    // formPlaceholderDifference, while any other unit is checked against its source text; both
    // compare WTF-8 text.
    if (unit.form)
        return formPlaceholderDifference(source, set.strings[unit.string], text);
    return comparePlaceholders(wtf8FromQString(unit.source), text);
}

// Where a new form of a plural goes among those its object holds.
std::size_t formPosition(const JsonObject &holder, std::string_view key)
{
    const std::optional<PluralFormKey> form = readPluralFormKey(key);
    if (!form)
        return JsonObject::npos;
    std::size_t after = JsonObject::npos;
    std::size_t before = JsonObject::npos;
    // Scans the plural's categories in order, so after ends at the position of the highest held
    // category below the new one and before at that of the lowest held category at or above it.
    for (int i = 0; i < pluralCategoryCount; ++i) {
        const std::size_t at = holder.indexOf(pluralFormKey(form->name, PluralCategory(i)));
        if (at == JsonObject::npos)
            continue;
        if (i < int(form->category))
            after = at;
        else if (before == JsonObject::npos)
            before = at;
    }
    // With categories 0 and 2 at positions 5 and 6 and category 1 new, after is 5 and the form
    // goes at 6, between them; npos lets the caller fall back on the source's order.
    return after != JsonObject::npos ? after + 1 : before;
}

// Where a new key goes in its object: a plural's form beside the others,
// any other key after the nearest key before it in the source's object that
// this one holds, else before the nearest after it, else at the end.
std::size_t newKeyPosition(const JsonObject &holder, const JsonObject *sourceHolder, std::string_view key)
{
    if (const std::size_t beside = formPosition(holder, key); beside != JsonObject::npos)
        return beside;
    const std::size_t inSource = sourceHolder ? sourceHolder->indexOf(key) : JsonObject::npos;
    if (inSource == JsonObject::npos)
        return JsonObject::npos;
    // Walks back from the key's place in the source, so the nearest earlier sibling the target
    // holds wins; the decrement in the condition reaches index 0 and stops without wrapping.
    for (std::size_t before = inSource; before-- > 0;) {
        if (const std::size_t at = holder.indexOf(sourceHolder->at(before).key); at != JsonObject::npos)
            return at + 1;
    }
    for (std::size_t after = inSource + 1; after < sourceHolder->size(); ++after) {
        if (const std::size_t at = holder.indexOf(sourceHolder->at(after).key); at != JsonObject::npos)
            return at;
    }
    return JsonObject::npos;
}

GroupOrder groupOrderOf(const std::vector<Document> &documents)
{
    // Top-level keys across all documents in first-seen order, the source's first, handed to
    // storeText.
    GroupOrder order;
    std::unordered_set<std::string> seen;
    for (const Document &document : documents) {
        for (const JsonObject::Member &member : document) {
            if (seen.emplace(member.key).second)
                order.emplace_back(member.key);
        }
    }
    return order;
}

}  // namespace

std::size_t ImportPlan::leftOut() const
{
    std::size_t count = 0;
    for (const ImportNote &note : notes)
        count += !note.merged;
    return count;
}

ImportPlan planImport(const ReturnedFile &file, const QString &fileName, const std::vector<Document> &documents,
    const QStringList &paths, const ImportOptions &options)
{
    ImportPlan plan;
    if (!file.error.isEmpty()) {
        plan.refusal = refusalAt(fileName, file.errorLine, file.errorColumn, file.error);
        return plan;
    }
    plan.refusal = findTarget(file, fileName, paths, plan.targetFile);
    if (plan.refusal.isEmpty())
        plan.refusal = duplicateKey(file, fileName);
    // The size check also covers a paths list longer than the documents, so targetFile never
    // indexes past them.
    if (!plan.refusal.isEmpty() || plan.targetFile >= documents.size())
        return plan;
    const FileLanguage language = fileLanguageOf(parseLanguageTag(file.targetLanguage));
    const ExchangeSet set = exchangeUnitsOf(documents, plan.targetFile, language);
    std::unordered_map<std::string, const ExchangeUnit *> unitsByPath;
    // Holds pointers into set.units, valid while set lives; emplace keeps the first unit when two
    // share a path.
    for (const ExchangeUnit &unit : set.units)
        unitsByPath.emplace(joinedKey(unit.path), &unit);
    const Document &source = documents.front();
    const QString languageName = language.tag->displayName();
    const auto noteOf = [&](ImportNote::Kind kind, const ReturnedUnit &returned, QString detail, bool merged) {
        return ImportNote{kind, returned.key, returned.path.value_or(KeyPath()), returned.line, returned.column,
            std::move(detail), merged};
    };
    for (const ReturnedUnit &returned : file.units) {
        // A key that spells no key path is treated like one the set lacks.
        const auto found = returned.path ? unitsByPath.find(joinedKey(*returned.path)) : unitsByPath.end();
        if (found == unitsByPath.end()) {
            plan.notes.push_back(noteOf(ImportNote::Kind::UnknownKey, returned, languageName, false));
            continue;
        }
        const ExchangeUnit &unit = *found->second;
        // A missing or empty translation only adds to the untranslated count; it is checked before
        // the source, so such a unit raises no note.
        if (!returned.target || returned.target->isEmpty()) {
            ++plan.untranslated;
            continue;
        }
        if (returned.source != unit.source) {
            plan.notes.push_back(noteOf(ImportNote::Kind::SourceChanged, returned,
                Texts::tr("its source text was \"%1\" and is now \"%2\"").arg(returned.source, unit.source),
                options.acceptChangedSources));
            // A changed source is always noted; merged records whether its text goes on to be set.
            if (!options.acceptChangedSources)
                continue;
        }
        // The placeholder check runs only when either text holds {, % or $; a difference is noted
        // as merged, and the text is still set.
        if (mayHoldPlaceholders(unit.source) || mayHoldPlaceholders(*returned.target)) {
            if (const PlaceholderDifference difference = placeholdersOfUnit(source, set, unit, *returned.target);
                !difference.empty())
                plan.notes.push_back(noteOf(ImportNote::Kind::PlaceholdersDiffer, returned, describe(difference), true));
        }
        // Compares optionals: a translation the file already holds counts as unchanged and adds no
        // text, so plan.texts holds only real changes.
        if (unit.target == returned.target)
            ++plan.unchanged;
        else
            plan.texts.push_back({unit.path, *returned.target});
    }
    qCDebug(lcExchange) << fileName << "sets" << plan.texts.size() << "texts, leaves out" << plan.leftOut()
                        << "units," << plan.untranslated << "untranslated," << plan.unchanged << "unchanged";
    return plan;
}

bool applyImport(std::vector<Document> &documents, const ImportPlan &plan)
{
    if (!plan.refusal.isEmpty() || plan.targetFile >= documents.size())
        return false;
    const GroupOrder order = groupOrderOf(documents);
    const DocumentFormat format = formatOf(documents);
    Document &document = documents[plan.targetFile];
    bool changed = false;
    for (const TextToSet &text : plan.texts) {
        const JsonObject *holder = holderIn(document, text.path);
        // The position is measured against the source document's object at the same path; when the
        // target has no object there yet, npos is passed.
        const std::size_t position = holder
            ? newKeyPosition(*holder, holderIn(documents.front(), text.path), text.path.back())
            : JsonObject::npos;
        const StringAddress address = addressOf(text.path, format);
        // storeText stands before the || so that it runs for every text, even after an earlier one
        // has changed the document.
        changed = storeText(document, order, address.section, address.path, text.text, position) || changed;
    }
    return changed;
}

QString describe(const ImportNote &note)
{
    QString what;
    switch (note.kind) {
    case ImportNote::Kind::UnknownKey:
        what = Texts::tr("the set has no such string for %1").arg(note.detail);
        break;
    case ImportNote::Kind::SourceChanged:
    case ImportNote::Kind::PlaceholdersDiffer:
        what = note.detail;
        break;
    }
    return what + (note.merged ? Texts::tr("; merged") : Texts::tr("; left out"));
}

}  // namespace tessaly
