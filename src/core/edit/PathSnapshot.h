#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"
#include "document/Section.h"

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// What every document holds at one string's place: whether it has the
// group, how many of the objects on the string's path, the value with its
// position, and what travels with the string (an ARB string's "@key"). Taken
// before a change to that string, it brings the documents back to how they
// were: an old value returns to its place, and a string, objects or a group
// that the change created go again.
class PathSnapshot {
public:
    PathSnapshot(const std::vector<Document> &documents, Section section, KeyPath path);

    const Section &section() const { return m_section; }
    const KeyPath &path() const { return m_path; }

    // The documents must hold what the change left at this place (and
    // anything else as it was when the change was made).
    void restore(std::vector<Document> &documents) const;

private:
    struct Member {
        std::optional<JsonValue> value;
        std::size_t position = 0;  // in its object
    };
    struct Held {
        bool group = false;
        std::size_t objects = 0;  // of the path's objects below the section's, how many it has
        Member string;
        Member companion;
    };

    Section m_section;
    KeyPath m_path;
    std::optional<std::string> m_companion;
    std::vector<Held> m_held;
};

}  // namespace tessaly
