#pragma once

#include "app/root/RootScene.h"

namespace Velk {

/// A root that leads into the engine scene "App/Scenes/Empty", and so into a reboot.
class EmptyScene : public RootScene {
public:
    std::string GetRequiredEngineSceneName() const override;

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(EmptyScene);
};

} // namespace Velk
