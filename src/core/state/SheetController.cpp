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
    connect(m_set, &OpenFileSet::documentsReplaced, this, [this] {
        m_valueRows->setFiles(m_set->fileNames().value_or(QStringList{}),
            m_set->valueControllers().value_or(QList<TextController *>{}));
    });
    connect(m_set, &OpenFileSet::filesJoined, this, &SheetController::onFilesJoined);
}

void SheetController::openAddGroupSheet()
{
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
    clearEditTexts();
    m_valueRows->setFields({});
    const bool forString = groupIndex >= 0;
    request(forString ? AddString : AddGroup, groupIndex, forString ? m_editor->groupKey(groupIndex) : QString(), {});
}

void SheetController::editItemDialog(int groupIndex, const KeyPath &path)
{
    const std::vector<Document> *documents = m_set->documents();
    if (!documents)
        return;
    const QString group = m_editor->groupKey(groupIndex);
    const std::vector<EditField> fields = editFieldsFor(*documents, wtf8FromQString(group), path);
    const QList<TextController *> controllers = m_set->valueControllers().value_or(QList<TextController *>{});
    for (qsizetype i = 0; i < controllers.size() && std::size_t(i) < fields.size(); ++i)
        controllers[i]->setText(fields[std::size_t(i)].text);
    m_valueRows->setFields(fields);
    request(EditString, groupIndex, group, path);
}

void SheetController::downloadDialog() { request(Download, -1, {}, {}); }

void SheetController::request(SheetKind kind, int groupIndex, const QString &groupKey, const KeyPath &path)
{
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
    for (TextController *controller : m_set->valueControllers().value_or(QList<TextController *>{}))
        controller->setText(QString());
}

QStringList SheetController::valueTexts() const
{
    QStringList texts;
    for (const TextController *controller : m_set->valueControllers().value_or(QList<TextController *>{}))
        texts.append(controller->text());
    return texts;
}

void SheetController::saveChanges()
{
    if (m_kind != EditString)
        return;
    const std::optional<quint64> revision = m_editor->storeTexts(m_groupIndex, m_path, valueTexts());
    if (!revision)
        return;
    // The mark belongs to the set the texts went into: a reset or another
    // set opened meanwhile leaves nothing to mark.
    QTimer::singleShot(saveMarkDelayMs, this, [this, revision = *revision, serial = m_set->serial()] {
        if (serial != m_set->serial())
            return;
        m_set->revision()->show(revision);
        emit delayedMarkShown();
    });
}

void SheetController::addGroupOrString()
{
    if (!m_set->documents() || (m_kind != AddGroup && m_kind != AddString))
        return;
    const QString stringKey = m_stringKeyController->text();
    const AddResult result = m_kind == AddString
        ? m_editor->addString(m_groupIndex, stringKey, valueTexts())
        : m_editor->addGroup(m_groupKeyController->text(), stringKey, valueTexts());
    emit messageShown(result.message);
    if (result.added)
        clearEditTexts();
}

void SheetController::onFilesJoined(int count)
{
    const std::vector<Document> &documents = *m_set->documents();
    const QList<TextController *> &controllers = *m_set->valueControllers();
    const QStringList &names = *m_set->fileNames();
    const std::size_t first = documents.size() - std::size_t(count);
    const std::vector<Document> joined(documents.begin() + std::ptrdiff_t(first), documents.end());
    const std::vector<EditField> fields = m_kind == EditString
        ? editFieldsFor(joined, wtf8FromQString(m_groupKey), m_path)
        : std::vector<EditField>(joined.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        controllers[qsizetype(first + i)]->setText(fields[i].text);
    m_valueRows->appendFiles(names.mid(qsizetype(first)), controllers.mid(qsizetype(first)), fields);
    // A joining file named like an open one makes both names longer.
    m_valueRows->setFileNames(names);
}

}  // namespace tessaly
