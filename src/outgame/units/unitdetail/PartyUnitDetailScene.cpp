#include "outgame/units/unitdetail/PartyUnitDetailScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "outgame/party/PartyEditScene.h"

namespace Velk {

VELK_REGISTER(PartyUnitDetailScene) {}
VELK_REGISTER(PartyUnitDetailSceneParameter) {
    VELK_FIELDS(unitNo);
}

void PartyUnitDetailScene::Back() {
    PlaceholderScene::Back();
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(PartyEditScene::Event::ComeBack, Value(Action<>()));
}

} // namespace Velk
