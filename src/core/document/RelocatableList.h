#pragma once

#include "PageMemory.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace tessaly {

// A list whose elements may move in memory as plain bytes: they hold no
// pointer to themselves (the values and members of a document are one or
// two pointers each). Inserting or removing moves the later elements with
// one memmove, and a list can work in storage it does not own, a document
// arena's, which it leaves alone when it outgrows it.
template <typename T>
class RelocatableList {
public:
    RelocatableList() = default;
    ~RelocatableList()
    {
        clear();
        releaseStorage();
    }
    RelocatableList(RelocatableList &&other) noexcept { take(other); }
    RelocatableList &operator=(RelocatableList &&other) noexcept
    {
        if (this != &other) {
            clear();
            releaseStorage();
            take(other);
        }
        return *this;
    }
    RelocatableList(const RelocatableList &) = delete;
    RelocatableList &operator=(const RelocatableList &) = delete;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::size_t capacity() const { return m_capacity; }
    T *data() { return m_data; }
    const T *data() const { return m_data; }
    T &operator[](std::size_t position) { return m_data[position]; }
    const T &operator[](std::size_t position) const { return m_data[position]; }
    T *begin() { return m_data; }
    T *end() { return m_data + m_size; }
    const T *begin() const { return m_data; }
    const T *end() const { return m_data + m_size; }

    void reserve(std::size_t capacity)
    {
        if (capacity > m_capacity)
            moveTo(capacity);
    }

    template <typename... Arguments>
    T &emplace_back(Arguments &&...arguments)
    {
        return *new (appendUninitialized()) T(std::forward<Arguments>(arguments)...);
    }

    // Room for one more element at the end, for the caller to construct in place.
    void *appendUninitialized()
    {
        if (m_size == m_capacity)
            moveTo(grown());
        return m_data + m_size++;
    }

    template <typename... Arguments>
    T &emplace(std::size_t position, Arguments &&...arguments)
    {
        if (m_size == m_capacity)
            moveTo(grown());
        std::memmove(static_cast<void *>(m_data + position + 1), static_cast<const void *>(m_data + position),
            (m_size - position) * sizeof(T));
        ++m_size;
        return *new (m_data + position) T(std::forward<Arguments>(arguments)...);
    }

    void erase(std::size_t position)
    {
        m_data[position].~T();
        std::memmove(static_cast<void *>(m_data + position), static_cast<const void *>(m_data + position + 1),
            (m_size - position - 1) * sizeof(T));
        --m_size;
    }

    void clear()
    {
        for (std::size_t i = 0; i < m_size; ++i)
            m_data[i].~T();
        m_size = 0;
    }

    // The elements leave as bytes (copied elsewhere by the caller), without
    // being destroyed; the list is empty afterwards.
    void forgetElements() { m_size = 0; }

    // Works in `storage`, which holds `size` elements moved there as bytes and
    // stays the owner's: the list never frees it.
    void adopt(T *storage, std::size_t size)
    {
        clear();
        releaseStorage();
        m_data = storage;
        m_size = m_capacity = static_cast<std::uint32_t>(size);
        m_borrowed = true;
    }

private:
    std::size_t grown() const
    {
        const std::size_t doubled = m_capacity ? std::size_t(m_capacity) * 2 : 4;
        if (doubled > std::numeric_limits<std::uint32_t>::max())
            throw std::bad_alloc();
        return doubled;
    }

    void moveTo(std::size_t capacity)
    {
        T *storage = static_cast<T *>(allocateStorage(capacity * sizeof(T)));
        if (m_size)
            std::memcpy(static_cast<void *>(storage), static_cast<const void *>(m_data), m_size * sizeof(T));
        releaseStorage();
        m_data = storage;
        m_capacity = static_cast<std::uint32_t>(capacity);
    }

    void releaseStorage()
    {
        if (!m_borrowed)
            freeStorage(m_data, std::size_t(m_capacity) * sizeof(T));
        m_data = nullptr;
        m_capacity = 0;
        m_borrowed = false;
    }

    void take(RelocatableList &other)
    {
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_borrowed = std::exchange(other.m_borrowed, false);
    }

    T *m_data = nullptr;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = 0;
    bool m_borrowed = false;
};

}  // namespace tessaly
