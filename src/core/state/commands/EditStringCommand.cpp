/*
 * Changes the texts of one string in every document and may give it a new key. Undo restores a
 * snapshot and renames it back. The row update is a single row when nothing moved, or the whole
 * group otherwise.
 */
#include "EditStringCommand.h"

#include "document/Wtf8.h"
#include "edit/StringEdits.h"
#include "index/SetIndex.h"
#include "state/GroupListModel.h"
#include "state/OpenFileSet.h"

namespace tessaly {

namespace {

QString describe(const KeyPath &path, const std::string &groupKey, const QString &newKey)
{
    // An empty new key means the texts were edited without a rename.
    if (newKey.isEmpty())
        return QStringLiteral("edited \"%1\" in \"%2\"").arg(displayPath(path), qStringFromWtf8(groupKey));
    return QStringLiteral("renamed \"%1\" to \"%2\" in \"%3\"")
        .arg(displayPath(path), newKey, qStringFromWtf8(groupKey));
}

}  // namespace

// The path is copied into the base before it is moved into m_oldPath, because the base is
// initialized first.
EditStringCommand::EditStringCommand(EditTarget target, std::string groupKey, KeyPath path, QStringList texts,
    QString newKey)
    : DocumentCommand(target, std::move(groupKey), path, true)
    , m_texts(std::move(texts))
    , m_newKey(std::move(newKey))
    , m_oldPath(std::move(path))
{
    setText(describe(m_oldPath, m_groupKey, m_newKey));
}

void EditStringCommand::apply()
{
    const int group = groupIndex();
    // The group's string count before the change lets changed() tell whether strings were added or
    // removed.
    const std::size_t countBefore = group < 0 ? 0 : m_target.set->index().stringCount(std::size_t(group));
    // m_path is reset on each apply, so a redo after an undo renames from the old key again.
    m_path = m_oldPath;
    if (!m_newKey.isEmpty()) {
        renameString(documents(), qStringFromWtf8(m_groupKey), m_oldPath, m_newKey);
        m_path.back() = wtf8FromQString(m_newKey);
    }
    // The snapshot is taken under the new key after the rename. revert() restores it first and
    // only then renames back.
    m_before.emplace(documents(), m_groupKey, m_path);
    storeEditedTexts(documents(), m_target.set->index().groupOrder(), m_groupKey, m_path, m_texts);
    changed(countBefore);
}

void EditStringCommand::revert()
{
    const int group = groupIndex();
    const std::size_t countBefore = group < 0 ? 0 : m_target.set->index().stringCount(std::size_t(group));
    m_before->restore(documents());
    if (!m_newKey.isEmpty())
        renameString(documents(), qStringFromWtf8(m_groupKey), m_path, qStringFromWtf8(m_oldPath.back()));
    m_path = m_oldPath;
    changed(countBefore);
}

void EditStringCommand::changed(std::size_t countBefore) const
{
    const int group = groupIndex();
    if (group < 0)
        return;
    SetIndex &index = m_target.set->index();
    index.refreshGroup(std::size_t(group));
    const std::size_t position = index.stringPosition(std::size_t(group), m_path);
    // Only a plain text edit that keeps the count and still finds the string updates one row. A
    // rename, a changed count or a missing position resets the group's rows.
    if (m_newKey.isEmpty() && index.stringCount(std::size_t(group)) == countBefore && position != SetIndex::npos)
        m_target.rows->stringChanged(group, position);
    else
        m_target.rows->stringsReplaced(group, 0, 0, 0);
}

}  // namespace tessaly
