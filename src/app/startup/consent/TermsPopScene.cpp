/*
 * Opens the terms window for a popup scene, and completes that scene when the window's close event
 * arrives.
 */
#include "app/startup/consent/TermsPopScene.h"

#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

constexpr int32_t OPEN_SOUND = 1000012;

} // namespace

VELK_REGISTER(UITermsPopWindow) {
    VELK_METHODS(Setup, OnCloseButton);
}

VELK_REGISTER(TermsPopScene) {
    VELK_SCENE_EVENT(TermsPopScene::Event::OnCloseButton, OnCloseButton);
}

void TermsPopScene::StartImpl() {
    OpenUI("New/Shop/UITermsPopWindow", false)->Setup<UITermsPopWindow>([](const Handle<UITermsPopWindow>& window) {
        // Setup can hand over a null window, in which case neither the sound nor the setup runs.
        if (window) {
            SoundManager::PlaySE(OPEN_SOUND);
            window->Setup();
        }
    });
}

bool TermsPopScene::OnCloseButton() {
    Complete();
    return true;
}

} // namespace Velk
