/*
 * Tells which i18next plural a grid row is a form of, and turns one form's key into another's,
 * both by rewriting the last key of a path with readPluralFormKey and pluralFormKey.
 */
#include "PluralRows.h"

#include "check/plural/SuffixPlurals.h"

namespace tessaly {

std::optional<SetString> pluralOfRow(const std::vector<Document> &documents, const Section &section,
    const KeyPath &path)
{
    if (path.empty() || (section.isTopLevel() && section.format() == DocumentFormat::ExtensionMessages))
        return std::nullopt;
    const std::optional<PluralFormKey> form = readPluralFormKey(path.back());
    if (!form)
        return std::nullopt;
    SetString plural;
    // A group's rows sit below its key, so the path from the document's top starts with it.
    if (!section.isTopLevel())
        plural.path.push_back(section.groupKey());
    plural.path.insert(plural.path.end(), path.begin(), path.end());
    plural.path.back() = pluralFormKey(form->name, PluralCategory::Other);
    bool holdsOther = false;
    for (const Document &document : documents) {
        const JsonObject *holder = holderIn(document, plural.path);
        // Any one document holding the "other" form beside the row is enough; a missing holder
        // counts as not holding it.
        if ((holdsOther = holder && holder->contains(plural.path.back())))
            break;
    }
    if (!holdsOther)
        return std::nullopt;
    plural.path.back() = std::string(form->name);
    plural.plural = form->kind;
    return plural;
}

KeyPath formPathInSection(const KeyPath &rowPath, PluralCategory category)
{
    KeyPath path = rowPath;
    if (const std::optional<PluralFormKey> form = readPluralFormKey(rowPath.back()))
        path.back() = pluralFormKey(form->name, category);
    return path;
}

}  // namespace tessaly
