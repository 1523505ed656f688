#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace Velk {

/// The tuning of the arrival on a floor or field: where the player starts, and how the camera draws back.
class FloorArrivalSettingData : public Asset {
public:
    static constexpr const char* PATH = "Map/TransitionPerformance/FloorArrivalSettingData";

    /// From the start point, in the character's own frame.
    Vector3 StartOffSet() const { return m_StartOffset; }
    const Curve& CameraDistanceCurve() const { return m_CameraDistanceCurve; }
    float CameraDistanceAtStart() const { return m_CameraDistanceAtStart; }

private:
    VELK_REFLECT(FloorArrivalSettingData);

    Vector3 m_StartOffset;
    Curve m_CameraDistanceCurve;
    float m_CameraDistanceAtStart = 1;
};

/// The player walks onto the map's start point from a little behind it, while the camera zooms out from close by.
namespace FloorArrivalPerformance {

/// The quest whose prologue has a setting of its own.
inline constexpr int32_t PROLOGUE_QUEST_ID = 900001109;

/// The setting's path for the quest; the prologue's has "Prologue" after it.
std::string SettingPath(bool isPrologue, int32_t questId);
/// The camera's distance when the character has walked `walked` of `whole`: from the start distance to the normal
/// one along the curve. A whole of 0 is walked at once.
float CameraDistanceAt(const FloorArrivalSettingData& setting, float walked, float whole, float normalDistance);

Routine Run();

} // namespace FloorArrivalPerformance

} // namespace Velk
