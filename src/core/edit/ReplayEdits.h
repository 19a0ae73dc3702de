#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"

#include <optional>
#include <vector>

namespace tessaly {

// A string (or any value but an object both sides still hold) that the
// editor and the disk each changed in their own way since the file was last
// read or written: edited on both sides to different texts, deleted on one
// side and edited on the other, or added on both with different values.
struct ReplayConflict {
    KeyPath path;                     // keys from the top level down
    std::optional<JsonValue> base;    // as last read or written; none where it was not there
    std::optional<JsonValue> mine;    // in the editor; none where deleted there
    std::optional<JsonValue> theirs;  // on disk now; none where deleted there
};

// Which side a conflict keeps.
enum class ReplayPick { Theirs, Mine };

struct ReplayResult {
    Document document;
    std::vector<ReplayConflict> conflicts;  // in the order of the document on disk, then the editor's
};

// Replays the editor's unsaved edits on a file reloaded from disk, key by
// key: `base` is the document as last read or written, `mine` the one in the
// editor, `theirs` the one just read. Every member that only one side
// changed takes that side's value; objects that both changed are merged
// member by member. The result keeps the disk's order; a member only the
// editor has stands after the member it follows in the editor. Where both
// changed a value each in its own way, `picks` (one per conflict, in the
// conflicts' order) says which side stays; without a pick the disk's does.
// The conflicts found are the same whatever is picked. Members no side
// changed share their values with `theirs`, so the result costs little.
ReplayResult replayEdits(const Document &base, const Document &mine, const Document &theirs,
    const std::vector<ReplayPick> &picks = {});

}  // namespace tessaly
