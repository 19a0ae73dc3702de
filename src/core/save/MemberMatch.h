#pragma once

#include "document/JsonObject.h"

#include <cstddef>
#include <vector>

namespace tessaly {

// What a member gone and a new one may be taken for. A gone member and a
// new one with the same content, both between the same two members that kept
// their keys and in the same order there, are one member renamed. The
// layout-keeping writer also takes the gone and new ones left over for
// renamed, place by place, where both are objects or neither is: the new one
// then keeps the old one's line and, for an object, the lines within.
enum class Renames { SameContent, SameKind };

// How the members of an object as last read or written (`before`) stand
// among its members now (`after`): a member now is the one before with its
// key, or one renamed, or new; a member before that none stands for is gone.
// An object whose kept members changed their order has no renames.
struct MemberMatch {
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    std::vector<std::size_t> beforeOf;  // per member now: its member before, or none when new
    std::vector<char> renamed;          // per member now: whether it took another key's place
    std::vector<char> stands;           // per member before: whether a member now stands for it
};

MemberMatch matchMembers(const JsonObject &before, const JsonObject &after, Renames renames);

}  // namespace tessaly
