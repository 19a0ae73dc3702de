#include "ReviewFilter.h"

#include "check/Translations.h"
#include "document/Wtf8.h"
#include "state/session/TranslationSet.h"
#include "state/list/SearchState.h"
#include "state/plural/PluralRows.h"
#include "state/plural/SetLanguages.h"
#include "state/view/ShownLanguages.h"
#include "translate/LeftToDo.h"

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
    if (m_mode == Off)
        return {};
    const bool placeholders = m_mode == Problems;
    const bool searching = search->searching();
    return [set, search, placeholders, searching, files = m_shownFiles](int groupIndex, std::size_t position) {
        const SetIndex &index = set->index();
        const KeyPath path = index.stringPath(std::size_t(groupIndex), position);
        const Section &section = index.section(std::size_t(groupIndex));
        const std::vector<Document> &documents = *set->documents();
        // A plural is left to do as F8 finds it: where a shown file lacks a form its language
        // needs. The problems are F8's too: placeholders, and an ICU message's lacking forms.
        const bool left = placeholders || pluralOfRow(documents, section, path)
            ? LeftToDo(documents, index, SetLanguages::of(*set), *files)
                  .firstFileLeft(std::size_t(groupIndex), path)
                  .has_value()
            : leftToTranslate(documents, section, path, false, *files);
        if (!left)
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
