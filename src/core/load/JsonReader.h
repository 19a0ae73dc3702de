#pragma once

#include "document/JsonObject.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tessaly {

// Why a file's bytes give no document, and where (line and column count from
// 1; the column counts characters, not bytes; a line ends at LF, CR or CRLF).
struct DecodeError {
    enum class Kind {
        InvalidUtf8,  // at the first byte that does not belong to a UTF-8 character
        InvalidJson,  // at the first character that breaks the JSON grammar (RFC 8259)
        TooDeep,      // at the bracket that opens one level more than JsonReader::maxDepth
        NotAnObject,  // valid JSON whose top level is not an object; no position
        TooLarge,     // more bytes than the parser can index or memory can hold; no position
        DuplicateKey, // at the second of two equal keys of one object, just after its opening quote
        Utf16,        // the file starts with a UTF-16 byte-order mark; no position
        Utf32,        // the file starts with a UTF-32 byte-order mark; no position
    };
    DecodeError(Kind kind = Kind::InvalidJson, std::size_t line = 0, std::size_t column = 0, std::string key = {})
        : kind(kind)
        , line(line)
        , column(column)
        , key(std::move(key))
    {
    }

    Kind kind;
    std::size_t line;
    std::size_t column;
    std::string key;  // DuplicateKey: the key that stands twice, as WTF-8

    friend bool operator==(const DecodeError &, const DecodeError &) = default;
};

struct DecodedDocument {
    Document document;                 // empty when error is set
    std::optional<DecodeError> error;
};

// Decodes files of JSON into documents, strictly by RFC 8259. A UTF-8
// byte-order mark at the start is skipped. Texts become WTF-8, so a lone
// surrogate escape survives; other scalars keep their spelling. An object
// that holds a key twice is refused, at any depth: keeping either value would
// lose the other on the next save. Keys compare as decoded, so "a" and
// "\u0061" are the same key.
//
// One reader decodes many files one after the other and reuses its buffers;
// it is not for use by two threads at once. Each document's keys and texts
// lie in an arena of its own (see ArenaBuilder), filled straight from the
// input.
class JsonReader {
public:
    // Deep enough for any translation file; deeper input is refused rather
    // than risking the stack.
    static constexpr std::size_t maxDepth = 1024;

    // With keepKeyIndex the objects keep the key index that finding
    // duplicates builds; without, one that is looked up in builds its own.
    explicit JsonReader(bool keepKeyIndex = true);
    ~JsonReader();
    JsonReader(const JsonReader &) = delete;
    JsonReader &operator=(const JsonReader &) = delete;

    // Room for `size` bytes of input, so a file can be read straight into it;
    // valid until the next call. Then decodeInput(size) decodes them.
    char *inputBuffer(std::size_t size);
    DecodedDocument decodeInput(std::size_t size);

    // Copies the bytes into the input buffer and decodes them.
    DecodedDocument decode(std::string_view bytes);

    struct Buffers;  // what decoding reuses; opaque outside the reader

private:
    std::unique_ptr<Buffers> m_buffers;
};

}  // namespace tessaly
