#pragma once

#include "document/JsonObject.h"

#include <cstddef>
#include <vector>

namespace tessaly {

// How the members of an object as last read or written (`before`) stand
// among its members now (`after`): a member now is the one before with its
// key, or one renamed, or new; a member before that none stands for is gone.
//
// A rename is a member gone and a new one standing in its place: between the
// same two members that kept their keys, at the same place among the others
// there, and taken for one by `takesPlace(before, after)` (the review asks
// for the same content; the layout-keeping writer for the same kind). An
// object whose kept members changed their order has no renames.
struct MemberMatch {
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    std::vector<std::size_t> beforeOf;  // per member now: its member before, or none when new
    std::vector<char> renamed;          // per member now: whether it took another key's place
    std::vector<char> stands;           // per member before: whether a member now stands for it
};

using TakesPlace = bool (*)(const JsonValue &before, const JsonValue &after);

MemberMatch matchMembers(const JsonObject &before, const JsonObject &after, TakesPlace takesPlace);

}  // namespace tessaly
