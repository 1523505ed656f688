#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The entry object of the engine scene "Main": it starts the client's scene stack, which pushes the boot.
class Main : public Component {
public:
    /// Runs before the first engine scene loads: the engine's own output to the console goes off unless it is kept;
    /// its listeners and its file still hear it.
    static void BeforeFirstSceneLoad(bool keepConsole = false);

private:
    VELK_REFLECT(Main);
    void WhenCreated() override;
};

} // namespace Velk
