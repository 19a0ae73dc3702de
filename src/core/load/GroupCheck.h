#pragma once

#include "document/DocumentFormat.h"
#include "document/GroupMatching.h"
#include "document/JsonObject.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// The check of a set's groups. Only groups are compared (and members that
// stand where a group would, an array, a number): a file's strings with no
// group, and what an ARB file keeps beside its strings, are matched by key
// as strings are (see DocumentFormat for which members are which).

// Where documents first disagree in their groups: at the group numbered
// `position` (from 0), document `file` (never the first) has no group, or
// another key than the document before it.
struct GroupDifference {
    std::size_t file;      // index into the documents
    std::size_t position;  // the group's number among the groups
    bool missing;          // the file has fewer groups than position + 1
    std::string key;       // the file's group there, when not missing
    std::string expected;  // the group of the document before it there
};

// The documents agree in their groups when every one has at least as many
// groups as the first, and at every position below the first's group count
// all have the same group key (exact, case-sensitive). Groups beyond the
// first's count, and what the groups hold, are not compared. Position by
// position, and within a position file by file, the first difference is
// returned; none when they agree.
std::optional<GroupDifference> findGroupDifference(const std::vector<const Document *> &documents,
    DocumentFormat format);

// A member of a document's top level that is neither a group nor a string
// (an array, a number): the set cannot show it.
struct GroupProblem {
    std::size_t file;  // index into the documents
    std::string key;
};

// The first such member, file by file. By position only the first document's
// groups are shown, so only members at their places are looked at; matched
// by key, every member of every file.
std::optional<GroupProblem> findNonObjectGroup(const std::vector<const Document *> &documents, DocumentFormat format,
    GroupMatching matching = GroupMatching::ByPosition);

}  // namespace tessaly
