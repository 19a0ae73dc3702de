#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tessaly {

// A test on a text's bytes that rules out most texts without decoding them
// and never rules out one that holds the needle: a search over many texts
// decodes only those that may hold it.
class NeedleFilter {
public:
    NeedleFilter(const QString &needle, bool caseSensitive);

    bool mayHold(std::string_view text) const;

private:
    std::string m_bytes;
    bool m_exactBytes;
    bool m_usable;
};

}  // namespace tessaly
