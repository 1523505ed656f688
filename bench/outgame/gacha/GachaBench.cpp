/*
 * Measures whether a single frame allocates once a gacha screen has settled into its repeating
 * motion: the emission's belts, a looping character, the showcase, or the showcase's movie. Each
 * benchmark brings its screen to that state, throws if it is not reached, and then hands one frame
 * to the report. Two of them use hand-written records and need no server; the other two sign a new
 * player in to a test server that starts them as a veteran, and load master data and assets.
 */
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "assets/resources/ResourceManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/boot/BootEnums.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/shops/GachaRecords.h"
#include "data/shops/GachaResultModel.h"
#include "engine/core/format/Format.h"
#include "engine/ui/graphics/Image.h"
#include "engine/video/VideoPlayer.h"
#include "framework/binding/binders/ContextBinder.h"
#include "net/endpoints/items/GachaApis.h"
#include "outgame/gacha/GachaScenes.h"
#include "outgame/gacha/GachaTopScene.h"
#include "outgame/gacha/GachaTopViewModels.h"
#include "outgame/gacha/UIGachaEmission.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

/// A draw of one two-star character that the player did not own.
Ptr<GachaSceneParam> OneCharacterDrawn() {
    // The records form a chain of ids: the drawn item names user character c1, which names
    // playable character 1, then character 1, then profile 1. The user character's UserId must
    // also match the player signed in here, so a change to one id has to be carried through the
    // others.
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
    // The top screen may be another scene while the push is under way, so the cast is tested
    // before the state is read. The scene is fetched again after the wait because the handle
    // inside the lambda is gone by then.
    const bool shown = Testing::RunUntil([] {
        const auto emission = Testing::TopScreen().As<GachaEmissionScene>();
        return emission && emission->State() == GachaEmissionScene::EmissionState::ShowItem;
    });
    const auto emission = Testing::TopScreen().As<GachaEmissionScene>();
    // Moving belts are part of the condition: with the belts at rest, the frame measured below
    // would leave out the scrolling it is named for.
    if (!shown || !emission || !emission->Emission() || !emission->Emission()->IsBeltsMoving())
        throw std::runtime_error("the emission never showed its item");
    Bench::Note("belt elements, top and bottom",
                static_cast<double>(emission->Emission()->TopBeltCount() + emission->Emission()->BottomBeltCount()),
                "elements");
    Bench::ReportNoAllocation("a steady frame of the emission, its belts scrolling", [] { Testing::RunFrames(1); });
}

VELK_BENCHMARK(GachaEmissionCharacterSteadyFrame) {
    // A veteran's drawn character standing in its model with its weapon and playing its loop, the belts scrolling
    // behind it.
    Testing::TestServer server;
    Testing::OffScreen screen;
    server.SetStartState("veteran");
    Testing::LoadTexts();
    Testing::StartScreens();
    const std::string userId = Testing::SignInNewPlayer();
    using enum FixedDataType;
    Testing::LoadMasterData({PlayableCharacter, Character, CharacterProfile, Weapon});
    const Handle<ResourceManager> assets = Testing::StartAssets();
    // Doubled braces come out of Format as single ones, and only {0} is replaced: for a user id of
    // "u7" the item's id becomes "u7-character5". That character is not stored here, so it has to
    // come with the veteran's start state.
    const auto response = Testing::Record<GachaLotResponse>(Format(R"({{"GachaResult": {{"GachaResultItems": [
        {{"UserGeneralItem": {{"Type": 15, "Id": "{0}-character5", "Count": 1}}, "Rarity": 2, "IsAlreadyOwned": true}}]}},
        "CanRetry": true}})",
                                                                   userId));
    const auto param = Make<GachaSceneParam>();
    param->response = response;
    AppGameSceneManager::I()->Push<GachaEmissionScene>(Value(param));
    // Reaching ShowItem is not enough here. The character must also be present and in its loop,
    // since frames before that would still include its loading or its entrance.
    const bool shown = Testing::RunUntilInRealTime([] {
        const auto emission = Testing::TopScreen().As<GachaEmissionScene>();
        return emission && emission->State() == GachaEmissionScene::EmissionState::ShowItem && emission->Emission() &&
               emission->Emission()->ShownCharacter() && emission->Emission()->IsLooping();
    });
    if (!shown)
        throw std::runtime_error("the emission never stood its character playing its loop");
    // A second of the loop runs first, so that work done once, when the loop begins, stays out of
    // the measured frame.
    Testing::RunSeconds(1);
    Bench::ReportNoAllocation("a steady frame of the emission, its character looping and its belts scrolling",
                              [] { Testing::RunFrames(1); });
}

