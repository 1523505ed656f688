/*
 * Turns root events into scene changes and frees memory as a root goes. The registration ties each
 * event to a method that hands its target scene to one of the TryChange forms, which start the
 * change and report the event as taken.
 */
#include "app/root/RootScene.h"

#include "app/shell/GameManager.h"
#include "ingame/flow/InGameScene.h"

namespace Velk {

VELK_REGISTER(RootScene) {
    VELK_SCENE_EVENT(RootScene::EventGotoTitle, OnGotoTitle);
    VELK_SCENE_EVENT(RootScene::EventGotoStartup, OnGotoStartup);
    VELK_SCENE_EVENT(RootScene::EventGotoOpening, OnGotoOpening);
    VELK_SCENE_EVENT(RootScene::EventGotoInGame, OnGotoInGame);
    VELK_SCENE_EVENT(RootScene::EventGotoOutGame, OnGotoOutGame);
}

Routine RootScene::OnDestroyScene() {
    // Awaited before the base class does its own part, so the two steps do not overlap.
    if (GameManager::IsValid())
        co_await GameManager::I()->ReleaseMemory();
    co_await AppGameScene::OnDestroyScene();
}

bool RootScene::TryChange(std::string_view sceneTypeName, Value args) {
    // The start-up, title and opening are named rather than included, as they are written apart from this base.
    Change(TypeRegistry::Get(sceneTypeName), std::move(args));
    return true;
}

bool RootScene::OnGotoTitle() {
    return TryChange("TitleScene");
}

bool RootScene::OnGotoStartup() {
    return TryChange("StartupScene");
}

bool RootScene::OnGotoOpening() {
    return TryChange("OpeningScene");
}

bool RootScene::OnGotoInGame(const Value& param) {
    return TryChange<InGameScene>(param);
}

bool RootScene::OnGotoOutGame(const Value& param) {
    return TryChange<InGameScene>(param);
}

} // namespace Velk
