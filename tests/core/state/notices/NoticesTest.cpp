// The message bar's notice: a message and a suggestion beside it go after
// four seconds, an offer stays until it is answered.
#include "AlignedFixture.h"

#include "state/editing/SetEditor.h"

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

// Waits out the message's four seconds and a little more.
bool waitPastTheMessage(QSignalSpy &spy) { return spy.wait(Notices::shownForMs + 2000); }

TEST(Notices, AMessageAndItsSuggestionGoAfterTheirTimeAnOfferStays)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json", "fr.json"});
    Notices &notices = *set.state.notices();

    set.state.editor()->deleteItem(0, {"open"});
    ASSERT_TRUE(notices.showing());
    EXPECT_EQ(notices.actionText(), "Undo");
    QSignalSpy gone(&notices, &Notices::showingChanged);
    ASSERT_TRUE(waitPastTheMessage(gone));
    EXPECT_FALSE(notices.showing());

    notices.show("Saved");
    EXPECT_TRUE(notices.showing());
    ASSERT_TRUE(waitPastTheMessage(gone));
    EXPECT_FALSE(notices.showing());
    EXPECT_EQ(gone.count(), 3);

    // A refusal's "Open anyway" stays past the message's time.
    AlignedSet refused;
    refused.load([&] { refused.state.loader()->openFiles({refused.path("en.json"), refused.path("de.json")}); });
    Notices &offer = *refused.state.notices();
    ASSERT_EQ(offer.actionText(), "Open anyway");
    QSignalSpy changed(&offer, &Notices::showingChanged);
    EXPECT_FALSE(changed.wait(Notices::shownForMs + 1000));
    EXPECT_TRUE(offer.showing());
    offer.withdrawAction();
    EXPECT_FALSE(offer.showing());
}

}  // namespace
}  // namespace tessaly::test
