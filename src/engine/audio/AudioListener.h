#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// Where positioned sounds are heard from. Of several, the one enabled last counts; with none, the world's origin.
class AudioListener : public Component {
public:
    static Handle<AudioListener> Current();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Engine
