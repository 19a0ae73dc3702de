/*
 * Keeps the key fields, one value field per file of the set and the value rows in step with the
 * translation set and the languages shown. Replacing or reordering the files throws every value
 * field away and builds fresh ones, while files that join get new fields appended, filled with the
 * shown string's texts when one is shown. The shown string, a group index and key path, is the
 * state the methods share: suggestions are offered only while one is shown and no plural is open,
 * and forgetString drops it whenever the fields stop holding a stored string. The suggestion index
 * is rebuilt from the set's snapshot at each revision and each change of files.
 */
#include "state/sheets/SheetFields.h"

#include "check/Placeholders.h"
#include "document/Wtf8.h"
#include "state/set/DocumentRevision.h"
#include "state/set/SetLanguages.h"
#include "state/set/TranslationSet.h"
#include "state/sheets/PluralFields.h"
#include "state/sheets/ValueRowsModel.h"
#include "state/text/TextController.h"
#include "state/view/ShownLanguages.h"
#include "translate/ProjectSuggestions.h"

namespace tessaly {

SheetFields::SheetFields(TranslationSet *set, const ShownLanguages *languages, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_groupKeyController(new TextController(this))
    , m_stringKeyController(new TextController(this))
    , m_valueRows(new ValueRowsModel(this))
    , m_suggestions(new ProjectSuggestions([set] { return set->snapshot(); }, this))
    , m_pluralFields(new PluralFields(this))
{
    // The suggestions are made from the project as it stands: the index follows every change.
    connect(m_set->revision(), &DocumentRevision::currentChanged, m_suggestions, &ProjectSuggestions::refresh);
    // A set that closed clears the suggestions instead of rebuilding them from a set that no
    // longer holds files.
    connect(m_set, &TranslationSet::filesChanged, m_suggestions, [this] {
        if (m_set->isOpen())
            m_suggestions->refresh();
        else
            m_suggestions->clear();
    });
    // Fresh suggestions are offered only while a string is shown, since offerSuggestions needs its
    // group and path.
    connect(m_suggestions, &ProjectSuggestions::indexChanged, this, [this] {
        if (m_shownString)
            offerSuggestions();
    });
    connect(m_set, &TranslationSet::documentsReplaced, this, &SheetFields::onDocumentsReplaced);
    connect(m_set, &TranslationSet::filesJoined, this, &SheetFields::onFilesJoined);
    // A sheet is never open while the files take another order: the fields start afresh.
    connect(m_set, &TranslationSet::filesReordered, this, &SheetFields::onDocumentsReplaced);
    // Suggestions are offered only to the files in this list, and the rows show only these.
    connect(languages, &ShownLanguages::shownChanged, this, [this, languages] { setShownFiles(languages->shownFiles()); });
}

// Each field is a child of this object, so it goes at the latest with it; onDocumentsReplaced
// deletes them sooner.
QList<TextController *> SheetFields::newControllers(qsizetype count)
{
    QList<TextController *> controllers;
    for (qsizetype i = 0; i < count; ++i)
        controllers.append(new TextController(this));
    return controllers;
}

void SheetFields::onDocumentsReplaced()
{
    // Later: a field that still shows one may be going away in the same event.
    for (TextController *controller : valueControllerList())
        controller->deleteLater();
    // Cleared before rebuilding, so a set that closed leaves no list at all rather than fields of
    // files gone.
    m_valueControllers.reset();
    m_pluralFields->close();
    // The string shown was one of the files gone: its group's index means nothing now.
    forgetString();
    // A set of three files gets three new fields; a closed set gets none and the rows receive an
    // empty field list.
    if (m_set->isOpen())
        m_valueControllers = newControllers(m_set->fileCount());
    // One language name per file, empty for a file without a language tag.
    m_valueRows->setFiles(m_set->fileNameList(), languageNames(0), valueControllerList(), m_shownFiles);
    emit valueControllersChanged();
}

// With five files of which the last two joined, onFilesJoined passes 3 and gets the names of files
// 3 and 4.
QStringList SheetFields::languageNames(int first) const
{
    QStringList names;
    for (std::size_t file = std::size_t(first); file < m_set->languages().size(); ++file) {
        const std::optional<LanguageTag> &tag = m_set->languages()[file];
        names.append(tag ? tag->displayName() : QString());
    }
    return names;
}

void SheetFields::setShownFiles(const QList<int> &files)
{
    m_shownFiles = files;
    m_valueRows->setShownFiles(files);
}

void SheetFields::setSourceEditable(bool editable)
{
    // Returning early keeps the signal from firing when the value stays the same.
    if (editable == m_sourceEditable)
        return;
    m_sourceEditable = editable;
    m_valueRows->setSourceEditable(editable);
    emit sourceEditableChanged();
}

void SheetFields::showString(int groupIndex, const KeyPath &path)
{
    m_shownString = ShownString{groupIndex, path};
    emit shownStringChanged();
}

void SheetFields::renameShownString(const QString &key)
{
    // Only the last key of the path takes the new one: ["menu", "title"] renamed to "heading"
    // becomes ["menu", "heading"].
    if (!m_shownString || m_shownString->path.empty())
        return;
    m_shownString->path.back() = wtf8FromQString(key);
    emit shownStringChanged();
}

void SheetFields::forgetString()
{
    if (!m_shownString)
        return;
    m_shownString.reset();
    emit shownStringChanged();
}

// Forgetting the string last leaves no stored texts behind, so files joining during the add sheet
// start empty.
void SheetFields::startBlank()
{
    clearTexts();
    setSourceEditable(false);
    m_pluralFields->close();
    m_valueRows->setFields({}, true);
    forgetString();
}

void SheetFields::clearTexts()
{
    m_stringKeyController->setText(QString());
    for (TextController *controller : valueControllerList())
        controller->setText(QString());
}

std::vector<EditField> SheetFields::editFields(int groupIndex, const KeyPath &path) const
{
    // Both the group and the documents are dereferenced: the caller passes the index of an
    // existing group of an open set.
    return editFieldsFor(*m_set->documents(), *m_set->sectionAt(groupIndex), path);
}

void SheetFields::fillValueTexts(const std::vector<EditField> &fields, bool editableOnly)
{
    const QList<TextController *> controllers = valueControllerList();
    // Stops at the shorter list: with four fields and three texts, the fourth field keeps what it
    // held; with editableOnly, a value that cannot be edited keeps its field's text too.
    for (qsizetype i = 0; i < controllers.size() && std::size_t(i) < fields.size(); ++i) {
        if (!editableOnly || fields[std::size_t(i)].editable)
            controllers[i]->setText(fields[std::size_t(i)].text);
    }
}

QStringList SheetFields::valueTexts() const
{
    QStringList texts;
    for (const TextController *controller : valueControllerList())
        texts.append(controller->text());
    return texts;
}

void SheetFields::showPluralFields()
{
    // Each file's forms become rows of category name, field and missing mark, in the order
    // PluralFields gives them.
    std::vector<std::vector<ValueRowsModel::FormField>> forms;
    for (const std::vector<PluralFields::Field> &fields : m_pluralFields->fields()) {
        std::vector<ValueRowsModel::FormField> shown;
        for (const PluralFields::Field &field : fields) {
            const std::string_view category = nameOf(field.category);
            shown.push_back({QString::fromLatin1(category.data(), qsizetype(category.size())), field.controller,
                field.missing});
        }
        forms.push_back(std::move(shown));
    }
    m_valueRows->setFormFields(forms);
}

void SheetFields::offerSuggestions()
{
    // A plural's rows hold one field per form rather than one per file, so they get no
    // suggestions, nor does a new string.
    if (m_pluralFields->isOpen() || !m_shownString)
        return;
    const std::optional<Section> section = m_set->sectionAt(m_shownString->groupIndex);
    if (!section || !m_set->documents())
        return;
    const QList<TextController *> controllers = valueControllerList();
    // One list per value field, indexed by file, so files that are not offered anything keep an
    // empty list.
    std::vector<QVariantList> offered(std::size_t(controllers.size()));
    for (const int file : m_shownFiles) {
        // File 0 is the source and is never offered anything; a field already holding text is
        // skipped too. With shown files [0, 2, 3] and text in file 2, only file 3 gets
        // suggestions.
        if (file <= 0 || file >= controllers.size() || !controllers[file]->text().isEmpty())
            continue;
        for (const Suggestion &suggestion :
            m_suggestions->suggestionsFor(*m_set->documents(), *section, m_shownString->path, std::size_t(file))) {
            // The place a suggestion comes from: group "app" and path ["menu", "title"] give "app
            // › menu › title"; an empty group key is left out.
            const QString from = (suggestion.groupKey.isEmpty() ? QString() : suggestion.groupKey + QStringLiteral(" \u203a "))
                + suggestion.path.join(QStringLiteral(" \u203a "));
            offered[std::size_t(file)].append(QVariantMap{{QStringLiteral("text"), suggestion.text},
                {QStringLiteral("score"), suggestion.score}, {QStringLiteral("exact"), suggestion.exact},
                {QStringLiteral("from"), from}});
        }
    }
    m_valueRows->setSuggestions(offered);
}

void SheetFields::takeSuggestion(int file, int suggestion)
{
    const QModelIndex row = m_valueRows->index(m_valueRows->rowOfFile(file));
    // The list is read back from the rows, so the index picks the suggestion the screen showed; an
    // index outside it does nothing.
    const QVariantList offered = m_valueRows->data(row, ValueRowsModel::SuggestionsRole).toList();
    if (suggestion < 0 || suggestion >= offered.size())
        return;
    valueControllerList()[file]->setText(offered[suggestion].toMap().value(QStringLiteral("text")).toString());
}

QString SheetFields::placeholderNote(const QString &source, const QString &text) const
{
    // A missing text is not a placeholder difference, so either side empty gives no note.
    if (source.isEmpty() || text.isEmpty())
        return {};
    return describe(comparePlaceholders(wtf8FromQString(source), wtf8FromQString(text)));
}

QString SheetFields::formPlaceholderNote(const QString &text) const
{
    // Compared against the first document, the source; with no documents open there is no note.
    if (!m_set->documents() || m_set->documents()->empty())
        return {};
    return m_pluralFields->placeholderNote(m_set->documents()->front(), text);
}

void SheetFields::onFilesJoined(int count)
{
    const std::vector<Document> &documents = *m_set->documents();
    const QList<TextController *> joinedControllers = newControllers(count);
    m_valueControllers->append(joinedControllers);
    const QStringList names = m_set->fileNameList();
    // Joined files come last: with five documents and two joined, first is 3 and the joined
    // documents are 3 and 4.
    const std::size_t first = documents.size() - std::size_t(count);
    const std::vector<Document> joined(documents.begin() + std::ptrdiff_t(first), documents.end());
    // Only the joined documents are read, so the fields already open keep what was typed into
    // them; with no string shown, the joined fields start empty.
    const std::vector<EditField> fields = m_shownString
        ? editFieldsFor(joined, *m_set->sectionAt(m_shownString->groupIndex), m_shownString->path)
        : std::vector<EditField>(joined.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        joinedControllers[qsizetype(i)]->setText(fields[i].text);
    m_valueRows->appendFiles(names.mid(qsizetype(first)), languageNames(int(first)), joinedControllers, fields);
    // A joining file named like an open one makes both names longer.
    m_valueRows->setFileNames(names);
    // An open plural's sheet gives the joined languages their forms too.
    if (m_shownString && m_pluralFields->isOpen()) {
        // The forms are added for the last files of the documents only, then the rows are rebuilt
        // from them.
        m_pluralFields->addFieldsOfLastFiles(documents, SetLanguages::of(*m_set));
        showPluralFields();
    }
    emit valueControllersChanged();
}

}  // namespace tessaly
