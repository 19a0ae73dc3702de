#include "FileStamp.h"

#include <xxhash.h>

namespace tessaly {

std::uint64_t contentHash(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

std::int64_t modificationTimeOf(const struct stat &info)
{
    return std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

FileStamp stampOf(std::string_view bytes, const struct stat &info)
{
    return {bytes.size(), modificationTimeOf(info), contentHash(bytes)};
}

}  // namespace tessaly
