/*
 * Builds test documents. makeDocument turns nested lists of (group key, key/value) pairs into a
 * Document of JSON objects, and makeNumberedDocument generates such lists from counters before
 * handing them to makeDocument.
 */
#pragma once

#include "document/JsonObject.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tessaly::test {

using Strings = std::vector<std::pair<std::string, JsonValue>>;
using Groups = std::vector<std::pair<std::string, Strings>>;

// A document written as nested lists: groups of (key, value) strings.
inline Document makeDocument(const Groups &groups)
{
    Document document;
    for (const auto &[groupKey, strings] : groups) {
        JsonObject group;
        // Inside a group a repeated key goes through insertOrAssign, so the later value replaces
        // the earlier one.
        for (const auto &[key, value] : strings)
            group.insertOrAssign(key, value);
        document.insertOrAssign(groupKey, JsonValue::object(std::move(group)));
    }
    return document;
}

inline JsonValue text(const char *value) { return JsonValue::text(value); }

// `count` groups "group0"... of `perGroup` texts each.
inline Document makeNumberedDocument(int count, int perGroup)
{
    Groups groups;
    for (int g = 0; g < count; ++g) {
        Strings strings;
        for (int s = 0; s < perGroup; ++s)
            strings.emplace_back("key" + std::to_string(s), JsonValue::text("text " + std::to_string(s)));
        // makeNumberedDocument(2, 1) yields group0 and group1, each holding key0 with the text
        // "text 0".
        groups.emplace_back("group" + std::to_string(g), std::move(strings));
    }
    return makeDocument(groups);
}

}  // namespace tessaly::test
