/*
 * Registers its raw image with the UI manager for as long as the component lives, and turns clicks
 * on an optional button into a tap event for the scene manager.
 */
#include "presentation/graphics/UIScreenshotBlurSetter.h"

#include "app/scenes/UIScene.h"
#include "app/systemui/UIManager.h"
#include "engine/ui/widgets/Button.h"
#include "framework/scene/GameSceneManager.h"

namespace Velk {

VELK_REGISTER(UIScreenshotBlurSetter) {}

void UIScreenshotBlurSetter::WhenCreated() {
    // Fetched before registering, as GetRawImage has nothing to give until then.
    m_RawImage = GetComponent<RawImage>();
    if (UIManager::IsValid())
        UIManager::I()->RegisterBlurImage(this);
    if (const Handle<Button> button = GetComponent<Button>())
        button->onClick.Add([] {
            // Made once, as the name is too long to be held without allocating.
            static const Value tapEvent(UIScene<>::UI_TAP_INPUT_BLOCK_PANEL);
            SceneManagement::GameSceneManagerBase::I()->Dispatch(tapEvent);
        });
}

void UIScreenshotBlurSetter::WhenDestroyed() {
    // The manager may already be gone when this is destroyed.
    if (UIManager::IsValid())
        UIManager::I()->UnregisterBlurImage(this);
}

} // namespace Velk
