#pragma once

#include "document/JsonObject.h"

#include <string>

namespace tessaly::test {

// A compact picture of a value: texts in quotes with their bytes as they are,
// literals bare, members and elements in their order.
inline std::string picture(const JsonValue &value);

inline std::string picture(const JsonObject &object)
{
    std::string out = "{";
    for (const JsonObject::Member &member : object) {
        if (out.size() > 1)
            out += ',';
        out += std::string(member.key) + ':' + picture(member.value);
    }
    return out + '}';
}

inline std::string picture(const JsonValue &value)
{
    switch (value.kind()) {
    case JsonValue::Kind::Text:
        return '"' + std::string(value.scalar()) + '"';
    case JsonValue::Kind::Literal:
        return std::string(value.scalar());
    case JsonValue::Kind::Array: {
        std::string out = "[";
        for (const JsonValue &element : value.asArray()) {
            if (out.size() > 1)
                out += ',';
            out += picture(element);
        }
        return out + ']';
    }
    case JsonValue::Kind::Object:
        return picture(value.asObject());
    }
    return {};
}

}  // namespace tessaly::test
