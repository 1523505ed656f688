/*
 * Checks how an egg's rarity picks its effect name and its colour from the production settings. A
 * settings object filled by hand covers the choice of entry and its fallback, and the last test
 * loads the settings from the content. Until that load has completed, the lookups give only empty
 * results.
 */
#include "outgame/breeding/hatching/EggProduction.h"
#include "data/breeding/BreedingRecords.h"
#include "engine/render/Texture.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

Ptr<MonsterEggModel> Egg(Rarity rarity) {
    const auto egg = Make<MonsterEggModel>();
    egg->Rarity = rarity;
    return egg;
}

TEST(EggProductionTest, AnEggTakesTheEntryOfItsRarityAndNoEggOrARarityPastTheListEntryZero) {
    const auto config = Make<EggProductionConfig>();
    // The rarity is the index. Star1 keeps its empty entry and does not fall back to "plain",
    // while Star3 would be index 3 in a list of three and so takes entry zero.
    config->m_RarityEffects = {"plain", "", "sparkle"};
    const struct {
        Ptr<MonsterEggModel> egg;
        const char* effect;
    } cases[] = {
        {nullptr, "plain"},
        {Egg(Rarity::Star0), "plain"},
        {Egg(Rarity::Star1), ""},
        {Egg(Rarity::Star2), "sparkle"},
        {Egg(Rarity::Star3), "plain"},
        {Egg(Rarity::Star8), "plain"},
    };
    EggProduction production;
    production.SetConfig(config);
    // The message shows -1 for the case without an egg, since there is no rarity to read from it.
    for (const auto& [egg, effect] : cases)
        EXPECT_EQ(production.GetRareEffect(egg), effect) << (egg ? static_cast<int>(egg->Rarity) : -1);
    // Entry zero is itself the fallback, so a list without one gives an empty string.
    EXPECT_EQ(EggProductionConfig().GetEffect(nullptr), "") << "an empty list";
}

TEST(EggProductionTest, OnlyAnEggAboveStarZeroIsRare) {
    EXPECT_FALSE(EggProduction::IsHighRare(Rarity::Star0));
    EXPECT_TRUE(EggProduction::IsHighRare(Rarity::Star1));
    // The check also takes a whole egg, by reference, so a null egg cannot be passed to it.
    EXPECT_TRUE(EggProduction::IsHighRare(*Egg(Rarity::Star8)));
}

TEST(EggProductionTest, TheSettingsLoadFromTheContentAndNothingIsAskedOfThemBefore) {
    StartAssets();
    const auto production = Make<EggProduction>();
    EXPECT_FALSE(production->IsLoaded());
    // Asking before the load is allowed: the colour is null and the effect name empty.
    EXPECT_FALSE(production->GetColor(Egg(Rarity::Star2)));
    EXPECT_EQ(production->GetRareEffect(Egg(Rarity::Star2)), "");

    const auto loaded = production->Load();
    // The load finishes over several frames, so frames are run until it reports its end, whether
    // it succeeded or failed; the next line tells the two apart.
    ASSERT_TRUE(RunUntil([&] { return loaded->Completed(); }));
    ASSERT_TRUE(loaded->Succeeded()) << loaded->GetError().ToString();
    EXPECT_TRUE(production->IsLoaded());
    const Ptr<Engine::Texture> plain = production->GetColor(Egg(Rarity::Star0));
    ASSERT_TRUE(plain);
    // Star3 has a texture of its own, while Star8 gets the one of Star0.
    EXPECT_NE(production->GetColor(Egg(Rarity::Star3)), plain);
    EXPECT_EQ(production->GetColor(Egg(Rarity::Star8)), plain);
    EXPECT_EQ(production->GetRareEffect(Egg(Rarity::Star0)), "");
    EXPECT_EQ(production->GetRareEffect(Egg(Rarity::Star2)), "ef_ui_itemget_rare");
}

} // namespace
} // namespace Velk
