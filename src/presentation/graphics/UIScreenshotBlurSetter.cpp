#include "presentation/graphics/UIScreenshotBlurSetter.h"

#include "app/systemui/UIManager.h"
#include "engine/ui/widgets/Button.h"
#include "framework/scene/GameSceneManager.h"

namespace Velk {

VELK_REGISTER(UIScreenshotBlurSetter) {}

void UIScreenshotBlurSetter::WhenCreated() {
    m_RawImage = GetComponent<RawImage>();
    if (UIManager::IsValid())
        UIManager::I()->RegisterBlurImage(this);
    if (const Handle<Button> button = GetComponent<Button>())
        button->onClick.Add([] { SceneManagement::GameSceneManagerBase::I()->Dispatch("UI_TAP_INPUT_BLOCK_PANEL"); });
}

void UIScreenshotBlurSetter::WhenDestroyed() {
    if (UIManager::IsValid())
        UIManager::I()->UnregisterBlurImage(this);
}

} // namespace Velk
