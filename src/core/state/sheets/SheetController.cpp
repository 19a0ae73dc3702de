/*
 * Drives the sheets that change the set: adding a group or string, editing or duplicating a
 * string, renaming a group, and download. It keeps one TextController per file for the value
 * fields, plus the group and string key fields. The per-file controllers are recreated when
 * documents are replaced or reordered, appended to when files join, and fed to ValueRowsModel. The
 * open sheet is m_kind, m_groupIndex, m_groupKey and m_path, all set by request() before it
 * signals the view. Saves go through SetEditor, except a plural's, which pushes an
 * ApplyTextsCommand, and ProjectSuggestions, refreshed on each revision, fills the empty fields of
 * a string being edited.
 */
#include "SheetController.h"

#include "check/Placeholders.h"
#include "document/Metadata.h"
#include "document/Wtf8.h"
#include "state/set/SetLanguages.h"
#include "state/set/DocumentRevision.h"
#include "state/editing/SetEditor.h"
#include "state/set/TranslationSet.h"
#include "state/editing/commands/ApplyTextsCommand.h"
#include "state/sheets/PluralFields.h"
#include "state/text/TextController.h"
#include "state/sheets/ValueRowsModel.h"
#include "state/view/ShownLanguages.h"
#include "translate/ProjectSuggestions.h"


