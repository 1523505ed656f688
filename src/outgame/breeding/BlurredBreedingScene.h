#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

/// A breeding screen over the common blur, under the menus' header with its name plate and home button; the header's
/// back button leaves it as Escape does.
template <class TParam = void>
class BlurredBreedingScene : public UIScene<TParam>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

protected:
    /// The blur behind the screen's layout and the header above it.
    void SetupBlurAndHeader() {
        this->GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
        this->SetupOutGameHeader(HEADER_PRIORITY);
    }
    /// The handler of the header's back button, which each screen registers.
    bool OnClickBack() {
        this->Escape();
        return true;
    }

private:
    static constexpr int BLUR_PRIORITY = -1;
    static constexpr int HEADER_PRIORITY = 100;
};

} // namespace Velk
