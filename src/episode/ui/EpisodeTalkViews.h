#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RawImage;
}

namespace Velk {

/// The talk stage's background picture.
class EpisodeBackGroundView : public Component {
public:
    void SetEnabled(bool enabled);

private:
    VELK_REFLECT(EpisodeBackGroundView);

    Handle<RawImage> m_ScreenEffect;
    Handle<RawImage> m_BG;
};

/// One place on the talk stage, where a speaking character stands.
class EpisodeCharacterView : public Component {
public:
    /// The place stands empty.
    void Reset() { VELK_PENDING("EpisodeCharacterView::Reset"); }

private:
    VELK_REFLECT(EpisodeCharacterView);
};

} // namespace Velk
