#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class EpisodeResource;

/// The episode screens' post-processing, environment and character model renderers.
class EpisodeGraphicsController : public Component {
public:
    void Initialize(const Ptr<EpisodeResource>& /*resource*/) { VELK_PENDING("EpisodeGraphicsController::Initialize"); }
    /// Hands the model renderers the canvas's scale to the screen.
    void SetCanvasScale() { VELK_PENDING("EpisodeGraphicsController::SetCanvasScale"); }

private:
    VELK_REFLECT(EpisodeGraphicsController);
};

} // namespace Velk
