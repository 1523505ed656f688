#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class UIModelRenderer : public Component {
public:
    void SetActive(bool /*active*/) { VELK_PENDING("UIModelRenderer::SetActive"); }
};

} // namespace Velk