/// A gacha featuring three characters that the gacha sends beside its showcase, with its two handles.
Ptr<GachaModel> ShowcaseGacha() {
    std::string items, characters;
    for (int id = 1; id <= 3; ++id) {
        Testing::Store<CharacterModel>(
            Format(R"({{"CharacterId": {0}, "Name": "Guard・Arin {0}", "CharacterProfileId": 1, "IconId": {0}}})", id));
        Testing::Store<PlayableCharacterModel>(
            Format(R"({{"PlayableCharacterId": {0}, "CharacterId": {0}, "Rarity": 3}})", id));
        // The first placeholder is the separator, empty for id 1 and a comma after that, so three
        // passes give {..},{..},{..} with no comma at either end.
        items += Format(R"({0}{{"Content": {{"Type": 15, "Id": "s{1}", "Count": 1}}}})", id > 1 ? "," : "", id);
        // These characters belong to the user "showcase", not to the signed-in player, and travel
        // inside the gacha's own data set. Their ids s1 to s3 must match those of the items above.
        characters += Format(R"({0}{{"UserId": "showcase", "UserCharacterId": "s{1}", "PlayableCharacterId": {1}}})",
                             id > 1 ? "," : "", id);
    }
    // The two joined strings go inside the square brackets written here, so they must hold bare
    // elements without brackets of their own. The far EndAt keeps the record from depending on the
    // day the benchmark runs.
    return Testing::Record<GachaModel>(Format(R"({{"GachaId": 1, "Name": "Scout", "EndAt": "2099-01-01T00:00:00",
        "GachaHandles": [{{"GachaHandleId": 11, "CostType": 1, "Cost": 30, "LotCount": 1}},
                         {{"GachaHandleId": 12, "CostType": 1, "Cost": 300, "LotCount": 10}}],
        "ShowcaseItems": [{0}], "ShowcaseItemDataSet": {{"UserCharacters": [{1}]}}}})",
                                              items, characters));
}

VELK_BENCHMARK(GachaShowcaseSteadyFrame) {
    Testing::LoadTexts();
    Testing::StartScreens();
    Testing::SignIn("drawer");
    Testing::Store<CurrentGoldModel>(R"({"UserId": "drawer", "Gold": 100, "PaidGold": 0, "FreeGold": 100})");
    // Stored before ShowcaseGacha runs, because all three of its characters refer to profile 1 and
    // that function does not create it.
    Testing::Store<CharacterProfileModel>(R"({"CharacterProfileId": 1, "Name": "Arin"})");
    const auto sets = Make<GachaTopViewModel::GachaSetProvider>();
    sets->Update(Make<GachaSet>(std::vector<Ptr<GachaModel>>{ShowcaseGacha()}));
    const auto view = Make<GachaTopViewModel>();
    view->Setup(sets, -1);
    const Handle<SceneObject> top = Testing::ShowWidget(R"("template": "UI/New/Gacha/UIGachaTop")");
    top->GetComponent<DataBinding::ContextBinder>()->SetContext(view);
    Testing::RunSeconds(1);
    // "Arin" is the profile's name, while the characters are called "Guard・Arin 1" to "Guard・Arin
    // 3". A match therefore shows that a character was chosen and its profile was found.
    if (view->Showcase()->Name() != "Arin")
        throw std::runtime_error("the showcase shows no character");
    Bench::ReportNoAllocation("a steady frame of the gacha top's showcase", [] { Testing::RunFrames(1); });
}

VELK_BENCHMARK(GachaShowcaseMovieSteadyFrame) {
    // A veteran at the draws' top, the ticket scout shown, its character's promotional movie playing.
    Testing::TestServer server;
    Testing::OffScreen screen;
    server.SetStartState("veteran");
    Testing::LoadTexts();
    Testing::StartScreens();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    Testing::SignInNewPlayer();
    using enum FixedDataType;
    Testing::LoadMasterData({PlayableCharacter, Character, CharacterProfile});
    const Handle<ResourceManager> assets = Testing::StartAssets();
    const auto top = Testing::PushScreen<GachaTopScene>();
    Testing::SettleScreensAndNetwork();
    // The size test also guards the index used next: List()[2] needs at least three draws.
    if (!top || !top->ViewModel() || top->ViewModel()->List().size() < 3)
        throw std::runtime_error("the draws' top did not open with its three draws");
    top->ViewModel()->ClickGacha(top->ViewModel()->List()[2]);
    const Handle<SceneObject> movie = Testing::FindUI("Stage/Movie");
    // The wait starts only if the movie object was found, since the lambda dereferences it. Both
    // conditions are needed: a player that runs while its image is still disabled would not yet be
    // drawing the movie.
    const bool playing =
        movie && Testing::RunUntilInRealTime([&] {
            return movie->GetComponent<VideoPlayer>()->IsPlaying() && movie->GetComponent<RawImage>()->IsEnabled();
        });
    if (!playing)
        throw std::runtime_error("the promotional movie does not play");
    Testing::RunSeconds(0.5);
    Bench::ReportNoAllocation("a steady frame of the gacha top's showcase playing its movie",
                              [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
