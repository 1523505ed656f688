#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

/// A screen that is reached but not written yet. It stays until the player goes back: a plain page under the menus'
/// header, titled with the screen's class, and it logs once that its class is not written yet.
class PlaceholderScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    /// The screen's class.
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

protected:
    Routine OnCreateSceneImpl() override;
    /// The header's back and Escape complete the screen.
    virtual void Back();
    bool Escape() override;

private:
    VELK_REFLECT(PlaceholderScene);

    bool ClickBack();
};

/// A placeholder that is pushed with a TParam, which it reads through Param().
template <class TParam>
using PlaceholderSceneOf = WithSceneParam<PlaceholderScene, TParam>;

} // namespace Velk
