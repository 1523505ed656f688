#include "outgame/lists/abilities/AbilityIconViewModels.h"

#include "data/skills/PassiveSkillRecords.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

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
    plain->OnPlayIconSEEvent.Add([&](int32_t rarity) { sounds.push_back(100 + rarity); });
    plain->PlayBadgeSEEvent();
    plain->PlayIconSEEvent();
    EXPECT_EQ(sounds, std::vector<int32_t>{2}) << "the icon's own sound waits for an animation name";
}

} // namespace
} // namespace Velk
