#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "actors/players/PlayerParameter.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/UIEnchantIcons.h"
#include "combat/status/CharacterStatus.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/statuswindows/UIPlayerStatus.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(PartyPanel, TheMainPanelsRowShowsTheUnitsStatusEffectsWhileTheyLast) {
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    player->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                         Make<PlayerParameter>(), nullptr);
    const Handle<SceneObject> party =
        ShowPage(R"("/Party": {"template": "UI/New/InGameMain/UIInGamePartyStatus"})")->Find("Party");
    const Handle<UIPlayerStatus> panel = party->Find("Main")->GetComponent<UIPlayerStatus>();
    panel->SetPlayerUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr), nullptr);
    RunFrames(1);
    EXPECT_FALSE(party->Find("Main/Element")->GetComponent<Image>()->IsEnabled()) << "a unit without an element";
    const Handle<UIEnchantIconList> row = party->Find("Main/Effects")->GetComponent<UIEnchantIconList>();
    ASSERT_EQ(row->Slots().size(), 4u);

    const auto buff = Make<EnchantEffectParameter>();
    buff->EffectType = AdditionalEffectType::AttackBuff;
    buff->ID = 6;
    buff->DurationTime = 2;
    player->GetEnchantStatus()->Apply(buff, nullptr);
    RunFrames(1);
    ASSERT_EQ(row->Entries().size(), 1u);
    EXPECT_TRUE(row->Slots().front()->IsShown()) << "with the generated icon";
    EXPECT_EQ(row->Slots().front()->IconType(), UIEnchantIcon::Type::Buff);
    RunSeconds(2.5);
    EXPECT_TRUE(row->Entries().empty()) << "gone with the effect";
    panel->SetPlayerUnit(nullptr, nullptr);
    player->GetEnchantStatus()->Apply(buff, nullptr);
    EXPECT_TRUE(row->Entries().empty()) << "an unbound panel follows nothing";
}

TEST(PartyPanel, FourSlotsPageThroughFiveEffectsOnTheMainPanel) {
    OffScreen screen(640, 360);
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    player->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                         Make<PlayerParameter>(), nullptr);
    const Handle<SceneObject> party =
        ShowPage(R"("/Party": {"template": "UI/New/InGameMain/UIInGamePartyStatus"})")->Find("Party");
    const Handle<UIPlayerStatus> panel = party->Find("Main")->GetComponent<UIPlayerStatus>();
    panel->SetPlayerUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr), nullptr);
    RunFrames(1);
    const Handle<UIEnchantIconList> row = party->Find("Main/Effects")->GetComponent<UIEnchantIconList>();
    int id = 100;
    for (const AdditionalEffectType type :
         {AdditionalEffectType::AttackBuff, AdditionalEffectType::DefenseBuff, AdditionalEffectType::MagicAtkBuff,
          AdditionalEffectType::AttackDebuff, AdditionalEffectType::DefenseDebuff}) {
        const auto effect = Make<EnchantEffectParameter>();
        effect->EffectType = type;
        effect->ID = ++id;
        effect->DurationTime = 30;
        player->GetEnchantStatus()->Apply(effect, nullptr);
    }
    RunFrames(1);
    ASSERT_EQ(row->Entries().size(), 5u);
    const auto shown = [&] {
        return std::ranges::count_if(row->Slots(), [](const Handle<UIEnchantIcon>& slot) { return slot->IsShown(); });
    };
    EXPECT_EQ(shown(), 1) << "the fifth opens the second page";
    screen.Screenshot("party-effects-second-page");
    RunSeconds(4.5);
    EXPECT_EQ(shown(), 4) << "then the first page comes round again";
    screen.Screenshot("party-effects-first-page");
}

} // namespace
} // namespace Velk
