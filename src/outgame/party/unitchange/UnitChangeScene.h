#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

/// The frame of a screen that changes a part of a unit being edited: the shared header with its name plate and no home
/// button, over the patterned background, kept shown under the popups it opens. Escape and the header's back button
/// leave it without a change.
template <class TParam>
class UnitChangeScene : public UIScene<TParam>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    bool HideUIOnPause() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

protected:
    bool Escape() override {
        if (!this->IsActive())
            return false;
        this->Complete();
        return true;
    }
    /// The handler of the header's back button, which each screen registers.
    bool ClickBack() {
        this->Complete();
        return true;
    }
};

} // namespace Velk
