#include "SetLanguages.h"

namespace tessaly {

SetLanguages::SetLanguages(TranslationSet *set)
    : QObject(set)
{
}

const std::vector<FileLanguage> &SetLanguages::of(const TranslationSet &set)
{
    auto *attached = set.findChild<SetLanguages *>(QString(), Qt::FindDirectChildrenOnly);
    // The set is the languages' owner in all but name: they go with it.
    if (!attached)
        attached = new SetLanguages(const_cast<TranslationSet *>(&set));
    return attached->current(set);
}

const std::vector<FileLanguage> &SetLanguages::current(const TranslationSet &set)
{
    // Comparing the tags costs a few short strings; reading the rules, a locale's lookup each.
    if (m_tags == set.languages() && m_languages.size() == m_tags.size())
        return m_languages;
    m_tags = set.languages();
    m_languages.clear();
    m_languages.reserve(m_tags.size());
    for (const std::optional<LanguageTag> &tag : m_tags)
        m_languages.push_back(fileLanguageOf(tag));
    return m_languages;
}

}  // namespace tessaly
