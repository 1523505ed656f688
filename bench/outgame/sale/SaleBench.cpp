/*
 * Measures the sale lists: how loading and sorting the weapon list grows from 100 to 1,000
 * weapons, and whether a resting frame of the weapon and mount monster lists allocates. The load
 * benchmark stores its own weapons for two made-up users and switches between them by signing in.
 * The frame benchmarks use a veteran account on a test server and push the real scenes.
 */
#include "app/root/GameCommonScene.h"
#include "data/battle/BattleRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/sale/SaleMountMonsterSelectScene.h"
#include "outgame/sale/SaleWeaponSelectScene.h"
#include "presentation/effects/EffectManager.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

/// A user's weapons, over 24 masters of every rarity, element and kind.
void StockWeapons(const std::string& userId, int count) {
    for (int index = 0; index < count; ++index) {
        const int weaponId = 1 + index % 24;
        // Masters are shared between users and stored only when first met: index 24 comes back to
        // weapon 1 and finds it. Index 5, for example, makes weapon 6 with rarity 2, element 0 and
        // kind 3. Doubled braces in the format stand for single ones in the JSON.
        if (!Database::I().Weapons().FindByKey(weaponId))
            Testing::Store<WeaponModel>(
                Engine::Format(R"({{"WeaponId": {0}, "Rarity": {1}, "ElementalType": {2}, "WeaponType": {3}}})",
                               weaponId, 1 + index % 4, index % 5, 1 + index % 3));
        // The user's id is part of the weapon's id, so two users' stocks do not collide. Every
        // fortieth weapon is a favourite, which makes 25 of 1,000 and 3 of 100.
        Testing::Store<UserWeaponModel>(Engine::Format(
            R"({{"UserId": "{0}", "UserWeaponId": "{0}-{1}", "WeaponId": {2}, "Level": {3}, "IsFavorite": {4}}})",
            userId, index, weaponId, 1 + index % 30, index % 40 == 0 ? "true" : "false"));
    }
}

// The bag's weapon list as it opens: the list read from the registry, then sorted by its default sort.
VELK_BENCHMARK(SaleWeaponListLoadAndSort) {
    StockWeapons("many", 1000);
    StockWeapons("few", 100);
    const auto director = Make<SortFilterDirector>();
    director->SetSortStrategies({"CombatPower", "Obtaining", "Id"});
    // Volatile, so the compiler has to keep the result of each run in use.
    volatile std::size_t sink = 0;
    const auto open = [&] {
        const auto list = Make<SaleItemList>(GeneralItemType::Weapon, 0);
        sink = sink + director->Execute(list->GetBaseList()).size();
    };
    // Signing in is the preparation and picks whose weapons the list reads; the opening itself is
    // the same for both.
    const auto times = Bench::TimeAlternately({
        {[] { Testing::SignIn("many"); }, open},
        {[] { Testing::SignIn("few"); }, open},
    });
    // Names the user afresh instead of relying on whoever the timing signed in last. The first
    // profile below needs this user too.
    Testing::SignIn("many");
    if (Make<SaleItemList>(GeneralItemType::Weapon, 0)->GetBaseList().size() != 1000)
        throw std::runtime_error("the list does not hold the thousand weapons");
    if (Bench::IsProfiling()) {
        Bench::Profiled("load and sort 1,000 weapons", open);
        Testing::SignIn("few");
        Bench::Profiled("load and sort 100 weapons", open);
    }
    // Ten times the weapons cost about 15 times as much in a sort of n log n steps (1000 × 10
    // against 100 × 6.6), so 20 leaves room for that but not for quadratic growth.
    Bench::ReportRatio("load and sort the bag's 1,000 weapons, against 100", times.at(0), times.at(1), 20);
}

// The weapon sale list of a veteran, its first weapon turning in the preview all the while.
VELK_BENCHMARK(SaleListFrame) {
    Testing::TestServer server;
    server.SetStartState("veteran");
    Testing::StartScreens();
    Testing::OffScreen screen;
    Testing::SignInNewPlayer();
    using enum FixedDataType;
    Testing::LoadMasterData({Weapon, PassiveSkill});
    const Handle<ResourceManager> assets = Testing::StartAssets();
    Testing::PushScreen<GameCommonScene>();
    const auto weapons = Testing::PushScreen<SaleWeaponSelectScene>();
    Testing::SettleScreens();
    // Asks for the top screen, so a list that opened but lies under another screen fails as well.
    if (!Testing::TopScreen().As<SaleWeaponSelectScene>())
        throw std::runtime_error("the weapon sale list did not open");
    Testing::RunSeconds(1);
    Bench::ReportNoAllocation("a steady frame of the weapon sale list with its weapon turning",
                              [] { Testing::RunFrames(1); });
}

// Follows the weapon list's steps, with more master data, a combat power coefficient record and an
// effect manager, all in place before the scenes are pushed.
VELK_BENCHMARK(SaleMountMonsterListFrame) {
    Testing::TestServer server;
    server.SetStartState("veteran");
    Testing::StartScreens();
    Testing::OffScreen screen;
    Testing::SignInNewPlayer();
    using enum FixedDataType;
    Testing::LoadMasterData({MountMonster, Monster, PlayableCharacter, Character, CharacterProfile, PlayerSkill,
                             PlayerTapSkill, PlayerStepSkill, PassiveSkill});
    Database::I().SetCombatPowerCoefficient(Make<CombatPowerCoefficientModel>());
    const Handle<ResourceManager> assets = Testing::StartAssets();
    SceneObject::Create("Effects")->AddComponent<EffectManager>();
    Testing::PushScreen<GameCommonScene>();
    Testing::PushScreen<SaleMountMonsterSelectScene>();
    Testing::SettleScreens();
    // Looks for the model itself in the preview, so that the frame is not counted with the preview
    // empty.
    if (!Testing::FindUI("Page0/Renderer/View/Model"))
        throw std::runtime_error("the mount monster's preview shows no model");
    Testing::RunSeconds(1);
    Bench::ReportNoAllocation("a steady frame of the mount monster sale list with its model",
                              [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
