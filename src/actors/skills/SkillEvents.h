#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// Marks the swing's motions: while it runs, the player's events find the swing module under its name.
class WideSwingAttackExclusiveEvent final : public AutoGenerate::WideSwingAttackExclusiveEventAutoGenerate {
public:
    static PropertyId ModuleName();

    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(WideSwingAttackExclusiveEvent);
};

/// Leaves a decoy of the step warp at the unit; the decoy's template loads with the sequence.
class HeavyMagicDecoyGimmickExclusiveEvent final
    : public AutoGenerate::HeavyMagicDecoyGimmickExclusiveEventAutoGenerate {
public:
    static PropertyId ModuleName();

    void Begin() override;
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

private:
    VELK_REFLECT(HeavyMagicDecoyGimmickExclusiveEvent);
};

} // namespace Velk
