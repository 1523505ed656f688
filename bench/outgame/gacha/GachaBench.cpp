#include "app/scenes/AppGameSceneManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/shops/GachaResultModel.h"
#include "net/endpoints/items/GachaApis.h"
#include "outgame/gacha/GachaScenes.h"
#include "outgame/gacha/UIGachaEmission.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

/// A draw of one two-star character that the player did not own.
Ptr<GachaSceneParam> OneCharacterDrawn() {
    Testing::SignIn("drawer");
    Testing::Store<CharacterProfileModel>(R"({"CharacterProfileId": 1, "Name": "Arin"})");
    Testing::Store<CharacterModel>(
        R"({"CharacterId": 1, "Name": "Guard・Arin", "MkName": "Arin", "CharacterProfileId": 1, "IconId": 1})");
    Testing::Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1, "CharacterId": 1, "Rarity": 2})");
    Testing::Store<UserCharacterModel>(R"({"UserId": "drawer", "UserCharacterId": "c1", "PlayableCharacterId": 1})");
    const auto response = Testing::Record<GachaLotResponse>(R"({"GachaResult": {"GachaResultItems": [
        {"UserGeneralItem": {"Type": 15, "Id": "c1", "Count": 1}, "Rarity": 2, "IsAlreadyOwned": false}]},
        "CanRetry": true})");
    const auto param = Make<GachaSceneParam>();
    param->response = response;
    return param;
}

VELK_BENCHMARK(GachaEmissionSteadyFrame) {
    Testing::LoadTexts();
    Testing::StartScreens();
    AppGameSceneManager::I()->Push<GachaEmissionScene>(Value(OneCharacterDrawn()));
    const bool shown = Testing::RunUntil([] {
        const auto emission = Testing::TopScreen().As<GachaEmissionScene>();
        return emission && emission->State() == GachaEmissionScene::EmissionState::ShowItem;
    });
    const auto emission = Testing::TopScreen().As<GachaEmissionScene>();
    if (!shown || !emission || !emission->Emission() || !emission->Emission()->IsBeltsMoving())
        throw std::runtime_error("the emission never showed its item");
    Bench::Note("belt elements, top and bottom",
                static_cast<double>(emission->Emission()->TopBeltCount() + emission->Emission()->BottomBeltCount()),
                "elements");
    Bench::ReportNoAllocation("a steady frame of the emission, its belts scrolling", [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
