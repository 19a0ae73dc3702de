#pragma once

#include "JsonObject.h"
#include "PageMemory.h"
#include "RelocatableList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tessaly {

// The memory of one decoded file: its keys and texts, and the member lists
// and key indexes of its objects, in a few large buffers. The objects point
// into it and keep it alive. Its records never change once the file is
// decoded, so copies of the objects read them on any thread; an edit gives
// its value bytes of their own and leaves the old ones here until the
// document goes.
class DocumentArena {
private:
    friend class ArenaBuilder;
    std::vector<PageBuffer> m_buffers;  // the first holds the keys and texts
};

// Builds the values of a decoded file in the file's arena. The reader writes
// every key and text straight into the arena, and the finished member and
// element lists move there too, so decoding a file takes a few large
// allocations and none per string. One builder serves one file after
// another; it is not for two threads at once.
class ArenaBuilder {
public:
    // Starts the arena of a document whose JSON text is `inputBytes` long.
    // With keepKeyIndex its objects keep the key index that finds duplicate
    // keys; without, they build one when a key is first looked up.
    void start(std::size_t inputBytes, bool keepKeyIndex);

    // A key or text is written from stringStart() on: its decoded bytes,
    // which are never more than the input spends on it, and the writer may
    // store up to 64 bytes beyond them. `longest` bounds its length (the
    // length of its token will do); finishKey() or finishText() then makes
    // it of the bytes before `end`.
    char *stringStart(std::size_t longest)
    {
        m_lengthBytes = longest < 0x80 ? 1 : 2;
        return m_textCursor + 1 + m_lengthBytes;
    }
    JsonKey finishKey(char *end) { return JsonKey(finishString(end), JsonKey::Adopt{}); }
    JsonValue finishText(char *end) { return JsonValue(finishString(end), JsonValue::Adopt{}); }
    JsonValue literal(std::string_view spelling);

    // Moves the members into `out`, an empty object, and indexes their keys.
    // Returns the position of the first member whose key an earlier member
    // has, or JsonObject::npos.
    std::size_t makeObject(RelocatableList<JsonObject::Member> &members, JsonObject &out);
    JsonArray makeArray(RelocatableList<JsonValue> &elements);

    // Gives back the memory the document did not use, and lets go of it.
    void finish();

private:
    const std::uint8_t *finishString(char *end);
    void *allocate(std::size_t bytes, std::size_t alignment);

    std::shared_ptr<DocumentArena> m_arena;
    bool m_keepKeyIndex = true;
    char *m_textCursor = nullptr;
    std::size_t m_lengthBytes = 1;  // kept for the length of the string being written
    // The block that member lists, key indexes and literals come from.
    PageBuffer *m_block = nullptr;
    char *m_blockCursor = nullptr;
    std::size_t m_nextBlockSize = 0;
    std::vector<std::uint64_t> m_scratchIndex;  // where keys are checked when no index is kept
};

}  // namespace tessaly
