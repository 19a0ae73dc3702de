#include "MemberMatch.h"

namespace tessaly {

namespace {

// How far past the last pairing a new member looks for a gone one of the same
// content: renames come one at a time, and a gap of thousands of new and gone
// members must not cost millions of comparisons.
constexpr std::size_t reach = 32;

class Pairing {
public:
    Pairing(const JsonObject &before, const JsonObject &after, MemberMatch &match)
        : m_before(before)
        , m_after(after)
        , m_match(match)
    {
    }

    void pair(std::size_t i, std::size_t j)
    {
        m_match.beforeOf[j] = i;
        m_match.renamed[j] = 1;
        m_match.stands[i] = 1;
    }

    // New members [j, jEnd) and gone ones [i, iEnd): each new one takes the
    // first gone one of its content after the last one taken.
    void sameContent(std::size_t i, std::size_t iEnd, std::size_t j, std::size_t jEnd)
    {
        for (; j < jEnd && i < iEnd; ++j) {
            for (std::size_t k = i; k < iEnd && k < i + reach; ++k) {
                if (m_before.at(k).value == m_after.at(j).value) {
                    pair(k, j);
                    i = k + 1;
                    break;
                }
            }
        }
    }

    // What is left between pairings pairs off place by place, by kind.
    void sameKind(std::size_t i, std::size_t iEnd, std::size_t j, std::size_t jEnd)
    {
        while (i < iEnd && j < jEnd) {
            std::size_t nextPaired = j;
            while (nextPaired < jEnd && !m_match.renamed[nextPaired])
                ++nextPaired;
            const std::size_t pairedBefore = nextPaired < jEnd ? m_match.beforeOf[nextPaired] : iEnd;
            for (; i < pairedBefore && j < nextPaired; ++i, ++j) {
                if (m_before.at(i).value.isObject() == m_after.at(j).value.isObject())
                    pair(i, j);
            }
            i = pairedBefore + 1;
            j = nextPaired + 1;
        }
    }

private:
    const JsonObject &m_before;
    const JsonObject &m_after;
    MemberMatch &m_match;
};

}  // namespace

MemberMatch matchMembers(const JsonObject &before, const JsonObject &after, Renames renames)
{
    MemberMatch match;
    match.beforeOf.assign(after.size(), MemberMatch::none);
    match.renamed.assign(after.size(), 0);
    match.stands.assign(before.size(), 0);
    bool inOrder = true;
    std::size_t previous = MemberMatch::none;
    for (std::size_t j = 0; j < after.size(); ++j) {
        // Most members stand right after the one before them, as they did.
        const std::string_view key = after.at(j).key;
        const std::size_t next = previous == MemberMatch::none ? 0 : previous + 1;
        const std::size_t i = next < before.size() && before.at(next).key == key ? next : before.indexOf(key);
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

    // Between two members that kept their keys, the gone and the new ones.
    Pairing pairing(before, after, match);
    std::size_t gapStartBefore = 0;
    for (std::size_t j = 0; j <= after.size();) {
        std::size_t kept = j;
        while (kept < after.size() && match.beforeOf[kept] == MemberMatch::none)
            ++kept;
        const std::size_t gapEndBefore = kept < after.size() ? match.beforeOf[kept] : before.size();
        if (j < kept && gapStartBefore < gapEndBefore) {
            pairing.sameContent(gapStartBefore, gapEndBefore, j, kept);
            if (renames == Renames::SameKind)
                pairing.sameKind(gapStartBefore, gapEndBefore, j, kept);
        }
        gapStartBefore = gapEndBefore + 1;
        j = kept + 1;
    }
    return match;
}

}  // namespace tessaly
