/*
 * Covers the icon, badge and list view models that show ability slots. A slot carries its own
 * rarity and an ability id, and the stored ability adds its name, sub-rarity and details. From
 * these the icon derives what it shows and which effect it may play, while a state provider can
 * override highlight, effect and colour from outside. The badge builds on the icon and keeps a
 * separate animation, sound and effect for the empty slot.
 */
#include "outgame/lists/abilities/AbilityIconViewModels.h"

#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "outgame/lists/abilities/AbilityListViewModel.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Builds the slot's JSON from the two numbers: Slot(4, 1) gives {"Rarity": 4, "PassiveSkillId":
// 1}. The tests pass id 0 for an empty slot.
Ptr<PassiveSkillStatusModel> Slot(int rarity, int passiveSkillId) {
    return Record<PassiveSkillStatusModel>(R"({"Rarity": )" + std::to_string(rarity) + R"(, "PassiveSkillId": )" +
                                           std::to_string(passiveSkillId) + "}");
}

// The shown rarity is the slot's; a rarity-5 slot plays the effect of its ability's sub-rarity above 4, any other
// its own; an empty slot shows only its frame.
TEST(AbilityIconViewModel, TheEffectRarityFollowsTheSlotAndARarityFiveAbilitysSubRarity) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 1, "Name": "Keen Eye", "Rarity": 5, "SubRarity": 3})");
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 2, "Name": "Plain", "Rarity": 5, "SubRarity": 0})");
    struct Case {
        int slotRarity;
        int passiveSkillId;
        bool hasSkill;
        Rarity effect;
    };
    // In a rarity-5 slot the sub-rarity is added to 4: ability 1 gives 4 + 3 = 7 and ability 2
    // gives 4 + 0 = 4, so its effect is below the shown rarity. Ability 1 in a rarity-4 slot keeps
    // 4, as its sub-rarity counts only at 5.
    for (const Case& each : {Case{5, 1, true, Rarity::Star7}, Case{4, 1, true, Rarity::Star4},
                             Case{5, 2, true, Rarity::Star4}, Case{3, 0, false, Rarity::Star3}}) {
        SCOPED_TRACE(std::to_string(each.slotRarity) + " " + std::to_string(each.passiveSkillId));
        const auto icon = Make<AbilityIconViewModel>();
        icon->Setup(Slot(each.slotRarity, each.passiveSkillId));
        EXPECT_EQ(icon->HasSkill(), each.hasSkill);
        EXPECT_EQ(icon->Rarity(), static_cast<Rarity>(each.slotRarity));
        EXPECT_EQ(icon->EffectRarity(), each.effect);
    }
}

// A badge of a filled slot is the ability's icon marked unique; an empty one is a plain badge of the slot's rarity,
// whose animation and sound are its own.
TEST(AbilityBadgeViewModel, AnEmptySlotIsAPlainBadgeAndAFilledOneAUniqueIcon) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 1, "Name": "Keen Eye", "Rarity": 3})");
    const auto filled = Make<AbilityBadgeViewModel>();
    filled->SetupBadge(Slot(3, 1));
    EXPECT_FALSE(filled->IsBadge());
    EXPECT_TRUE(filled->IsUniqueSkill());
    EXPECT_EQ(filled->Name(), "Keen Eye");
    // The same call drives a different property by kind of badge: the filled one passes the name
    // to the icon's change animation, the plain one further down to its badge animation.
    filled->SetBadgeAnimation("show");
    EXPECT_EQ(filled->ChangeRarityAnimation(), "show");
    EXPECT_EQ(filled->BadgeAnimation(), "");

    const auto plain = Make<AbilityBadgeViewModel>();
    plain->SetupBadge(Slot(2, 0));
    EXPECT_TRUE(plain->IsBadge());
    EXPECT_FALSE(plain->IsUniqueSkill());
    EXPECT_EQ(plain->BadgeRarity(), Rarity::Star2);
    plain->SetBadgeAnimation("show");
    EXPECT_EQ(plain->BadgeAnimation(), "show");
    EXPECT_EQ(plain->ChangeRarityAnimation(), "");
    std::vector<int32_t> sounds;
    plain->OnPlayBadgeSEEvent.Add([&](int32_t rarity) { sounds.push_back(rarity); });
    // The 100 marks the icon's sounds, so one list shows which event fired. A single 2 is the
    // badge's sound; an icon sound would have added a number of 100 or more.
    plain->OnPlayIconSEEvent.Add([&](int32_t rarity) { sounds.push_back(100 + rarity); });
    plain->PlayBadgeSEEvent();
    plain->PlayIconSEEvent();
    EXPECT_EQ(sounds, std::vector<int32_t>{2}) << "the icon's own sound waits for an animation name";
}

