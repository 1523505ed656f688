#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Velk {

/// Stretches the base colour in front of the 2D screen's background down to where the background ends.
class BaseColorImageFrontFitter : public Component {
public:
    /// The front's height from the parent's height and the background root's pivot, anchors, size and position;
    /// its width is kept.
    void Fitting();

private:
    VELK_REFLECT(BaseColorImageFrontFitter);

    Handle<RectTransform> m_BaseFrontRt;
    Handle<RectTransform> m_ParentRt;
    Handle<RectTransform> m_BGRootRt;
};

} // namespace Velk
