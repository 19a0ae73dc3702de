#pragma once

namespace tessaly {

// How the groups of a set's files are matched with each other.
enum class GroupMatching {
    // Every file holds the first file's groups, in its order; the grid shows
    // those, and a later file's extra groups stay in it unseen.
    ByPosition,
    // Groups are matched by key, and a file may lack any of them: the grid
    // shows the first file's groups in its order, then those that only later
    // files hold, in the order in which they first appear.
    ByKey,
};

}  // namespace tessaly
