#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RenderTexture;
}

namespace Velk {

class EpisodeResource;

/// The 2D talk view: the characters of a 2D episode, drawn into a picture that the 2D screen shows.
class EpisodeTalkView : public Component {
public:
    /// Draws into the picture, with the episode's host and assets.
    void Initialize(const Handle<Component>& /*manager*/, const Ptr<RenderTexture>& /*picture*/,
                    const Ptr<EpisodeResource>& /*resource*/) {
        VELK_PENDING("EpisodeTalkView::Initialize");
    }
    /// Scales the view's canvas to the screen it is drawn for.
    void SetCanvasScale() { VELK_PENDING("EpisodeTalkView::SetCanvasScale"); }
    void Dispose() { VELK_PENDING("EpisodeTalkView::Dispose"); }

private:
    VELK_REFLECT(EpisodeTalkView);
};

} // namespace Velk
