/*
 * Checks when material entries allow their count to change, and how a held button repeats an
 * action. Entries share one money model and one needed-experience model, so a click on one entry
 * can switch the buttons of another. The fixture plays the owner: its click handlers change both
 * models, and the entries react to the new values. The long-tap tests count runs frame by frame,
 * with one repetition kept per name.
 */
#include "data/items/MaterialRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "outgame/upgrade/materials/UpgradeLongTapController.h"
#include "outgame/upgrade/materials/UpgradeMaterialSelectViewModel.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A list's entries over one payable amount and one experience still needed, which the owner lowers as counts rise.
struct UpgradeMaterialEntries : testing::Test {
    // Builds an entry on the shared models and attaches the owner's handlers. Plus and minus share
    // one lambda that differs by sign: plus takes COST from the money and the entry's Exp from the
    // need, minus gives both back.
    Ptr<UpgradeMaterialSelectViewModel> Entry(int32_t owned, int32_t count, int32_t exp) {
        const auto item = Record<UpgradeMaterialModel>(R"({"UpgradeMaterialId": 1, "Name": "Ember Shard", "Exp": )" +
                                                       std::to_string(exp) + "}");
        const auto entry = Make<UpgradeMaterialSelectViewModel>();
        entry->Setup(item, owned, COST, money, needed, count);
        const auto spend = [this](int32_t sign) {
            return [this, sign](const Ptr<UpgradeMaterialSelectViewModel>& changed) {
                money->Update(money->GetValue() - sign * COST);
                // The need stops at 0, so surplus experience is forgotten: with 10 left, adding 20
                // gives 0, and taking it off again gives 20 rather than 10.
                needed->Update(std::max(0, needed->GetValue() - sign * changed->Model()->Exp));
            };
        };
        entry->OnClickPlus.Add(spend(1));
        entry->OnClickMinus.Add(spend(-1));
        return entry;
    }

    static constexpr int32_t COST = 100;
    Ptr<SimpleModel<int32_t>> money = Make<SimpleModel<int32_t>>(1000);
    Ptr<SimpleModel<int32_t>> needed = Make<SimpleModel<int32_t>>(50);
};

TEST_F(UpgradeMaterialEntries, TheCountStaysWithinWhatIsOwned) {
    // With 1 experience per item, 50 needed and 1000 to spend, neither shared amount runs out, so
    // ownership is the one limit at work here.
    const auto full = Entry(3, 3, 1);
    EXPECT_EQ(full->PossesionValue(), 3);
    EXPECT_FALSE(full->PlusButtonInteractable()) << "all three in use";
    EXPECT_TRUE(full->MinusButtonInteractable());
    const auto none = Entry(3, 0, 1);
    EXPECT_FALSE(none->MinusButtonInteractable()) << "none in use";
    EXPECT_TRUE(none->PlusButtonInteractable());
    none->ClickPlus(none);
    EXPECT_EQ(none->Count(), 1);
    EXPECT_TRUE(none->MinusButtonInteractable());
    none->SetCount(3);
    EXPECT_FALSE(none->PlusButtonInteractable());
}

TEST_F(UpgradeMaterialEntries, PlusStopsOnEveryEntryOnceNoMoreExperienceOrMoneyIsLeft) {
    const auto small = Entry(10, 0, 20);
    const auto large = Entry(10, 0, 20);
    // Two clicks lower the need from 50 to 10, and the click on the other entry takes it to 0.
    small->ClickPlus(small);
    small->ClickPlus(small);
    EXPECT_TRUE(large->PlusButtonInteractable()) << "10 experience still needed";
    large->ClickPlus(large);
    EXPECT_EQ(needed->GetValue(), 0);
    EXPECT_FALSE(small->PlusButtonInteractable()) << "nothing more needed";
    EXPECT_FALSE(large->PlusButtonInteractable());
    large->ClickMinus(large);
    EXPECT_TRUE(small->PlusButtonInteractable()) << "needed again";

    // The need is 20 again at this point, so money alone decides: 99 does not cover a cost of 100.
    money->Update(COST - 1);
    EXPECT_FALSE(small->PlusButtonInteractable()) << "one more cannot be paid";
    EXPECT_FALSE(large->PlusButtonInteractable());
    money->Update(COST);
    EXPECT_TRUE(large->PlusButtonInteractable()) << "exactly paid";
}

struct UpgradeLongTap : testing::Test {
    // The runner has to be declared before the controller, whose initialiser uses it.
    Handle<RectTransform> runner = SceneObject::Create("Runner")->AddComponent<RectTransform>();
    Ptr<UpgradeLongTapController> controller = Make<UpgradeLongTapController>(runner);
    int ran = 0;
    bool held = true;
    // Both callbacks read the fixture's members at each call, so a test can flip held between
    // calls.
    Action<> count = [this] { ++ran; };
    std::function<bool()> holding = [this] { return held; };
};

TEST_F(UpgradeLongTap, AHoldRunsOnceAFrameFromTheFirstUnderOneName) {
    controller->StartLongTapEvent("plus", count, holding);
    EXPECT_EQ(ran, 1) << "at once, without a delay";
    controller->StartLongTapEvent("plus", count, holding);
    EXPECT_EQ(ran, 1) << "one repetition under a name";
    // One run came from the start itself and one follows in each of the three frames: 1 + 3 = 4.
    RunFrames(3);
    EXPECT_EQ(ran, 4);
    EXPECT_TRUE(controller->IsRunningCoroutine("plus"));
    EXPECT_FALSE(controller->IsRunningCoroutine("minus"));

    controller->EndLongTapEvent("plus");
    RunFrames(3);
    EXPECT_EQ(ran, 4) << "stopped";
    EXPECT_FALSE(controller->IsRunningCoroutine("plus"));
    controller->StartLongTapEvent("plus", count, holding);
    RunFrames(1);
    // The restart runs at once and again in the next frame: 4 + 1 + 1 = 6.
    EXPECT_EQ(ran, 6) << "a new one runs";
    controller->Dispose();
    RunFrames(2);
    EXPECT_EQ(ran, 6);
    EXPECT_FALSE(controller->IsRunningCoroutine("plus"));
}

TEST_F(UpgradeLongTap, AHoldThatEndsByItselfKeepsItsNameUntilEnded) {
    held = false;
    controller->StartLongTapEvent("minus", count, holding);
    EXPECT_EQ(ran, 0) << "the check fails at once: nothing runs";
    // Holding again does not revive the ended repetition, and a new start is ignored until
    // EndLongTapEvent frees the name.
    held = true;
    controller->StartLongTapEvent("minus", count, holding);
    RunFrames(2);
    EXPECT_EQ(ran, 0) << "the ended one still holds its name";
    controller->EndLongTapEvent("minus");
    controller->StartLongTapEvent("minus", count, holding);
    EXPECT_EQ(ran, 1);
}

} // namespace
} // namespace Velk
