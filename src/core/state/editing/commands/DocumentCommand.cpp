/*
 * Base of the document edits: redo and undo wrap the subclass's apply and revert with moves of the
 * set's revision counter, so each step on the history has a fixed revision before it and after it.
 */
#include "DocumentCommand.h"

#include "Logging.h"
#include "state/set/DocumentRevision.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

DocumentCommand::DocumentCommand(TranslationSet *set, Section section, KeyPath path, bool markDelayed)
    : m_set(set)
    , m_section(std::move(section))
    , m_path(std::move(path))
    , m_markDelayed(markDelayed)
{
}

void DocumentCommand::redo()
{
    DocumentRevision *revision = m_set->revision();
    // A zero m_after means the command has not been done yet: the revision before is recorded and
    // a new one is bumped; a later redo moves back to that same number instead of bumping again.
    if (m_after == 0) {
        m_before = revision->current();
        apply();
        // Passing !m_markDelayed follows the constructor's rule that the mark shows at once unless
        // it is delayed.
        m_after = revision->bump(!m_markDelayed);
        qCDebug(lcUndo) << "did:" << text() << "revision" << m_after;
        return;
    }
    apply();
    revision->moveTo(m_after);
    qCDebug(lcUndo) << "redid:" << text() << "revision" << m_after;
}

void DocumentCommand::undo()
{
    revert();
    m_set->revision()->moveTo(m_before);
    qCDebug(lcUndo) << "undid:" << text() << "revision" << m_before;
}

}  // namespace tessaly
