#include "GroupCheck.h"

namespace tessaly {

namespace {

// The keys of the document's groups, in file order, and of the members that
// stand where a group would and are none (which findNonObjectGroup names).
std::vector<std::string_view> groupsOf(const Document &document, DocumentFormat format)
{
    std::vector<std::string_view> groups;
    for (const JsonObject::Member &member : document) {
        const TopLevelRole role = roleOf(member, format);
        if (role == TopLevelRole::Group || role == TopLevelRole::Other)
            groups.push_back(member.key.view());
    }
    return groups;
}

}  // namespace

std::optional<GroupDifference> findGroupDifference(const std::vector<const Document *> &documents,
    DocumentFormat format)
{
    if (documents.empty())
        return std::nullopt;
    std::vector<std::vector<std::string_view>> groups;
    for (const Document *document : documents)
        groups.push_back(groupsOf(*document, format));
    const std::size_t groupCount = groups.front().size();
    // Each file's key against the one before it.
    for (std::size_t position = 0; position < groupCount; ++position) {
        for (std::size_t file = 1; file < documents.size(); ++file) {
            const std::string expected(groups[file - 1][position]);
            if (groups[file].size() < position + 1)
                return GroupDifference{file, position, true, {}, expected};
            if (groups[file][position] != expected)
                return GroupDifference{file, position, false, std::string(groups[file][position]), expected};
        }
    }
    return std::nullopt;
}

std::optional<GroupProblem> findNonObjectGroup(const std::vector<const Document *> &documents, DocumentFormat format,
    GroupMatching matching)
{
    if (documents.empty())
        return std::nullopt;
    for (std::size_t file = 0; file < documents.size(); ++file) {
        // By position, the members up to the first file's last group stand where groups are compared.
        const std::size_t end = matching == GroupMatching::ByKey ? documents[file]->size() : documents.front()->size();
        for (std::size_t position = 0; position < end && position < documents[file]->size(); ++position) {
            const JsonObject::Member &member = documents[file]->at(position);
            if (roleOf(member, format) == TopLevelRole::Other)
                return GroupProblem{file, std::string(member.key)};
        }
    }
    return std::nullopt;
}

}  // namespace tessaly
