#include "GroupCheck.h"

namespace tessaly {

namespace {

std::vector<const Document *> pointersTo(const std::vector<Document> &documents)
{
    std::vector<const Document *> pointers;
    pointers.reserve(documents.size());
    for (const Document &document : documents)
        pointers.push_back(&document);
    return pointers;
}

}  // namespace

std::optional<GroupDifference> findGroupDifference(const std::vector<const Document *> &documents)
{
    if (documents.empty())
        return std::nullopt;
    const std::size_t groupCount = documents.front()->size();
    // Each file's key against the one before it.
    for (std::size_t position = 0; position < groupCount; ++position) {
        for (std::size_t file = 1; file < documents.size(); ++file) {
            if (documents[file]->size() < position + 1)
                return GroupDifference{file, position, true};
            if (documents[file - 1]->at(position).key != documents[file]->at(position).key)
                return GroupDifference{file, position, false};
        }
    }
    return std::nullopt;
}

namespace {

// The first member, file by file, where a check of the groups looks, whose value fails `fits`.
template <typename Fits>
std::optional<GroupProblem> findGroupValue(const std::vector<const Document *> &documents, GroupMatching matching,
    const Fits &fits)
{
    if (documents.empty())
        return std::nullopt;
    for (std::size_t file = 0; file < documents.size(); ++file) {
        const std::size_t groupCount =
            matching == GroupMatching::ByKey ? documents[file]->size() : documents.front()->size();
        for (std::size_t position = 0; position < groupCount && position < documents[file]->size(); ++position) {
            if (!fits(documents[file]->at(position).value))
                return GroupProblem{file, position};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<GroupProblem> findNonObjectGroup(const std::vector<const Document *> &documents,
    GroupMatching matching)
{
    return findGroupValue(documents, matching, [](const JsonValue &value) { return value.isObject(); });
}

std::optional<GroupProblem> findTopLevelText(const std::vector<const Document *> &documents, GroupMatching matching)
{
    return findGroupValue(documents, matching, [](const JsonValue &value) { return !value.isText(); });
}

std::optional<GroupProblem> findNonObjectGroup(const std::vector<Document> &documents, GroupMatching matching)
{
    return findNonObjectGroup(pointersTo(documents), matching);
}

}  // namespace tessaly
