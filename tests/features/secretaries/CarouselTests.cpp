// The secretaries' carousel: single steps between two positions, the page text on every move,
// and the avatar strip's masks.
#include <gtest/gtest.h>

#include "features/secretaries/SecretaryPanelFixture.h"

namespace features_test {
namespace {

// Steps the carousel between pages and compares the indices reported to a listener with the page
// text after each move, then checks that the masks follow ownership. GoCase holds a start, a
// target and every index that must be reported between them, the target included.
struct GoCase {
    int target, current;
    std::vector<int> steps;
};

TEST_F(SecretaryPanelTest, SetMyGosTakesSingleStepsAndThePageTextFollowsEach) {
    BootMoneyLayer(0, 2);
    BuildPanel();
    features::SlideCanCoverScrollView& slide = *panel->MySlide;
    std::vector<int> seen;
    slide.OnItemChanged().AddListener([&](int index) { seen.push_back(index); });
    // From 2 to 5 the listener hears 3, 4, 5; an equal start and target must report nothing.
    const GoCase cases[] = {{5, 2, {3, 4, 5}}, {2, 5, {4, 3, 2}}, {3, 3, {}}};
    for (const GoCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " from " + std::to_string(c.current));
        slide.SetMyShow(c.current);
        Step(40);
        // Drops whatever the positioning reported, so only SetMyGos is measured.
        seen.clear();
        slide.SetMyGos(c.target, c.current);
        EXPECT_EQ(seen, c.steps);
        EXPECT_EQ(slide.currentIndex(), c.target);
        EXPECT_EQ(slide.pageText->Text(), std::to_string(c.target) + "/27");
    }
    // The last case left the carousel on 3, so one step gives 4.
    slide.GoToNow(1, true);
    EXPECT_EQ(slide.pageText->Text(), "4/27");  // the arrows' steps too
    slide.Init();
    EXPECT_EQ(slide.currentIndex(), 1);
    EXPECT_FLOAT_EQ(slide.lastProportion(), 0);
    EXPECT_EQ(slide.pageText->Text(), "1/27");
}

TEST_F(SecretaryPanelTest, AvatarsAreMaskedWhileTheirSecretaryIsNotOwned) {
    Own(8, 1, "1000000");
    BootMoneyLayer(0, 2);
    BuildPanel();
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(panel->Avatars[i]->ItemCoding, "Secretary_" + std::to_string(i));
        EXPECT_EQ(panel->Avatars[i]->Mask->Enabled(), i != 8) << i;
        EXPECT_EQ(panel->AllCharacter[i]->Mask->Enabled(), i != 8) << i;
    }
    // No Step follows: the grant itself must lift the mask.
    panel->SignGetMS(0);
    EXPECT_FALSE(panel->Avatars[0]->Mask->Enabled());
}

}  // namespace
}  // namespace features_test
