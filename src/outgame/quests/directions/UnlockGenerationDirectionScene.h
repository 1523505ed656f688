#pragma once

#include "outgame/quests/directions/UnlockDirectionScene.h"

namespace Velk {

/// Which generation has just opened.
class UnlockGenerationDirectionParameter final : public Object {
public:
    int32_t Generation = 0;
};

/// Announces a generation of monsters that breeding can now reach, on that generation's own belt, and completes
/// once it has been tapped away; a guided tutorial then goes on to its next step.
class UnlockGenerationDirectionScene : public WithSceneParam<UnlockDirectionScene, UnlockGenerationDirectionParameter> {
public:
    using Parameter = UnlockGenerationDirectionParameter;
    /// Formatted with the generation; there are belts for generations 3 to 5.
    static constexpr const char* ASSET_PATH = "New/Quest/UIUnLockGeneration_{0}";

    static std::string LayoutOf(int32_t generation);

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(UnlockGenerationDirectionScene);
};

} // namespace Velk
