#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The entry object of the engine scene "Main": it starts the client's scene stack, which pushes the boot.
class Main : public Component {
public:
    /// Runs before the first engine scene loads: the engine's own log output goes off, its listeners still hear it.
    static void BeforeFirstSceneLoad();

private:
    VELK_REFLECT(Main);
    void WhenCreated() override;
};

} // namespace Velk
