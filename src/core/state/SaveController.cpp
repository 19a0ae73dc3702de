/*
 * Saves a snapshot of the open set, one save at a time, then reports the error or marks the saved
 * revision, unless another set was opened meanwhile.
 */
#include "SaveController.h"

#include "save/save_all.h"
#include "state/DocumentRevision.h"
#include "state/OpenFileSet.h"

#include <QPointer>

namespace tessaly {

SaveController::SaveController(OpenFileSet *set, QObject *parent)
    : QObject(parent)
    , m_set(set)
{
}

void SaveController::save()
{
    if (m_saving || !m_set->isOpen())
        return;
    setSaving(true);
    // Read before the save starts: edits made while it runs raise the revision, and only this
    // revision is marked saved.
    const quint64 revision = m_set->revision()->current();
    const quint64 serial = m_set->serial();
    // Lets the callback do nothing if the controller was destroyed before the save ended.
    QPointer<SaveController> self(this);
    saveData(*m_set->files(), m_set->snapshot(), [self, revision, serial](const QString &error) {
        if (!self)
            return;
        self->setSaving(false);
        if (!error.isEmpty())
            emit self->messageShown(error);
        else if (serial == self->m_set->serial())
            self->m_set->revision()->saved(revision);
        emit self->saveFinished(error);
    });
}

void SaveController::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

}  // namespace tessaly
