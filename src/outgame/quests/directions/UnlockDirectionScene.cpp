/*
 * Loads a layout and then its effects, waiting for each in turn, and passes pause, resume and
 * finish on to the effect loader. Derived scenes must await LoadDirectionLayout before they look
 * up a direction, because LayoutRoot is null until the load has ended.
 */
#include "outgame/quests/directions/UnlockDirectionScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "engine/scene/SceneObject.h"
#include "outgame/quests/directions/UIUnlockTextDirection.h"

namespace Velk {

VELK_REGISTER(UnlockDirectionScene) {}

bool UnlockDirectionScene::IsActiveTapScreen() const {
    return m_TapDirection && m_TapDirection->IsActiveTapScreen();
}

Routine UnlockDirectionScene::LoadDirectionLayout(std::string path) {
    const Ptr<UIInstance> layout = UI()->Load(path, false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    // Set last, so FindDirection finds nothing until the effects are loaded too.
    m_Layout = layout;
}

Handle<SceneObject> UnlockDirectionScene::LayoutRoot() const {
    return m_Layout ? m_Layout->Instance() : nullptr;
}

void UnlockDirectionScene::EscapeOnlyOnTapOf(Handle<UIUnlockTextDirection> direction) {
    m_TapDirection = std::move(direction);
    m_EscapeOnlyOnTap = true;
}

void UnlockDirectionScene::PauseImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Pause();
}

void UnlockDirectionScene::ResumeImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Resume();
}

void UnlockDirectionScene::FinishImpl() {
    // The exchange empties the member, so a second finish or a late pause finds no loader to
    // touch.
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
}

bool UnlockDirectionScene::Escape() {
    if (m_EscapeOnlyOnTap && !IsActiveTapScreen())
        return false;
    return UIScene::Escape();
}

} // namespace Velk
