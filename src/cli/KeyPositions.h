#pragma once

#include "document/KeyPath.h"
#include "document/Section.h"
#include "load/JsonText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessaly {

// The places of the group and string keys of a file that decoded, so that a
// problem can be reported where an editor or a CI log can link to it.
class KeyPositions {
public:
    explicit KeyPositions(std::string_view json);

    // The opening quote of the string's key; where the file lacks it, of the
    // nearest object on its way that the file has (the group's key for a
    // missing string), or the file's start.
    TextPosition of(const Section &section, const KeyPath &path = {}) const;

private:
    std::unordered_map<std::string, TextPosition> m_positions;  // by the keys joined with '\0'
};

}  // namespace tessaly
