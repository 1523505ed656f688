/*
 * Sizes a render texture from the reference resolution of the scene UI's canvas scaler, growing
 * one side to match the screen's aspect ratio.
 */
#include "app/utility/rendering/UIHelper.h"

#include "app/systemui/UIManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/window/Screen.h"

namespace Velk {

Ptr<RenderTexture> UIHelper::CreateRenderTexture() {
    constexpr int DEPTH_BITS = 32;
    const Vector2 reference =
        UIManager::I()->SceneUIRoot()->GetComponentInParent<CanvasScaler>()->ReferenceResolution();
    int width = static_cast<int>(reference.x);
    int height = static_cast<int>(reference.y);
    const auto screenWidth = static_cast<float>(Screen::Width());
    const auto screenHeight = static_cast<float>(Screen::Height());
    // Negative when the screen is relatively wider. For a 1600x900 reference, a 2400x1200 screen
    // gives 1800x900, and a 1200x900 screen gives 1600x1200.
    const float difference = reference.x / reference.y - screenWidth / screenHeight;
    if (std::abs(difference) >= std::numeric_limits<float>::min()) {
        if (difference < 0) {
            width = static_cast<int>(reference.y / screenHeight * screenWidth);
        } else {
            height = static_cast<int>(reference.x / screenWidth * screenHeight);
        }
    }
    // Equal ratios reach this with the reference size unchanged.
    return Make<RenderTexture>(width, height, DEPTH_BITS);
}

} // namespace Velk
