#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"
#include "document/Section.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

class SetIndex;

// One key on the way from a group's object down to a row of the grid, and
// where it stands in the lead file's object, as other files most likely
// hold it too.
struct RowStep {
    std::string_view key;
    std::size_t index;
};

// A row of the grid as a walk meets it: valid while the walk stays on it.
struct GridRow {
    std::size_t group = 0;
    std::size_t position = 0;  // npos where the lead lacks the row
    const Section *section = nullptr;
    const std::vector<RowStep> *steps = nullptr;
    const JsonObject *leadHolder = nullptr;                   // the lead's object that holds it, or null
    const std::vector<const JsonObject *> *objects = nullptr;  // each file's object of the section, or null

    // What a file holds at the row: the string's value (an extension
    // message's whole object), its text (that object's "message"), and the
    // object that holds the string; null where it holds none.
    const JsonValue *stringIn(std::size_t file) const;
    const JsonValue *textIn(std::size_t file) const;
    const JsonObject *holderIn(std::size_t file) const;
    // The row's path in its section, copied.
    KeyPath path() const;
};

// The rows of the grid's sections as SetIndex counts them (every string of
// the top level; every value of a group's lead object, nested objects
// followed down), walked in the grid's order
// or against it without a key path copied per row: a tight loop over the
// documents that allocates only once for all the rows it meets.
class GridRows {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    GridRows(const std::vector<Document> &documents, const SetIndex &index);

    // Visits the group's rows whose positions lie in [first, end), forwards
    // or backwards; stops at the first for which `visit` returns true, and
    // returns whether one did.
    template <typename Visit>
    bool visit(std::size_t group, std::size_t first, std::size_t end, bool backward, const Visit &visit)
    {
        const JsonObject *lead = enter(group);
        const std::size_t count = stringCount(group);
        m_first = first;
        m_end = std::min(end, count);
        if (!lead || m_first >= m_end)
            return false;
        m_position = backward ? count - 1 : 0;
        m_backward = backward;
        m_stopped = false;
        walk(*lead, visit);
        return m_stopped;
    }

    // Visits the row at the path of the group, which the lead may lack.
    template <typename Visit>
    auto visitPath(std::size_t group, const KeyPath &path, const Visit &visit)
    {
        return visit(rowAt(group, path));
    }

private:
    const JsonObject *enter(std::size_t group);
    std::size_t stringCount(std::size_t group) const;
    GridRow rowAt(std::size_t group, const KeyPath &path);

    template <typename Visit>
    bool walk(const JsonObject &object, const Visit &visit)
    {
        const std::size_t size = object.size();
        for (std::size_t k = 0; k < size; ++k) {
            const std::size_t i = m_backward ? size - 1 - k : k;
            const JsonObject::Member &member = object.at(i);
            // The top level's strings are its members that are strings, each one row.
            const bool topLevel = m_section->isTopLevel() && m_steps.empty();
            if (topLevel && !m_section->holds(member))
                continue;
            m_steps.push_back({member.key.view(), i});
            bool stop = false;
            if (!topLevel && member.value.isObject() && !member.value.asObject().empty()) {
                stop = walk(member.value.asObject(), visit);
            } else {
                if (m_position >= m_first && m_position < m_end)
                    m_stopped = visit(GridRow{m_group, m_position, m_section, &m_steps, &object, &m_objects});
                // At the range's far end in the walk's direction: nothing more to visit.
                const bool last = m_backward ? m_position <= m_first : m_position + 1 >= m_end;
                m_position += m_backward ? -1 : 1;
                stop = m_stopped || last;
            }
            m_steps.pop_back();
            if (stop)
                return true;
        }
        return false;
    }

    const std::vector<Document> &m_documents;
    const SetIndex &m_index;
    std::vector<const JsonObject *> m_objects;
    std::vector<RowStep> m_steps;
    std::size_t m_group = 0;
    const Section *m_section = nullptr;
    std::size_t m_first = 0;
    std::size_t m_end = 0;
    std::size_t m_position = 0;
    bool m_backward = false;
    bool m_stopped = false;
};

}  // namespace tessaly
