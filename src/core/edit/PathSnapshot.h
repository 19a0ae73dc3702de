#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// What every document holds at one string's place: whether it has the
// group, how many of the objects on the string's path, and the value with
// its position. Taken before a change to that string, it brings the
// documents back to how they were: an old value returns to its place, and a
// string, objects or a group that the change created go again.
class PathSnapshot {
public:
    PathSnapshot(const std::vector<Document> &documents, std::string groupKey, KeyPath path);

    const std::string &groupKey() const { return m_groupKey; }
    const KeyPath &path() const { return m_path; }

    // The documents must hold what the change left at this place (and
    // anything else as it was when the change was made).
    void restore(std::vector<Document> &documents) const;

private:
    struct Held {
        bool group = false;
        std::size_t objects = 0;   // of the path's objects below the group, how many it has
        std::size_t groupPosition = 0;
        std::optional<JsonValue> value;
        std::size_t position = 0;  // of the value in its object
    };

    std::string m_groupKey;
    KeyPath m_path;
    std::vector<Held> m_held;
};

}  // namespace tessaly
