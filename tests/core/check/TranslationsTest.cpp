/*
 * Checks that Completeness::percent rounds to the nearest percent but keeps a partial count
 * between 1 and 99 (1 of 534 gives 1, 533 of 534 gives 99), and that an empty set counts as 100.
 */
#include "check/Translations.h"

#include <gtest/gtest.h>

using namespace tessaly;

TEST(Completeness, APercentageNeverRoundsToDoneOrToNothing)
{
    const struct {
        std::size_t translated, total;
        int percent;
    } cases[] = {
        {0, 0, 100}, {0, 534, 0}, {1, 534, 1}, {512, 534, 96}, {533, 534, 99}, {534, 534, 100}, {1, 3, 33},
    };
    for (const auto &c : cases)
        EXPECT_EQ((Completeness{c.translated, c.total, 0}.percent()), c.percent) << c.translated << " of " << c.total;
}
