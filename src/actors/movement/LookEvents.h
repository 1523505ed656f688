#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// For its span the character turns toward its target, limited in speed and per side, unless its facing is locked;
/// at its end it faces where it faces and the limit goes, lock or not.
class AngleLimitEvent final : public AutoGenerate::AngleLimitEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(AngleLimitEvent);
};

/// For its span the character turns toward its default angle (an enemy's spawn point), limited in speed only, unless
/// its facing is locked.
class LookToDefaultAngleEvent final : public AutoGenerate::LookToDefaultAngleEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(LookToDefaultAngleEvent);
};

/// For its span the character faces its target.
class LookToTargetEvent final : public AutoGenerate::LookToTargetEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(LookToTargetEvent);
};

} // namespace Velk
