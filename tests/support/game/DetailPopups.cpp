#include "support/game/DetailPopups.h"

#include "app/shell/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "net/store/SaveData.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/BareInGameScene.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"

namespace Testing {

DetailPopupFixture::DetailPopupFixture(std::initializer_list<Velk::FixedDataType> masterData)
    : DetailPopupFixture(masterData, Multilingual::Language::English, 1280, 720) {}

DetailPopupFixture::DetailPopupFixture(std::initializer_list<Velk::FixedDataType> masterData,
                                       Multilingual::Language language, int width, int height)
    : screen(width, height) {
    server.SetStartState("veteran");
    Velk::SaveData::SetInt(Velk::SaveData::Key::Language, {}, static_cast<int>(language));
    StartScreens(language);
    Engine::SceneObject::Create("Game")->AddComponent<Velk::GameManager>();
    userId = SignInNewPlayer();
    LoadMasterData(masterData);
    assets = StartAssets();
    PushScreen<BareInGameScene>();
    SettleScreens();
}

void DetailPopupFixture::Dispatch(Velk::PartyDetailPopupSceneEvent event) {
    Velk::AppGameSceneManager::I()->Dispatch(event);
    SettleScreens();
}

void DetailPopupFixture::CloseRefusal(const char* refusal) {
    EXPECT_TRUE(RunUntilInRealTime([refusal] { return bool(FindUIText(refusal)); }));
    Tap(FindUI("Buttons/Submit"));
    SettleNetwork();
    SettleScreens();
}

} // namespace Testing
