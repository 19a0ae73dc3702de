/*
 * Checks that WTF-8 text converts to QString and back without loss, including lone surrogates.
 */
#include "document/Wtf8.h"

#include <gtest/gtest.h>

using namespace tessaly;

TEST(Wtf8, RoundTripsThroughQString)
{
    const struct {
        const char *name;
        std::string wtf8;
        // Counts UTF-16 units: the astral character needs a surrogate pair, while each lone
        // surrogate takes one unit.
        int utf16Length;
    } cases[] = {
        {"ascii", "Hello", 5},
        {"non-ascii", "Grüße, 日本", 9},
        {"astral pair", "\xF0\x9F\x98\x80", 2},
        {"lone high surrogate", "a\xED\xA0\x80z", 3},
        {"lone low surrogate", "\xED\xBF\xBF", 1},
    };
    for (const auto &c : cases) {
        const QString text = qStringFromWtf8(c.wtf8);
        EXPECT_EQ(text.size(), c.utf16Length) << c.name;
        EXPECT_EQ(wtf8FromQString(text), c.wtf8) << c.name;
    }
}

TEST(Wtf8, LoneSurrogateSurvivesAsUtf16Unit)
{
    const QString text = qStringFromWtf8("\xED\xA0\x80");
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0].unicode(), 0xD800);
}
