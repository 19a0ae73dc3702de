/*
 * Reads a text with ICU's MessagePattern and walks the parsed parts to list an ICU message's
 * placeholders and its choosing arguments. read() parses once and, when ICU reports only a missing
 * "other", retries with an empty " other{}" inserted before closing braces in turn. It keeps each
 * insertion that does not bring a different error and records where its selector stands. The
 * Parsed record then holds the pattern, the possibly mended text and those positions, and both
 * placeholders() and choices() read it; choices() skips the recorded selectors so that a mended
 * plural still shows it lacks "other".
 */
#include "IcuMessage.h"

#include <unicode/messagepattern.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <set>

namespace tessaly {

namespace {

using Part = icu::MessagePattern::Part;
using PartType = UMessagePatternPartType;

constexpr char16_t addedOther[] = u" other{}";
// Eight UTF-16 units with the space: the length inserted, and the distance read() moves to reach
// the closing brace the insertion went before.
constexpr int addedOtherLength = 8;
// Texts are short; a plural that lacks "other" is mended by trying each
// closing brace, which costs a parse each, so only so many are tried.
constexpr int mostBracesTried = 64;

// Resets status first, since ICU calls do nothing when handed a status that already holds a
// failure, and read() reuses one status across tries.
bool parse(icu::MessagePattern &pattern, const icu::UnicodeString &text, UErrorCode &status)
{
    status = U_ZERO_ERROR;
    UParseError where;
    pattern.parse(text, &where, status);
    return U_SUCCESS(status);
}

std::string utf8Of(const icu::UnicodeString &text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

struct IcuMessage::Parsed {
    // Declared before pattern so it is initialized first and can take the MessagePattern
    // constructor's status.
    UErrorCode created = U_ZERO_ERROR;
    icu::MessagePattern pattern{created};
    icu::UnicodeString text;  // as read, mended where it lacked an "other"
    std::vector<int32_t> addedOthers;  // where the "other" selectors that mend the text stand

    // The part after an ARG_START names the argument: "{0}" gives "0", otherwise the name as
    // written.
    std::string argumentName(int32_t argStart) const
    {
        const Part &name = pattern.getPart(argStart + 1);
        if (name.getType() == UMSGPAT_PART_TYPE_ARG_NUMBER)
            return std::to_string(name.getValue());
        return utf8Of(pattern.getSubstring(name));
    }

    bool isAdded(const Part &selector) const
    {
        // A linear search; read() records at most mostBracesTried positions.
        return std::find(addedOthers.begin(), addedOthers.end(), selector.getIndex()) != addedOthers.end();
    }

    // The placeholders of the message that starts at part `start` (a MSG_START).
    void collect(int32_t start, const TextScanner &scanText, std::vector<std::string> &found) const
    {
        const int32_t limit = pattern.getLimitPartIndex(start);
        // Where the current run of literal text began: just past a branch's opening brace, or 0
        // for the whole message.
        int32_t textStart = pattern.getPart(start).getLimit();
        // Hands the literal run up to `end` to scanText, only when there is a scanner and the run
        // is not empty.
        const auto literalUpTo = [&](int32_t end) {
            if (end > textStart && scanText)
                scanText(utf8Of(pattern.getPatternString().tempSubStringBetween(textStart, end)), found);
        };
        for (int32_t i = start + 1; i < limit; ++i) {
            const Part &part = pattern.getPart(i);
            const PartType type = part.getType();
            // Quoting apostrophes, inserted characters and "#" split the literal run and their own
            // characters are dropped, so the scanner sees text with quoting undone.
            if (type == UMSGPAT_PART_TYPE_SKIP_SYNTAX || type == UMSGPAT_PART_TYPE_INSERT_CHAR
                || type == UMSGPAT_PART_TYPE_REPLACE_NUMBER) {
                literalUpTo(part.getIndex());
                textStart = part.getLimit();
                continue;
            }
            if (type != UMSGPAT_PART_TYPE_ARG_START)
                continue;
            literalUpTo(part.getIndex());
            const int32_t argLimit = pattern.getLimitPartIndex(i);
            // Each argument counts once by name, whatever its type.
            found.push_back('{' + argumentName(i) + '}');
            // Branch placeholders gather in a set, so one named in several branches counts once
            // and they come out sorted, not in text order: {n, plural, one {{x} file} other {{x}
            // {y} files}} gives "{n}", "{x}", "{y}".
            std::set<std::string> inBranches;
            // Starts past the name part; offsets, numeric values and selectors are passed over,
            // and each branch is collected by recursion, then skipped to its MSG_LIMIT.
            for (int32_t j = i + 2; j < argLimit; ++j) {
                if (pattern.getPartType(j) != UMSGPAT_PART_TYPE_MSG_START)
                    continue;
                std::vector<std::string> branch;
                collect(j, scanText, branch);
                inBranches.insert(branch.begin(), branch.end());
                j = pattern.getLimitPartIndex(j);
            }
            found.insert(found.end(), inBranches.begin(), inBranches.end());
            i = argLimit;
            // Literal text resumes after the argument's closing brace; the loop's increment moves
            // past the ARG_LIMIT part.
            textStart = pattern.getPart(argLimit).getLimit();
        }
        // The literal tail before the message's end: a branch's closing brace, or the end of the
        // whole text.
        literalUpTo(pattern.getPart(limit).getIndex());
    }
};

IcuMessage::IcuMessage()
    : m_parsed(std::make_unique<Parsed>())
{
}

// Defaulted here, where Parsed is complete, because unique_ptr's deleter needs the full type.
IcuMessage::IcuMessage(IcuMessage &&) noexcept = default;
IcuMessage &IcuMessage::operator=(IcuMessage &&) noexcept = default;
IcuMessage::~IcuMessage() = default;

std::optional<IcuMessage> IcuMessage::read(std::string_view wtf8)
{
    IcuMessage message;
    Parsed &parsed = *message.m_parsed;
    // Positions used below are UTF-16 units of this converted text, not bytes of the input.
    parsed.text = icu::UnicodeString::fromUTF8(icu::StringPiece(wtf8.data(), int32_t(wtf8.size())));
    UErrorCode status;
    if (parse(parsed.pattern, parsed.text, status))
        return message;
    if (status != U_DEFAULT_KEYWORD_MISSING)
        return std::nullopt;
    // ICU reads left to right and stops at the first fault, so an "other"
    // added before a closing brace either mends the argument it closes (the
    // fault moves on, or goes) or breaks the text at once (another fault),
    // and is then taken back.
    int tried = 0;
    // Braces are tried left to right, and every '}' found, quoted or not, counts toward the limit.
    for (int32_t at = 0; at < parsed.text.length() && tried < mostBracesTried; ++at) {
        if (parsed.text[at] != u'}')
            continue;
        ++tried;
        icu::UnicodeString mended(parsed.text);
        // Tried at the last brace, "{n, plural, one {x}}" becomes "{n, plural, one {x} other{}}".
        mended.insert(at, addedOther, addedOtherLength);
        // A different fault means this brace closes no argument lacking "other"; the copy is
        // dropped and parsed.text stays as it was.
        if (!parse(parsed.pattern, mended, status) && status != U_DEFAULT_KEYWORD_MISSING)
            continue;
        parsed.text = mended;
        // The selector word starts one past the inserted space. Later insertions all lie further
        // right, so positions already recorded stay valid.
        parsed.addedOthers.push_back(at + 1);
        if (U_SUCCESS(status))
            return message;
        // Now on the same closing brace, moved eight on; the loop's increment passes it.
        at += addedOtherLength;
    }
    // Reached when the tries run out or no brace mends every fault.
    return std::nullopt;
}

std::vector<std::string> IcuMessage::placeholders(const TextScanner &scanText) const
{
    std::vector<std::string> found;
    // Part 0 is the whole message's MSG_START.
    m_parsed->collect(0, scanText, found);
    return found;
}

std::vector<IcuMessage::Choice> IcuMessage::choices() const
{
    std::vector<Choice> choices;
    const icu::MessagePattern &pattern = m_parsed->pattern;
    // Every part in order, so an argument nested in a branch comes after its parent and gives a
    // choice of its own.
    for (int32_t i = 0; i < pattern.countParts(); ++i) {
        const Part &part = pattern.getPart(i);
        if (part.getType() != UMSGPAT_PART_TYPE_ARG_START)
            continue;
        Choice choice;
        // Simple and choice arguments select no plural form.
        switch (part.getArgType()) {
        case UMSGPAT_ARG_TYPE_PLURAL:
            choice.type = Choice::Type::Plural;
            break;
        case UMSGPAT_ARG_TYPE_SELECTORDINAL:
            choice.type = Choice::Type::SelectOrdinal;
            break;
        case UMSGPAT_ARG_TYPE_SELECT:
            choice.type = Choice::Type::Select;
            break;
        default:
            continue;
        }
        choice.argument = m_parsed->argumentName(i);
        // The selectors of this argument, not of those nested in its branches.
        const int32_t limit = pattern.getLimitPartIndex(i);
        // From past the name; a plural offset or an explicit selector's numeric value is neither a
        // selector nor a branch and is passed over.
        for (int32_t j = i + 2; j < limit; ++j) {
            const Part &selector = pattern.getPart(j);
            if (selector.getType() == UMSGPAT_PART_TYPE_MSG_START) {
                j = pattern.getLimitPartIndex(j);
                continue;
            }
            // An inserted "other" is left out, so the check reports it as lacking.
            if (selector.getType() != UMSGPAT_PART_TYPE_ARG_SELECTOR || m_parsed->isAdded(selector))
                continue;
            const std::string keyword = utf8Of(pattern.getSubstring(selector));
            // Explicit selectors such as "=0" are not categories.
            if (!keyword.starts_with('='))
                choice.keywords.push_back(keyword);
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

}  // namespace tessaly
