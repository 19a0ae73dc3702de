/*
 * Hands out buffers and list storage according to size. A request of at least hugePageSize bytes
 * gets an anonymous mapping of its own that starts on a 2 MiB boundary and is advised to use huge
 * pages; anything smaller comes from malloc. PageBuffer records which kind it holds in m_mapped,
 * and can give the unused tail of a mapping back. allocateStorage and freeStorage keep no record,
 * so both must be passed the same size to choose the same kind and length.
 */
#include "PageMemory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace tessaly {

namespace {

std::size_t pageSize()
{
    // The page size is queried once and cached; the static is initialised only on the first call.
    static const std::size_t size = std::size_t(::sysconf(_SC_PAGESIZE));
    return size;
}

// Example: roundUp(5000, 4096) is 8192, and an exact multiple stays as it is.
std::size_t roundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

bool mapsItsOwn(std::size_t bytes) { return bytes >= hugePageSize; }

// Maps `length` bytes (a multiple of the page size) starting on a huge-page
// boundary, so that every whole 2 MiB of it (of the first `hugeLength`) can
// be one huge page.
char *mapAligned(std::size_t length, std::size_t hugeLength = std::size_t(-1))
{
    // One extra huge page is reserved so that a 2 MiB boundary with `length` bytes after it always
    // lies inside the mapping; the slack before and after it is unmapped. Example: for 3 MiB from
    // a start 4 KiB past a boundary, 5 MiB is reserved, then the first 2 MiB − 4 KiB and the last
    // 4 KiB go back.
    const std::size_t reserved = length + hugePageSize;
    void *mapping = ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapping);
    const std::uintptr_t aligned = roundUp(start, hugePageSize);
    if (aligned > start)
        ::munmap(mapping, aligned - start);
    // When the mapping already starts on a boundary, nothing is cut from the head and the whole
    // extra huge page is the tail.
    if (const std::size_t tail = start + reserved - (aligned + length))
        ::munmap(reinterpret_cast<void *>(aligned + length), tail);
    auto *data = reinterpret_cast<char *>(aligned);
    // Advice only: without huge pages it all still works.
    if (const std::size_t huge = std::min(length, hugeLength) / hugePageSize * hugePageSize)
        ::madvise(data, huge, MADV_HUGEPAGE);
    return data;
}

}  // namespace

PageBuffer::PageBuffer(std::size_t bytes, std::size_t hugeBytes)
{
    // A nonzero m_mapped marks a mapping, so that release and shrinkTo unmap it. A zero-byte heap
    // request asks malloc for one byte, so a null result can only mean failure.
    if (mapsItsOwn(bytes)) {
        m_mapped = roundUp(bytes, pageSize());
        m_data = mapAligned(m_mapped, hugeBytes);
    } else {
        m_data = static_cast<char *>(std::malloc(bytes ? bytes : 1));
        if (!m_data)
            throw std::bad_alloc();
    }
    // m_size keeps the requested size, while a mapping's m_mapped is rounded up to whole pages.
    m_size = bytes;
}

PageBuffer::~PageBuffer() { release(); }

PageBuffer::PageBuffer(PageBuffer &&other) noexcept
    : m_data(other.m_data)
    , m_size(other.m_size)
    , m_mapped(other.m_mapped)
{
    // The source is left empty, so its destructor passes null to free, which does nothing.
    other.m_data = nullptr;
    other.m_size = other.m_mapped = 0;
}

PageBuffer &PageBuffer::operator=(PageBuffer &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = other.m_data;
        m_size = other.m_size;
        m_mapped = other.m_mapped;
        other.m_data = nullptr;
        other.m_size = other.m_mapped = 0;
    }
    return *this;
}

void PageBuffer::release()
{
    if (m_mapped)
        ::munmap(m_data, m_mapped);
    else
        std::free(m_data);
    m_data = nullptr;
    m_size = m_mapped = 0;
}

void PageBuffer::shrinkTo(std::size_t used)
{
    // A heap buffer, or a used size no smaller than the current one, leaves the buffer unchanged.
    if (!m_mapped || used >= m_size)
        return;
    // Example with 4 KiB pages: used 5000 keeps 8192 bytes of the mapping and unmaps the rest, and
    // m_size becomes 5000.
    const std::size_t kept = roundUp(used, pageSize());
    if (kept < m_mapped)
        ::munmap(m_data + kept, m_mapped - kept);
    m_mapped = kept;
    m_size = used;
    // When nothing is kept, m_mapped is 0, so release later passes this null pointer to free.
    if (kept == 0)
        m_data = nullptr;
}

void *allocateStorage(std::size_t bytes)
{
    // The length is rounded the same way freeStorage rounds it, so its munmap covers exactly this
    // mapping.
    if (mapsItsOwn(bytes))
        return mapAligned(roundUp(bytes, pageSize()));
    void *memory = std::malloc(bytes ? bytes : 1);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void freeStorage(void *memory, std::size_t bytes) noexcept
{
    if (!memory)
        return;
    // The same size test as in allocateStorage decides here, which is why the size passed must be
    // the one allocated.
    if (mapsItsOwn(bytes))
        ::munmap(memory, roundUp(bytes, pageSize()));
    else
        std::free(memory);
}

}  // namespace tessaly
