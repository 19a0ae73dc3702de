/*
 * Holds the review mode, cycling Off, Missing and Problems, and builds from it the per-string
 * predicate the group list filters with. The predicate captures the set, the search and a shared
 * pointer to the shown files, so filters already handed out read later changes to the shown
 * languages without being rebuilt; shownFilesChanged tells their users to run them again.
 */
#include "ReviewFilter.h"

#include "check/TextChecks.h"
#include "document/Wtf8.h"
#include "state/list/SearchState.h"
#include "state/set/SetLanguages.h"
#include "state/set/TranslationSet.h"
#include "state/view/ShownLanguages.h"

namespace tessaly {

ReviewFilter::ReviewFilter(const ShownLanguages *languages, QObject *parent)
    : QObject(parent)
{
    connect(languages, &ShownLanguages::shownChanged, this, [this, languages] { setShownFiles(languages->shownFiles()); });
}

void ReviewFilter::cycle() { setMode(m_mode == Off ? Missing : m_mode == Missing ? Problems : Off); }

void ReviewFilter::reset() { setMode(Off); }

void ReviewFilter::setShownFiles(const QList<int> &files)
{
    std::vector<std::size_t> shown(files.begin(), files.end());
    if (shown == *m_shownFiles)
        return;
    *m_shownFiles = std::move(shown);
    emit shownFilesChanged();
}

GroupListModel::StringFilter ReviewFilter::stringFilter(const TranslationSet *set, const SearchState *search) const
{
    // An empty function stands for no filter.
    if (m_mode == Off)
        return {};
    const bool placeholders = m_mode == Problems;
    const bool searching = search->searching();
    // Whether a search is typed is fixed when the filter is made; a search begun later needs a new
    // filter.
    return [set, search, placeholders, searching, files = m_shownFiles](int groupIndex, std::size_t position) {
        const SetIndex &index = set->index();
        const KeyPath path = index.stringPath(std::size_t(groupIndex), position);
        const Section &section = index.section(std::size_t(groupIndex));
        const std::vector<Document> &documents = *set->documents();
        // A string passes only when left to do in the shown files, placeholder and plural problems
        // counting in Problems mode, and, while searching, only if its path or a text matches.
        if (!TextChecks(documents, SetLanguages::of(*set)).isLeft(index, std::size_t(groupIndex), path, *files, placeholders))
            return false;
        if (!searching)
            return true;
        QStringList texts;
        for (const Document &document : documents) {
            if (const JsonValue *value = valueIn(document, section, path); value && value->isText())
                texts.append(qStringFromWtf8(value->scalar()));
        }
        return search->matches(displayPath(path), texts);
    };
}

void ReviewFilter::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

}  // namespace tessaly
