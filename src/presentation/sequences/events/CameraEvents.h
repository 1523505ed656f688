#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// Shakes the camera, unless the strength is zero.
class CameraShakeEvent final : public AutoGenerate::CameraShakeEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(CameraShakeEvent);
};

/// A zoom blur that fades in, holds and fades out, centred on a node of the character.
class ZoomBlurEvent final : public AutoGenerate::ZoomBlurEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(ZoomBlurEvent);
};

/// Plays a camera animation around the character, and gives the follow camera back at its end; the end of the
/// animation ends it too, and both ends do the same.
class AnimationCameraEvent final : public AutoGenerate::AnimationCameraEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(AnimationCameraEvent);
};

/// The follow-camera setting while the character is locked on.
class LockonCameraSettingEvent final : public AutoGenerate::LockonCameraSettingEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(LockonCameraSettingEvent);
};

class ForceMoveModeOnFollowCameraEvent final : public AutoGenerate::ForceMoveModeOnFollowCameraEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(ForceMoveModeOnFollowCameraEvent);
};

class ForceChangeSmoothTimeLookAtEvent final : public AutoGenerate::ForceChangeSmoothTimeLookAtEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(ForceChangeSmoothTimeLookAtEvent);
};

} // namespace Velk
