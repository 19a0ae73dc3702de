#include "FileStamp.h"

#include <xxhash.h>

#include <new>

namespace tessaly {

std::uint64_t contentHash(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

ContentHasher::ContentHasher()
    : m_state(XXH3_createState())
{
    if (!m_state)
        throw std::bad_alloc();
    XXH3_64bits_reset(static_cast<XXH3_state_t *>(m_state));
}

ContentHasher::~ContentHasher() { XXH3_freeState(static_cast<XXH3_state_t *>(m_state)); }

void ContentHasher::add(std::string_view piece)
{
    XXH3_64bits_update(static_cast<XXH3_state_t *>(m_state), piece.data(), piece.size());
}

std::uint64_t ContentHasher::hash() const { return XXH3_64bits_digest(static_cast<const XXH3_state_t *>(m_state)); }

std::int64_t modificationTimeOf(const struct stat &info)
{
    return std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

FileStamp stampOf(std::string_view bytes, const struct stat &info)
{
    return {bytes.size(), modificationTimeOf(info), contentHash(bytes)};
}

}  // namespace tessaly
