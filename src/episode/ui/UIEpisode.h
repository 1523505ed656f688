#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RenderTexture;
}

namespace Velk {

class EpisodeTalkView;

/// The base of the episode screens: their buttons (menu, skip, log, auto), their fade and the tap that advances
/// messages, which it dispatches as the episode screen's OnClick; the skip button dispatches OnSkip.
class UIEpisode : public Component {
public:
    /// Activates the screen; without skipping allowed its skip button goes. Then the screen's own set-up.
    void Setup(bool /*canSkip*/) { VELK_PENDING("UIEpisode::Setup"); }
    /// The skip button goes, as a gamepad's menu button asks to skip in its place.
    void DisableSkipButton() { VELK_PENDING("UIEpisode::DisableSkipButton"); }

private:
    VELK_REFLECT(UIEpisode);
};

/// The 3D episode screen: speech balloons, narration, place names and emote balloons over the stage.
class UIEpisode3D : public UIEpisode {
private:
    VELK_REFLECT(UIEpisode3D);
};

/// The 2D episode screen, which shows the talk view's picture.
class UIEpisode2D : public UIEpisode {
public:
    /// Sizes the screen's background to the talk view's and shows the view's picture in it.
    void ShowView(const Handle<EpisodeTalkView>& /*view*/, const Ptr<RenderTexture>& /*picture*/) {
        VELK_PENDING("UIEpisode2D::ShowView");
    }

private:
    VELK_REFLECT(UIEpisode2D);
};

} // namespace Velk