namespace tessaly {

SheetController::SheetController(TranslationSet *set, const ShownLanguages *languages, SetEditor *editor, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_editor(editor)
    , m_groupKeyController(new TextController(this))
    , m_stringKeyController(new TextController(this))
    , m_valueRows(new ValueRowsModel(this))
    , m_suggestions(new ProjectSuggestions([set] { return set->snapshot(); }, this))
    , m_pluralFields(new PluralFields(this))
{
    // The suggestions are made from the project as it stands: the index follows every change.
    connect(m_set->revision(), &DocumentRevision::currentChanged, m_suggestions, &ProjectSuggestions::refresh);
    // A closed set has nothing to index, so its suggestions are cleared instead of refreshed.
    connect(m_set, &TranslationSet::filesChanged, m_suggestions, [this] {
        if (m_set->isOpen())
            m_suggestions->refresh();
        else
            m_suggestions->clear();
    });
    // Only the string edit sheet shows suggestions; a refreshed index replaces the ones on screen.
    connect(m_suggestions, &ProjectSuggestions::indexChanged, this, [this] {
        if (m_kind == EditString)
            offerSuggestions();
    });
    connect(m_set, &TranslationSet::documentsReplaced, this, &SheetController::onDocumentsReplaced);
    connect(m_set, &TranslationSet::filesJoined, this, &SheetController::onFilesJoined);
    // A sheet is never open while the files take another order: the fields start afresh.
    connect(m_set, &TranslationSet::filesReordered, this, &SheetController::onDocumentsReplaced);
    // The shown languages decide which value rows appear and, through m_shownFiles, where the
    // cursor and suggestions go.
    connect(languages, &ShownLanguages::shownChanged, this, [this, languages] { setShownFiles(languages->shownFiles()); });
}

QList<TextController *> SheetController::newControllers(qsizetype count)
{
    QList<TextController *> controllers;
    for (qsizetype i = 0; i < count; ++i)
        controllers.append(new TextController(this));
    return controllers;
}

void SheetController::onDocumentsReplaced()
{
    // Later: a field that still shows one may be going away in the same event.
    for (TextController *controller : valueControllerList())
        controller->deleteLater();
    // With no set open the list stays empty; otherwise it gets one fresh controller per file.
    m_valueControllers.reset();
    m_pluralFields->close();
    if (m_set->isOpen())
        m_valueControllers = newControllers(m_set->fileCount());
    // languageNames(0) gives a name for every file, empty where a file's language is unknown.
    m_valueRows->setFiles(m_set->fileNameList(), languageNames(0), valueControllerList(), m_shownFiles);
    emit valueControllersChanged();
}

QStringList SheetController::languageNames(int first) const
{
    QStringList names;
    // From `first` to the last file: a first of 2 among 5 files gives three names.
    for (std::size_t file = std::size_t(first); file < m_set->languages().size(); ++file) {
        const std::optional<LanguageTag> &tag = m_set->languages()[file];
        names.append(tag ? tag->displayName() : QString());
    }
    return names;
}

void SheetController::setShownFiles(const QList<int> &files)
{
    m_shownFiles = files;
    m_valueRows->setShownFiles(files);
}

void SheetController::setSourceEditable(bool editable)
{
    // An unchanged value emits nothing.
    if (editable == m_sourceEditable)
        return;
    m_sourceEditable = editable;
    m_valueRows->setSourceEditable(editable);
    emit sourceEditableChanged();
}

void SheetController::openAddGroupSheet()
{
    m_groupKeyController->setText(QString());
    rowAddNewGroupOrString(-1);
}

void SheetController::openAddStringSheet(int groupIndex)
{
    m_groupKeyController->setText(m_set->groupKey(groupIndex));
    rowAddNewGroupOrString(groupIndex);
}

void SheetController::rowAddNewGroupOrString(int groupIndex)
{
    clearEditTexts();
    setSourceEditable(false);
    // A string being added has its text typed in the source too.
    m_pluralFields->close();
    m_valueRows->setFields({}, true);
    // A group index of -1 opens the add-group sheet, any other the add-string sheet for that
    // group.
    request(groupIndex >= 0 ? AddString : AddGroup, groupIndex, {});
}

std::vector<EditField> SheetController::editFields(int groupIndex, const KeyPath &path) const
{
    // Callers check the documents and the section first: both are dereferenced here.
    return editFieldsFor(*m_set->documents(), *m_set->sectionAt(groupIndex), path);
}

void SheetController::editItemDialog(int groupIndex, const QStringList &path)
{
    if (!m_set->documents() || path.isEmpty() || !m_set->sectionAt(groupIndex))
        return;
    const KeyPath keys = pathFromStrings(path);
    const std::vector<EditField> fields = editFields(groupIndex, keys);
    // Every file's stored text goes into its field, uneditable values included.
    fillValueTexts(fields, false);
    setSourceEditable(false);
    m_valueRows->setFields(fields, false);
    m_stringKeyController->setText(path.back());
    // Reset before openPluralFields, which sets the cursor row only while it is still -1.
    m_focusRow = -1;
    // A form of a plural opens the plural with its own cursor row, and without suggestions, since
    // offerSuggestions does nothing while plural fields are open.
    if (openPluralFields(groupIndex, keys)) {
        request(EditString, groupIndex, keys);
        return;
    }
    // The cursor starts in the first language shown that lacks the text,
    // else in the first whose placeholders differ from the source's: the
    // strings F8 goes to are either.
    const auto firstShown = [&](const auto &leftToDo) {
        // Goes in shown order, skipping the source file 0 and any file the row lacks or cannot
        // edit, and returns the view row rather than the file index.
        for (const int file : m_shownFiles) {
            if (file > 0 && std::size_t(file) < fields.size() && fields[std::size_t(file)].editable
                && leftToDo(fields[std::size_t(file)]))
                return m_valueRows->rowOfFile(file);
        }
        return -1;
    };
    m_focusRow = firstShown([](const EditField &field) { return field.text.isEmpty(); });
    // Tried only when no shown language lacks the text: with every shown text filled, the first
    // one whose placeholders differ from the source's gets the cursor.
    if (m_focusRow < 0 && !fields.empty()) {
        m_focusRow = firstShown(
            [&](const EditField &field) { return !placeholderNote(fields.front().text, field.text).isEmpty(); });
    }
    request(EditString, groupIndex, keys);
    offerSuggestions();
}

bool SheetController::openPluralFields(int groupIndex, const KeyPath &path)
{
    if (!m_pluralFields->open(*m_set->documents(), SetLanguages::of(*m_set), *m_set->sectionAt(groupIndex), path))
        return false;
    showPluralFields();
    m_stringKeyController->setText(m_pluralFields->name());
    // The first missing form takes the cursor, going by shown file and then by form order, and
    // skipping the source and any file without plural fields.
    for (const int file : m_shownFiles) {
        const auto &fields = m_pluralFields->fields();
        for (std::size_t form = 0; file > 0 && std::size_t(file) < fields.size() && form < fields[std::size_t(file)].size();
             ++form) {
            if (fields[std::size_t(file)][form].missing && m_focusRow < 0)
                m_focusRow = m_valueRows->rowOfForm(file, int(form));
        }
    }
    return true;
}

void SheetController::showPluralFields()
{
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

// The kind is checked too, because the rename and download sheets leave plural fields open.
bool SheetController::pluralMode() const { return m_kind == EditString && m_pluralFields->isOpen(); }

void SheetController::offerSuggestions()
{
    if (m_pluralFields->isOpen())
        return;
    const std::optional<Section> section = m_set->sectionAt(m_groupIndex);
    if (!section || !m_set->documents())
        return;
    const QList<TextController *> controllers = valueControllerList();
    // One list per file, indexed by file; a file offered nothing keeps an empty list.
    std::vector<QVariantList> offered(std::size_t(controllers.size()));
    for (const int file : m_shownFiles) {
        // Only shown, non-source files whose field is still empty are offered anything.
        if (file <= 0 || file >= controllers.size() || !controllers[file]->text().isEmpty())
            continue;
        for (const Suggestion &suggestion :
            m_suggestions->suggestionsFor(*m_set->documents(), *section, m_path, std::size_t(file))) {
            // The origin reads "group › parent › key", without the group part when its key is
            // empty.
            const QString from = (suggestion.groupKey.isEmpty() ? QString() : suggestion.groupKey + QStringLiteral(" \u203a "))
                + suggestion.path.join(QStringLiteral(" \u203a "));
            offered[std::size_t(file)].append(QVariantMap{{QStringLiteral("text"), suggestion.text},
                {QStringLiteral("score"), suggestion.score}, {QStringLiteral("exact"), suggestion.exact},
                {QStringLiteral("from"), from}});
        }
    }
    m_valueRows->setSuggestions(offered);
}

void SheetController::takeSuggestion(int file, int suggestion)
{
    // The suggestion is read from what the model holds for that file's row, so its index refers to
    // the list the view shows.
    const QModelIndex row = m_valueRows->index(m_valueRows->rowOfFile(file));
    const QVariantList offered = m_valueRows->data(row, ValueRowsModel::SuggestionsRole).toList();
    if (suggestion < 0 || suggestion >= offered.size())
        return;
    valueControllerList()[file]->setText(offered[suggestion].toMap().value(QStringLiteral("text")).toString());
}

void SheetController::duplicateString(int groupIndex, const QStringList &path)
{
    if (!m_set->documents() || path.isEmpty() || !m_set->sectionAt(groupIndex))
        return;
    const KeyPath keys = pathFromStrings(path);
    const std::vector<EditField> fields = editFields(groupIndex, keys);
    // request() inside this call resets m_path and m_copiedFrom, so both are set after it.
    openAddStringSheet(groupIndex);
    // The copy goes beside the original: for the path menu › file › open, m_path becomes menu ›
    // file.
    m_path.assign(keys.begin(), keys.end() - 1);
    m_copiedFrom = keys;
    emit sheetChanged();
    // A key "open" is offered as "open copy".
    m_stringKeyController->setText(path.back() + QStringLiteral(" copy"));
    // A value that cannot be edited (a number, say) is not a text to copy.
    fillValueTexts(fields, true);
}

void SheetController::fillValueTexts(const std::vector<EditField> &fields, bool editableOnly)
{
    const QList<TextController *> controllers = valueControllerList();
    // Controllers and fields pair by file index, up to the shorter of the two lists.
    for (qsizetype i = 0; i < controllers.size() && std::size_t(i) < fields.size(); ++i) {
        if (!editableOnly || fields[std::size_t(i)].editable)
            controllers[i]->setText(fields[std::size_t(i)].text);
    }
}

void SheetController::openRenameGroupSheet(int groupIndex)
{
    const QString group = m_set->groupKey(groupIndex);
    if (group.isEmpty())
        return;
    m_groupKeyController->setText(group);
    request(RenameGroup, groupIndex, {});
}

QString SheetController::parentKeys() const
{
    if (m_kind != EditString && m_kind != AddString)
        return {};
    // When editing, m_path ends with the string's own key, which is left out; when adding, m_path
    // already holds only the parents. Editing menu › open and adding under menu both show menu.
    const std::size_t parents = m_kind == EditString && !m_path.empty() ? m_path.size() - 1 : m_path.size();
    return parents == 0 ? QString() : displayPath(KeyPath(m_path.begin(), m_path.begin() + std::ptrdiff_t(parents)));
}

QString SheetController::context() const
{
    const std::optional<Section> section = m_set->sectionAt(m_groupIndex);
    if (m_kind != EditString || !section || !m_set->documents() || m_set->documents()->empty())
        return {};
    // The description is read from the source document, the front one.
    return descriptionOf(m_set->documents()->front(), *section, m_path);
}

void SheetController::downloadDialog() { request(Download, -1, {}); }

void SheetController::request(SheetKind kind, int groupIndex, const KeyPath &path)
{
    m_kind = kind;
    m_groupIndex = groupIndex;
    // The group's key is looked up once here; saveChanges updates it after a rename.
    m_groupKey = m_set->groupKey(groupIndex);
    m_path = path;
    // Every request forgets the origin of a copy; duplicateString sets it again afterwards.
    m_copiedFrom.clear();
    emit sheetChanged();
    emit sheetRequested(kind);
}

void SheetController::clearEditTexts()
{
    m_stringKeyController->setText(QString());
    for (TextController *controller : valueControllerList())
        controller->setText(QString());
}

QStringList SheetController::valueTexts() const
{
    QStringList texts;
    for (const TextController *controller : valueControllerList())
        texts.append(controller->text());
    return texts;
}

bool SheetController::saveChanges()
{
    if (m_kind == RenameGroup) {
        const EditResult result = m_editor->renameGroup(m_groupIndex, m_groupKeyController->text());
        if (!result.message.isEmpty())
            emit messageShown(result.message);
        if (result.done) {
            m_groupKey = m_groupKeyController->text();
            emit sheetChanged();
        }
        return result.done;
    }
    if (m_kind != EditString || !m_set->documents())
        return false;
    // A refused plural save has already shown its reason in savePlural.
    if (pluralMode()) {
        if (!savePlural())
            return false;
    } else if (const EditResult result =
                   m_editor->editString(m_groupIndex, m_path, valueTexts(), m_stringKeyController->text());
               !result.done) {
        if (!result.message.isEmpty())
            emit messageShown(result.message);
        return false;
    } else if (const QString key = m_stringKeyController->text(); !key.isEmpty() && !m_path.empty()) {
        m_path.back() = wtf8FromQString(key);
        emit sheetChanged();
    }
    return true;
}

bool SheetController::savePlural()
{
    const QString name = m_pluralFields->name();
    const Section section = *m_set->sectionAt(m_groupIndex);
    // Plural forms are renamed elsewhere, so the key field must still hold the plural's name.
    if (m_stringKeyController->text() != name) {
        emit messageShown(tr("The forms of the plural \"%1\" keep their keys: rename them in the grid, one by one")
                              .arg(name));
        return false;
    }
    const QString done = tr("edited the plural \"%1\" in %2").arg(name, section.shown());
    m_set->history()->push(
        new ApplyTextsCommand(m_set, m_pluralFields->texts(), section, m_path, done, true));
    return true;
}

bool SheetController::addGroupOrString()
{
    if (!m_set->documents() || (m_kind != AddGroup && m_kind != AddString))
        return false;
    const QString stringKey = m_stringKeyController->text();
    KeyPath path = m_path;
    // The new string's path is its parents followed by the typed key.
    path.push_back(wtf8FromQString(stringKey));
    const EditResult result = m_kind == AddString
        ? m_editor->addString(m_groupIndex, path, valueTexts(), m_copiedFrom)
        : m_editor->addGroup(m_groupKeyController->text(), stringKey, valueTexts());
    // The message is emitted whether or not the add went through.
    emit messageShown(result.message);
    if (result.done) {
        // The next string added is a new one, not another copy.
        m_copiedFrom.clear();
        // After a successful add the fields empty, so the next string can be typed into the same
        // sheet.
        clearEditTexts();
    }
    return result.done;
}

QString SheetController::placeholderNote(const QString &source, const QString &text) const
{
    // No note when either text is empty.
    if (source.isEmpty() || text.isEmpty())
        return {};
    return describe(comparePlaceholders(wtf8FromQString(source), wtf8FromQString(text)));
}

QString SheetController::formPlaceholderNote(const QString &text) const
{
    if (!m_set->documents() || m_set->documents()->empty())
        return {};
    return m_pluralFields->placeholderNote(m_set->documents()->front(), text);
}

void SheetController::onFilesJoined(int count)
{
    // The documents are dereferenced without a check, so the set is taken to be open when files
    // join.
    const std::vector<Document> &documents = *m_set->documents();
    const QList<TextController *> joinedControllers = newControllers(count);
    m_valueControllers->append(joinedControllers);
    const QStringList names = m_set->fileNameList();
    // The joined files are the last `count` documents: after 2 join a set of 3, they start at
    // index 1.
    const std::size_t first = documents.size() - std::size_t(count);
    const std::vector<Document> joined(documents.begin() + std::ptrdiff_t(first), documents.end());
    // On a string edit sheet, the joined files' fields hold their own texts at the edited path; on
    // any other sheet they start empty.
    const std::vector<EditField> fields = m_kind == EditString
        ? editFieldsFor(joined, *m_set->sectionAt(m_groupIndex), m_path)
        : std::vector<EditField>(joined.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        joinedControllers[qsizetype(i)]->setText(fields[i].text);
    m_valueRows->appendFiles(names.mid(qsizetype(first)), languageNames(int(first)), joinedControllers, fields);
    // A joining file named like an open one makes both names longer.
    m_valueRows->setFileNames(names);
    // An open plural's sheet gives the joined languages their forms too.
    if (pluralMode()) {
        m_pluralFields->addFieldsOfLastFiles(documents, SetLanguages::of(*m_set));
        showPluralFields();
    }
    emit valueControllersChanged();
}

}  // namespace tessaly
