#include "framework/scene/GameScene.h"

#include "framework/scene/GameSceneManager.h"

namespace Nivora::SceneManagement {

VELK_REGISTER(GameScene) {}

void GameScene::Initialize(Handle<GameSceneManagerBase> manager, Value param) {
    m_Manager = std::move(manager);
    m_Param = std::move(param);
}

void GameScene::Push(const TypeInfo& type, Value param) {
    m_Manager->Push(type, std::move(param));
}

void GameScene::Change(const TypeInfo& type, Value param) {
    m_Manager->Change(*this, type, std::move(param));
}

void GameScene::Complete(const Value& eventValue, Value param) {
    m_Manager->Exit(*this, eventValue, std::move(param));
}

} // namespace Nivora::SceneManagement
