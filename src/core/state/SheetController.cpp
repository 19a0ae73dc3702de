/*
 * Holds which sheet is open and for which group and string path, and fills its key fields and
 * value rows from the open documents. Each open* method and request() set the kind, group and path
 * together and then emit, so the screen reads the new state. saveChanges() and addGroupOrString()
 * pass the fields' texts to the DocumentEditor and report its messages. Signals from the
 * OpenFileSet keep the value rows in step when documents are replaced or files join.
 */
#include "SheetController.h"

#include "document/Wtf8.h"
#include "edit/StringEdits.h"
#include "state/DocumentEditor.h"
#include "state/DocumentRevision.h"
#include "state/OpenFileSet.h"
#include "state/TextController.h"
#include "state/ValueRowsModel.h"

#include <QTimer>

namespace tessaly {

SheetController::SheetController(OpenFileSet *set, DocumentEditor *editor, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_editor(editor)
    , m_groupKeyController(new TextController(this))
    , m_stringKeyController(new TextController(this))
    , m_valueRows(new ValueRowsModel(this))
{
    // With no set open, both lists are empty, so the value rows are emptied too.
    connect(m_set, &OpenFileSet::documentsReplaced, this, [this] {
        m_valueRows->setFiles(m_set->fileNames().value_or(QStringList{}), valueControllers());
    });
    connect(m_set, &OpenFileSet::filesJoined, this, &SheetController::onFilesJoined);
}

void SheetController::openAddGroupSheet()
{
    // An empty group key field starts a new group rather than naming an existing one.
    m_groupKeyController->setText(QString());
    rowAddNewGroupOrString(-1);
}

void SheetController::openAddStringSheet(int groupIndex)
{
    m_groupKeyController->setText(m_editor->groupKey(groupIndex));
    rowAddNewGroupOrString(groupIndex);
}

void SheetController::rowAddNewGroupOrString(int groupIndex)
{
    // The value rows get no stored fields, so the add sheet shows only the empty value fields.
    clearEditTexts();
    m_valueRows->setFields({});
    // Any index of 0 or more means a string in that group. -1 means a new group with an empty
    // group key. The path starts empty either way.
    const bool forString = groupIndex >= 0;
    request(forString ? AddString : AddGroup, groupIndex, forString ? m_editor->groupKey(groupIndex) : QString(), {});
}

void SheetController::editItemDialog(int groupIndex, const KeyPath &path)
{
    const std::vector<Document> *documents = m_set->documents();
    if (!documents)
        return;
    const QString group = m_editor->groupKey(groupIndex);
    // One field for each open document, in file order, read at the group and path being edited.
    const std::vector<EditField> fields = editFieldsFor(*documents, wtf8FromQString(group), path);
    fillValueTexts(fields, false);
    m_valueRows->setFields(fields);
    // The key field holds only the string's own key, the last in the path. An empty path leaves it
    // empty.
    m_stringKeyController->setText(path.empty() ? QString() : qStringFromWtf8(path.back()));
    request(EditString, groupIndex, group, path);
}

void SheetController::duplicateString(int groupIndex, const KeyPath &path)
{
    const std::vector<Document> *documents = m_set->documents();
    if (!documents || path.empty())
        return;
    const std::vector<EditField> fields =
        editFieldsFor(*documents, wtf8FromQString(m_editor->groupKey(groupIndex)), path);
    // This resets m_path to empty through request(), so the parent keys are set afterwards. For
    // example, path ["menu","open"] leaves m_path ["menu"] and the key field "open copy", so the
    // copy is added beside the original.
    openAddStringSheet(groupIndex);
    m_path.assign(path.begin(), path.end() - 1);
    // Emitted again because parentKeys() changed after the request.
    emit sheetChanged();
    m_stringKeyController->setText(qStringFromWtf8(path.back()) + QStringLiteral(" copy"));
    // A value that cannot be edited (a number, say) is not a text to copy.
    fillValueTexts(fields, true);
}

QList<TextController *> SheetController::valueControllers() const
{
    return m_set->valueControllers().value_or(QList<TextController *>{});
}

void SheetController::fillValueTexts(const std::vector<EditField> &fields, bool editableOnly)
{
    const QList<TextController *> controllers = valueControllers();
    // Stops at whichever list is shorter, so any extra controllers or fields are left alone.
    for (qsizetype i = 0; i < controllers.size() && std::size_t(i) < fields.size(); ++i) {
        if (!editableOnly || fields[std::size_t(i)].editable)
            controllers[i]->setText(fields[std::size_t(i)].text);
    }
}

void SheetController::openRenameGroupSheet(int groupIndex)
{
    const QString group = m_editor->groupKey(groupIndex);
    // An empty key opens no sheet.
    if (group.isEmpty())
        return;
    m_groupKeyController->setText(group);
    request(RenameGroup, groupIndex, group, {});
}

QString SheetController::parentKeys() const
{
    // On the edit sheet the path ends with the string's own key, so that key is left out. On the
    // add sheet m_path already holds only the parents. For example, EditString with ["a","b","c"]
    // shows "a","b", while AddString with ["a","b"] shows both.
    const std::size_t parents = m_kind == EditString && !m_path.empty() ? m_path.size() - 1 : m_path.size();
    if (m_kind != EditString && m_kind != AddString)
        return {};
    return parents == 0 ? QString() : displayPath(KeyPath(m_path.begin(), m_path.begin() + std::ptrdiff_t(parents)));
}

void SheetController::downloadDialog() { request(Download, -1, {}, {}); }

void SheetController::request(SheetKind kind, int groupIndex, const QString &groupKey, const KeyPath &path)
{
    // All fields are set before either signal, so listeners read the new sheet. sheetRequested
    // carries the path as it is displayed.
    m_kind = kind;
    m_groupIndex = groupIndex;
    m_groupKey = groupKey;
    m_path = path;
    emit sheetChanged();
    emit sheetRequested(kind, groupIndex, stringKey());
}

void SheetController::clearEditTexts()
{
    m_stringKeyController->setText(QString());
    for (TextController *controller : valueControllers())
        controller->setText(QString());
}

QStringList SheetController::valueTexts() const
{
    QStringList texts;
    for (const TextController *controller : valueControllers())
        texts.append(controller->text());
    return texts;
}

bool SheetController::saveChanges()
{
    // The rename sheet shows any message whether or not the rename was made, and takes the typed
    // key as its group key only when it was made.
    if (m_kind == RenameGroup) {
        const EditResult result = m_editor->renameGroup(m_groupIndex, m_groupKeyController->text());
        if (!result.message.isEmpty())
            emit messageShown(result.message);
        if (result.done)
            m_groupKey = m_groupKeyController->text();
        return result.done;
    }
    // Beyond renaming, only the edit sheet stores texts, and only while a set is open.
    if (m_kind != EditString || !m_set->documents())
        return false;
    const EditResult result =
        m_editor->editString(m_groupIndex, m_path, valueTexts(), m_stringKeyController->text());
    if (!result.done) {
        if (!result.message.isEmpty())
            emit messageShown(result.message);
        return false;
    }
    // An empty key field leaves the path alone. A typed key replaces the last key, so the open
    // sheet keeps pointing at the renamed string.
    if (const QString key = m_stringKeyController->text(); !key.isEmpty() && !m_path.empty()) {
        m_path.back() = wtf8FromQString(key);
        emit sheetChanged();
    }
    // The mark belongs to the set the texts went into: a reset or another
    // set opened meanwhile leaves nothing to mark.
    QTimer::singleShot(saveMarkDelayMs, this, [this, revision = m_set->revision()->current(), serial = m_set->serial()] {
        if (serial != m_set->serial())
            return;
        m_set->revision()->show(revision);
        emit delayedMarkShown();
    });
    return true;
}

void SheetController::addGroupOrString()
{
    // Only the two add sheets add anything.
    if (!m_set->documents() || (m_kind != AddGroup && m_kind != AddString))
        return;
    const QString stringKey = m_stringKeyController->text();
    // The new string's path is the parent keys plus the typed key.
    KeyPath path = m_path;
    path.push_back(wtf8FromQString(stringKey));
    // A new group ignores the path. It is given the group key field, the string key and the value
    // texts.
    const EditResult result = m_kind == AddString
        ? m_editor->addString(m_groupIndex, path, valueTexts())
        : m_editor->addGroup(m_groupKeyController->text(), stringKey, valueTexts());
    // The message is shown on success and on refusal. On success the string key and value fields
    // empty for the next entry, while the group key field stays.
    emit messageShown(result.message);
    if (result.done)
        clearEditTexts();
}

void SheetController::onFilesJoined(int count)
{
    const std::vector<Document> &documents = *m_set->documents();
    const QList<TextController *> &controllers = *m_set->valueControllers();
    const QStringList &names = *m_set->fileNames();
    // Joined files are appended at the end. For example, 3 open plus 2 joined gives 5 documents,
    // first = 3, and joined holds documents 3 and 4.
    const std::size_t first = documents.size() - std::size_t(count);
    const std::vector<Document> joined(documents.begin() + std::ptrdiff_t(first), documents.end());
    // An edit sheet shows the joined files' stored texts for the edited string. Any other sheet
    // gets one empty field for each joined file.
    const std::vector<EditField> fields = m_kind == EditString
        ? editFieldsFor(joined, wtf8FromQString(m_groupKey), m_path)
        : std::vector<EditField>(joined.size());
    // Controllers are indexed from first, matching the joined documents.
    for (std::size_t i = 0; i < fields.size(); ++i)
        controllers[qsizetype(first + i)]->setText(fields[i].text);
    m_valueRows->appendFiles(names.mid(qsizetype(first)), controllers.mid(qsizetype(first)), fields);
    // A joining file named like an open one makes both names longer.
    m_valueRows->setFileNames(names);
}

}  // namespace tessaly
