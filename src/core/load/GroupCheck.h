#pragma once

#include "document/GroupMatching.h"
#include "document/JsonObject.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tessaly {

// Where documents first disagree in their groups: at `position`, document
// `file` (never the first) has no group, or another key than the document
// before it.
struct GroupDifference {
    std::size_t file;      // index into the documents
    std::size_t position;  // group index
    bool missing;          // the file has fewer groups than position + 1
};

// The documents agree in their groups when every one has at least as many
// groups as the first, and at every position below the first's group count
// all have the same group key (exact, case-sensitive). Groups beyond the
// first's count, and what the groups hold, are not compared. Position by
// position, and within a position file by file, the first difference is
// returned; none when they agree.
std::optional<GroupDifference> findGroupDifference(const std::vector<const Document *> &documents);

// A group under one of the first document's group keys whose value is not an object.
struct GroupProblem {
    std::size_t file;      // index into the documents
    std::size_t position;  // group index
};

// The first such group, file by file; for documents whose groups match.
// Matched by key, every group of every file is shown, so each must be an object.
std::optional<GroupProblem> findNonObjectGroup(const std::vector<const Document *> &documents,
    GroupMatching matching = GroupMatching::ByPosition);
std::optional<GroupProblem> findNonObjectGroup(const std::vector<Document> &documents,
    GroupMatching matching = GroupMatching::ByPosition);

// The first member of a file's top level whose value is a text, file by
// file, where findNonObjectGroup looks: a flat file holds its strings there,
// with no group around them.
std::optional<GroupProblem> findTopLevelText(const std::vector<const Document *> &documents,
    GroupMatching matching = GroupMatching::ByPosition);

}  // namespace tessaly
