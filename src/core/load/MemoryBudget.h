#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string_view>
#include <vector>

namespace tessaly {

// How much memory opening a file takes, from its bytes to its decoded
// document: the bytes read, the parser's index, the keys and texts and, per
// member, its entry, its place in the key index and its place in the lists
// being decoded. A file of short keys and texts ("k1":"",) takes about seven
// times its size; one of sentences about three times.
//
// The bound a file's size alone gives, for any content.
std::size_t largestFootprintOf(std::size_t size);
// Nearer the truth, from the bytes themselves: one look at every byte.
std::size_t footprintOf(std::string_view bytes);

// The memory the files of one load may take together, handed out in file
// order while several threads read them: file i learns whether it fits only
// once every file before it has taken its share, so that which file is
// refused does not depend on which thread came first. Every index from 0 to
// count - 1 must come to take() exactly once.
class MemoryBudget {
public:
    MemoryBudget(std::size_t bytes, std::size_t count);

    // Waits for the files before `index`, then takes what the bytes read for
    // it need; false when that is more than is left, and then nothing is
    // taken. A file that was not read takes nothing (pass empty bytes).
    bool take(std::size_t index, std::string_view bytes);
    // What the file at `index` needs, as take() measured it.
    std::size_t neededBy(std::size_t index) const { return m_needs[index]; }
    std::size_t neededBefore(std::size_t index) const;
    std::size_t total() const { return m_total; }

    // Half the machine's memory: a set that needs more would bring the
    // out-of-memory killer onto an editor that may hold unsaved work.
    static std::size_t ofThisMachine();

private:
    std::size_t m_total;
    std::size_t m_taken = 0;
    std::size_t m_turn = 0;  // the index whose turn it is
    std::vector<std::size_t> m_needs;
    std::mutex m_mutex;
    std::condition_variable m_turnChanged;
};

}  // namespace tessaly
