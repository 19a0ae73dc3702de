/*
 * Starts a save of the open set from a snapshot and, when the worker reports back, clears the
 * saving flag and then either shows the error or marks the snapshot's revision saved. saveEnabled
 * is derived from the set's unsaved flag and m_saving, so a change in either is forwarded to
 * saveEnabledChanged.
 */
#include "SaveController.h"

#include "Logging.h"
#include "save/save_all.h"
#include "state/session/DocumentRevision.h"
#include "state/session/TranslationSet.h"

#include <QElapsedTimer>
#include <QPointer>

namespace tessaly {

SaveController::SaveController(TranslationSet *set, QObject *parent)
    : QObject(parent)
    , m_set(set)
{
    connect(m_set, &TranslationSet::hasUnsavedChangesChanged, this, &SaveController::saveEnabledChanged);
    connect(this, &SaveController::savingChanged, this, &SaveController::saveEnabledChanged);
}

bool SaveController::saveEnabled() const { return m_set->hasUnsavedChanges() && !m_saving; }

void SaveController::save()
{
    if (m_saving || !m_set->isModified())
        return;
    setSaving(true);
    const quint64 revision = m_set->revision()->current();
    const quint64 serial = m_set->serial();
    QElapsedTimer timer;
    timer.start();
    // The callback can run after this controller is gone; the QPointer turns that case into a
    // no-op.
    QPointer<SaveController> self(this);
    saveData(*m_set->files(), m_set->snapshot(), [self, revision, serial, timer](const QString &error) {
        if (!self)
            return;
        self->setSaving(false);
        if (!error.isEmpty()) {
            qCWarning(lcSave) << "save failed:" << error;
            emit self->messageShown(error);
        } else {
            qCDebug(lcSave) << "saved revision" << revision << "in" << timer.elapsed() << "ms";
            // If another set was opened while the save ran, the serial no longer matches, and the
            // old revision number is not marked saved on the new set.
            if (serial == self->m_set->serial())
                self->m_set->revision()->saved(revision);
        }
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