// The screen's state greys the icon and switches its highlight and effect; a slot's icon and a master's differ in
// what the state reaches.
TEST(AbilityIconViewModel, TheStateProviderGreysHighlightsOrSilencesTheIcon) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 1, "Name": "Keen Eye", "Rarity": 3, "Details": [{"Type": 1}]})");
    const auto icon = Make<AbilityIconViewModel>();
    // The test keeps hold of the provider, so that each Update after the Setup has to reach the
    // icon by itself.
    const auto state = Make<SimpleModel<AbilityIconState>>(AbilityIconState::Normal);
    icon->Setup(Slot(4, 1), state);
    EXPECT_TRUE(icon->IsEnableRarityHighlight());
    EXPECT_TRUE(icon->IsEnableRarityEffect());
    EXPECT_FALSE(icon->Icon().AssetName.empty()) << "an ability with details has its picture";
    state->Update(AbilityIconState::Disable);
    // Disable darkens the picture to 0.4 and turns highlight and effect off together; NoEffect
    // below restores the colour and the highlight and stops only the effect.
    EXPECT_FLOAT_EQ(icon->MultiplyColor().r, 0.4f);
    EXPECT_FALSE(icon->IsEnableRarityHighlight());
    EXPECT_FALSE(icon->IsEnableRarityEffect());
    state->Update(AbilityIconState::NoEffect);
    EXPECT_FLOAT_EQ(icon->MultiplyColor().r, 1);
    EXPECT_TRUE(icon->IsEnableRarityHighlight());
    EXPECT_FALSE(icon->IsEnableRarityEffect());
    state->Update(AbilityIconState::Highlight);
    EXPECT_TRUE(icon->Highlight());
    EXPECT_EQ(icon->Rarity(), Rarity::Star4) << "the slot's rarity, restarted";

    // The same icon is set up again without a provider, and the earlier provider is updated
    // afterwards. That update must not switch the effect on for the slot that is now empty.
    icon->Setup(Slot(2, 0), nullptr);
    EXPECT_TRUE(icon->Icon().AssetName.empty()) << "an empty slot shows no picture";
    state->Update(AbilityIconState::Normal);
    EXPECT_FALSE(icon->IsEnableRarityEffect()) << "an empty slot plays no effect, whatever the state";
}

TEST(AbilityIconViewModel, TheRevealPlaysTheChangeEffectOfItsRarityAndTheStartCallbackRunsOnce) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 1, "Name": "Keen Eye", "Rarity": 3})");
    const auto icon = Make<AbilityIconViewModel>();
    // A training record without an ability comes first, so that HasSkill is seen to turn true with
    // the second Setup.
    icon->Setup(Make<PassiveSkillTrainingModel>());
    EXPECT_FALSE(icon->HasSkill());
    const auto training = Record<PassiveSkillTrainingModel>(R"({"PassiveSkillId": 1})");
    icon->Setup(training);
    EXPECT_TRUE(icon->HasSkill());
    EXPECT_EQ(icon->GetModel(), Ptr<Object>(training));
    icon->ShowAbility();
    EXPECT_TRUE(icon->IsActive());
    EXPECT_EQ(icon->ChangeRarityAnimation(), "show");
    EXPECT_EQ(icon->ChangeEffectRarity(), 3);
    std::vector<int32_t> sounds;
    icon->OnPlayIconSEEvent.Add(icon, [&](int32_t rarity) { sounds.push_back(rarity); });
    // Played between ShowAbility and HideAbility, this adds the ability's rarity, 3. The second
    // call comes after the hiding and must add nothing.
    icon->PlayIconSEEvent();
    icon->HideAbility();
    EXPECT_FALSE(icon->IsActive());
    EXPECT_EQ(icon->ChangeEffectRarity(), 0);
    icon->PlayIconSEEvent();
    EXPECT_EQ(sounds, (std::vector<int32_t>{3})) << "no sound without an animation";

    int done = 0;
    icon->OnCompleteStartAnimation = [&] { ++done; };
    // The completion is signalled twice, but the callback counts once, so a caller that needs it
    // again has to assign it again.
    icon->CompleteChangeStartAnimation();
    icon->CompleteChangeStartAnimation();
    EXPECT_EQ(done, 1);
}

TEST(AbilityListViewModel, SlotsKeepTheirOrderAndPlaceAndOnlyAbilitiesPlayTheirEffect) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 1, "Name": "Keen Eye", "Rarity": 2})");
    const auto list = Make<AbilityListViewModel>();
    // The empty slot is rarer and stands first, so sorting by rarity or moving filled slots
    // forward would be noticed in at least one of the checks below.
    list->Setup(std::vector{Slot(5, 0), Slot(2, 1)});
    EXPECT_EQ(list->AbilitiyCount(), 2);
    ASSERT_EQ(list->Abilities().Count(), 2);
    EXPECT_EQ(list->Abilities().GetAt(0)->Index, 0);
    EXPECT_EQ(list->Abilities().GetAt(1)->Index, 1);
    EXPECT_EQ(list->Abilities().GetAt(1)->Name(), "Keen Eye") << "slots are not sorted";
    // Stopping first makes sure that the effect seen on the second slot was switched on by
    // PlayEffect and is not left from the Setup.
    list->StopEffect();
    list->PlayEffect();
    EXPECT_FALSE(list->Abilities().GetAt(0)->IsEnableRarityEffect());
    EXPECT_TRUE(list->Abilities().GetAt(1)->IsEnableRarityEffect());
}

TEST(AbilityBadgeViewModel, APlainBadgePlaysItsOwnEffectAndLeavesTheIconsAlone) {
    const auto badge = Make<AbilityBadgeViewModel>();
    badge->SetupBadge(Slot(2, 0));
    badge->PlayBadgeEffect();
    EXPECT_EQ(badge->BadgeEffect(), 2);
    // The badge's effect number is 2, the slot's rarity, yet the icon's effect stays off: the two
    // are switched apart from each other.
    EXPECT_FALSE(badge->IsEnableRarityEffect());
    badge->StopBadgeEffect();
    EXPECT_EQ(badge->BadgeEffect(), 0);
}

} // namespace
} // namespace Velk
