#include "MemoryBudget.h"

#include <algorithm>
#include <unistd.h>

namespace tessaly {

namespace {

// Measured on files of one large group: the bytes read and the texts in the
// arena take about twice the size; a member takes its entry (16 bytes), its
// slot in the key index (16), its place in the list being decoded (16) and
// four places in the parser's index of structural characters (16), with
// room to spare. A member is counted by its colon and its comma, an array's
// element by its comma; one in texts only makes the bound larger.
constexpr std::size_t perByte = 2;
constexpr std::size_t perSeparator = 40;

bool isSeparator(char c) { return c == ':' || c == ','; }

}  // namespace

// At most every second byte is a separator, as in [0,0,0].
std::size_t largestFootprintOf(std::size_t size) { return size * perByte + (size + 1) / 2 * perSeparator; }

std::size_t footprintOf(std::string_view bytes)
{
    const auto separators = std::size_t(std::count_if(bytes.begin(), bytes.end(), isSeparator));
    return bytes.size() * perByte + separators * perSeparator;
}

MemoryBudget::MemoryBudget(std::size_t bytes, std::size_t count)
    : m_total(bytes)
    , m_needs(count, 0)
{
}

bool MemoryBudget::take(std::size_t index, std::string_view bytes)
{
    std::unique_lock lock(m_mutex);
    m_turnChanged.wait(lock, [&] { return m_turn == index; });
    const std::size_t left = m_total - m_taken;
    std::size_t need = bytes.empty() ? 0 : largestFootprintOf(bytes.size());
    // Counting costs a look at every byte: only for a file the bound does not let pass.
    if (need > left) {
        lock.unlock();
        need = footprintOf(bytes);
        lock.lock();
    }
    m_needs[index] = need;
    const bool fits = need <= left;
    if (fits)
        m_taken += need;
    ++m_turn;
    m_turnChanged.notify_all();
    return fits;
}

std::size_t MemoryBudget::neededBefore(std::size_t index) const
{
    std::size_t sum = 0;
    for (std::size_t i = 0; i < index; ++i)
        sum += m_needs[i];
    return sum;
}

std::size_t MemoryBudget::ofThisMachine()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::size_t(-1);
    return std::size_t(pages) / 2 * std::size_t(pageSize);
}

}  // namespace tessaly
