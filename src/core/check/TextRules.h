#pragma once

#include "check/plural/PluralChecks.h"
#include "check/Translations.h"

#include <QString>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The rules one text of a file is held to beside its source's text, one row
// each: tessaly-cli's check reports a broken one, and the orange mark of the
// text's cell says why. Each is a pure function of the text where it
// stands; a new rule is one more function and one more row.

// Which kinds of problem a check looks for.
struct ProblemKinds {
    bool missing = false;       // a later file lacks the string, or every form of a plural
    bool placeholders = false;  // a later file's text has other placeholders than the source's
    bool plurals = false;       // a file lacks forms its language needs, or has forms it does not use
};

// A text of one file for one string of the source; never empty (an empty
// text is missing, which no rule here decides).
struct TextToCheck {
    std::string_view text;
    std::size_t file;  // 0 for the source's own text
    // The source's placeholders, with those an ARB string declares; null
    // where the source holds no text for the string.
    const std::vector<std::string> *sourcePlaceholders;
    const FileLanguage &language;  // the file's
    // The text is one form of an i18next plural, whose forms are measured
    // as the plural's (see PluralNotes.h), not as a message's.
    bool pluralForm = false;
};

struct TextRule {
    Translation kind;           // as a StringProblem names it
    bool ProblemKinds::*asked;  // the kind that asks for the rule
    // Why the text breaks the rule ("lacks {name}"); empty where it keeps it.
    QString (*reason)(const TextToCheck &text);
};

// In the order their reasons are listed and joined ("; ").
std::span<const TextRule> textRules();

// What tessaly-cli names a kind of problem: "missing", "placeholders", "plurals".
QString kindName(Translation kind);

}  // namespace tessaly
