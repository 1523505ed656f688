#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// Restarts the client without quitting. RebootStart empties the running client down to the engine scene
/// "App/Scenes/Empty"; there this component finishes the clean-up and loads "Main" again, which boots afresh.
class Reboot : public Component {
public:
    /// Downloaded files are removed only with `isRemoveCache`.
    static Routine RebootStart(bool isRemoveCache);

    /// Starts the unload, unless it has started already.
    void Run();
    Routine Unload();
    bool IsUnloadFinish() const { return m_IsUnloadFinish; }

    /// Clears the camera, the players, the enemies, the bullets and the characters: those whose manager exists.
    static Routine ReleaseGameManagers();
    /// Unloads every category of text, and waits a frame.
    static Routine UnloadTexts();

    /// How long the unload leaves the engine for its own clean-up.
    static constexpr float SETTLE_SECONDS = 2;

private:
    VELK_REFLECT(Reboot);
    void WhenStarted() override { Run(); }
    void UpdateStep() override;

    static Routine UnloadCommonScene();
    static Routine ReleaseUnusedAssets();

    bool m_IsUnloadFinish = false;
    bool m_IsUnloadStarted = false;
};

} // namespace Velk
