#pragma once

#include <cstddef>

namespace tessaly {

// Memory for large buffers: read buffers, document arenas, long member lists.
// Touching fresh memory costs a page fault per 4 KiB page, and on the virtual
// machines our users run, a fault costs microseconds. A buffer of at least
// hugePageSize is therefore mapped on its own, aligned and advised to use
// huge pages (one fault per 2 MiB); a smaller one comes from the heap.
inline constexpr std::size_t hugePageSize = std::size_t(2) << 20;

class PageBuffer {
public:
    PageBuffer() = default;
    // Throws std::bad_alloc when the memory cannot be had. Only the whole
    // huge pages within the first `hugeBytes` are advised to be huge: a
    // buffer whose end is seldom written to keeps its last part in small
    // pages, which are resident only as far as they are written.
    explicit PageBuffer(std::size_t bytes, std::size_t hugeBytes = std::size_t(-1));
    ~PageBuffer();
    PageBuffer(PageBuffer &&other) noexcept;
    PageBuffer &operator=(PageBuffer &&other) noexcept;
    PageBuffer(const PageBuffer &) = delete;
    PageBuffer &operator=(const PageBuffer &) = delete;

    char *data() const { return m_data; }
    std::size_t size() const { return m_size; }

    // Gives the whole pages after the first `used` bytes back to the system;
    // the buffer is `used` bytes long afterwards. A heap buffer keeps its size.
    void shrinkTo(std::size_t used);

private:
    void release();

    char *m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_mapped = 0;  // length of the mapping; 0 for a heap buffer
};

// Storage for the element lists of documents, by the same rule: at least
// hugePageSize bytes are mapped, less come from the heap. freeStorage takes
// the size given to allocateStorage. Throws std::bad_alloc.
void *allocateStorage(std::size_t bytes);
void freeStorage(void *memory, std::size_t bytes) noexcept;

}  // namespace tessaly
