/*
 * Holds an optional vector of expanded flags, one per group index. With no vector, every query
 * answers collapsed and every edit does nothing. The vector grows only on request, and new slots
 * are false.
 */
#include "GroupFlags.h"

#include <algorithm>

namespace tessaly {

bool GroupFlags::isExpanded(int groupIndex) const
{
    return m_flags && groupIndex >= 0 && std::size_t(groupIndex) < m_flags->size()
        && (*m_flags)[std::size_t(groupIndex)];
}

void GroupFlags::ensure(int groupIndex)
{
    if (!m_flags || groupIndex < 0)
        return;
    // Example: with size 3, ensure(5) resizes to 6 and adds three false flags.
    if (m_flags->size() < std::size_t(groupIndex) + 1)
        m_flags->resize(std::size_t(groupIndex) + 1, false);
}

void GroupFlags::set(int groupIndex, bool expanded)
{
    ensure(groupIndex);
    if (m_flags && groupIndex >= 0)
        (*m_flags)[std::size_t(groupIndex)] = expanded;
}

void GroupFlags::insertGroup(int groupIndex)
{
    // An index at or past the end adds nothing here; ensure later grows the vector with false
    // anyway.
    if (m_flags && groupIndex >= 0 && std::size_t(groupIndex) < m_flags->size())
        m_flags->insert(m_flags->begin() + groupIndex, false);
}

void GroupFlags::removeGroup(int groupIndex)
{
    if (m_flags && groupIndex >= 0 && std::size_t(groupIndex) < m_flags->size())
        m_flags->erase(m_flags->begin() + groupIndex);
}

void GroupFlags::restore(const std::vector<bool> &flags)
{
    if (m_flags)
        m_flags = flags;
}

bool GroupFlags::setAll(bool expanded)
{
    // Returns false with no vector, with an empty one, or when every flag already equals expanded.
    if (!m_flags || std::find(m_flags->begin(), m_flags->end(), !expanded) == m_flags->end())
        return false;
    std::fill(m_flags->begin(), m_flags->end(), expanded);
    return true;
}

}  // namespace tessaly
