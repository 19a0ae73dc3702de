/*
 * Adds a string to one group in every document and undoes that by restoring a snapshot of the
 * group taken beforehand. The row is inserted or removed at the string's position in the refreshed
 * index.
 */
#include "AddStringCommand.h"

#include "document/Wtf8.h"
#include "edit/StringEdits.h"
#include "index/SetIndex.h"
#include "state/OpenFileSet.h"

namespace tessaly {

AddStringCommand::AddStringCommand(EditTarget target, std::string groupKey, KeyPath path, QStringList texts)
    : DocumentCommand(target, std::move(groupKey), std::move(path))
    , m_texts(std::move(texts))
{
    setText(QStringLiteral("added \"%1\" to \"%2\"").arg(displayPath(m_path), qStringFromWtf8(m_groupKey)));
}

void AddStringCommand::apply()
{
    // The snapshot is taken before the add, so restore() returns the documents exactly to this
    // state.
    m_before.emplace(documents(), m_groupKey, m_path);
    addString(documents(), m_target.set->index().groupOrder(), qStringFromWtf8(m_groupKey), m_path, m_texts);
    // Nested in an object, the string's row stands where that object's rows end.
    refreshIndex();
    m_position = stringPosition();
    rowsReplaced(m_position, 0, 1);
}

void AddStringCommand::revert()
{
    m_before->restore(documents());
    // stringsReplaced refreshes the index from the restored documents before removing the row.
    stringsReplaced(m_position, 1, 0);
}

}  // namespace tessaly
