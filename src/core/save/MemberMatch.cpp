#include "MemberMatch.h"

namespace tessaly {

MemberMatch matchMembers(const JsonObject &before, const JsonObject &after, TakesPlace takesPlace)
{
    MemberMatch match;
    match.beforeOf.assign(after.size(), MemberMatch::none);
    match.renamed.assign(after.size(), 0);
    match.stands.assign(before.size(), 0);
    bool inOrder = true;
    std::size_t previous = MemberMatch::none;
    for (std::size_t j = 0; j < after.size(); ++j) {
        const std::size_t i = before.indexOf(after.at(j).key);
        if (i == JsonObject::npos)
            continue;
        match.beforeOf[j] = i;
        match.stands[i] = 1;
        if (previous != MemberMatch::none && i <= previous)
            inOrder = false;
        previous = i;
    }
    if (!inOrder)
        return match;

    // Between two kept members, the gone ones before and the new ones now
    // pair off by their place in the gap.
    std::size_t gapStartBefore = 0;
    for (std::size_t j = 0; j <= after.size();) {
        std::size_t kept = j;
        while (kept < after.size() && match.beforeOf[kept] == MemberMatch::none)
            ++kept;
        const std::size_t gapEndBefore = kept < after.size() ? match.beforeOf[kept] : before.size();
        for (std::size_t k = 0; j + k < kept && gapStartBefore + k < gapEndBefore; ++k) {
            const std::size_t i = gapStartBefore + k;
            if (takesPlace(before.at(i).value, after.at(j + k).value)) {
                match.beforeOf[j + k] = i;
                match.renamed[j + k] = 1;
                match.stands[i] = 1;
            }
        }
        gapStartBefore = gapEndBefore + 1;
        j = kept + 1;
    }
    return match;
}

}  // namespace tessaly
