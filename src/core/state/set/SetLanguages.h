#pragma once

#include "check/plural/PluralChecks.h"
#include "state/set/TranslationSet.h"

#include <QObject>

#include <vector>

namespace tessaly {

// Each file's language of the open set with the plural forms it needs, read
// from CLDR's rules once for the set's files rather than for each row drawn
// or counted: kept beside the set (as its child, made at the first ask) and
// read again only when the files' languages change, as when files open,
// join or take another order. For the window's thread.
class SetLanguages : public QObject {
    Q_OBJECT

public:
    // In file order, one per file of the set; empty while nothing is open.
    static const std::vector<FileLanguage> &of(const TranslationSet &set);

private:
    explicit SetLanguages(TranslationSet *set);
    const std::vector<FileLanguage> &current(const TranslationSet &set);

    TranslationSet::Languages m_tags;
    std::vector<FileLanguage> m_languages;
};

}  // namespace tessaly
