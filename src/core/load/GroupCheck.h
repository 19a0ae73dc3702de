#pragma once

#include "document/JsonObject.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tessaly {

// Whether the documents agree in their groups: every one has at least as
// many groups as the first, and at every position below the first's group
// count all have the same group key (exact, case-sensitive). Groups beyond
// the first's count, and what the groups hold, are not compared. Checking
// one more file against an open set is groupsMatch({&first, &added}).
bool groupsMatch(const std::vector<const Document *> &documents);
bool groupsMatch(const std::vector<Document> &documents);

// A group under one of the first document's group keys whose value is not an object.
struct GroupProblem {
    std::size_t file;      // index into the documents
    std::size_t position;  // group index
};

// The first such group, file by file; for documents whose groups match.
std::optional<GroupProblem> findNonObjectGroup(const std::vector<const Document *> &documents);
std::optional<GroupProblem> findNonObjectGroup(const std::vector<Document> &documents);

}  // namespace tessaly
