#pragma once

#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "engine/math/Curve.h"
#include "engine/scene/Asset.h"

namespace Nivora::Sound {
class SoundPlayback;
}

namespace Velk {

VELK_ENUM(TownType, Home = 0);

/// The tuning of the home town's arrival: its camera cuts, skip fades and voices.
class TownArrivalSettingData : public Asset {
public:
    static constexpr const char* PATH = "Map/TransitionPerformance/TownArrivalSettingData";

    VELK_MEMBER_ENUM(CharaType, Player = 0);

    /// A voice line of the dismount, seconds after it starts.
    struct CharaVoice {
        CharaType type = CharaType::Player;
        float time = 0;
        int32_t voiceId = 0;
    };

    struct TownTypeSetting {
        const std::vector<std::string>& CameraCutNames() const { return m_CameraCutNames; }
        float SkipFadeTime() const { return m_SkipFadeTime; }
        float RideOffFadeOutAt() const { return m_RideOffFadeOutAt; }
        float RideOffFadeOutTime() const { return m_RideOffFadeOutTime; }
        const std::vector<CharaVoice>& CharaVoices() const { return m_CharaVoices; }

        Velk::TownType townType = TownType::Home;
        std::vector<std::string> m_CameraCutNames;
        /// The fade of a skip before the dismount starts.
        float m_SkipFadeTime = 0.5f;
        /// After the dismount's start, the performance ends itself with a fade; 0 or less: never.
        float m_RideOffFadeOutAt = -1;
        /// The fade of a skip or end once the dismount has started.
        float m_RideOffFadeOutTime = 0.5f;
        std::vector<CharaVoice> m_CharaVoices;
    };

    /// The one among the resources, or the defaults when there is none.
    static Ptr<TownArrivalSettingData> Load();

    /// The blend back to the follow camera; the dismount ends this long before its camera clip.
    float CameraBlendTime() const { return m_CameraBlendTime; }
    const Curve& CameraBlendCurve() const { return m_CameraBlendCurve; }
    const TownTypeSetting& Home() const { return m_HomeSetting; }
    const TownTypeSetting& Farm() const { return m_FarmSetting; }

private:
    VELK_REFLECT(TownArrivalSettingData);

    float m_CameraBlendTime = 0.5f;
    Curve m_CameraBlendCurve = Curve::EaseInOut(0, 0, 1, 1);
    TownTypeSetting m_HomeSetting;
    TownTypeSetting m_FarmSetting;
};

/// The tuning of a town's departure.
class TownDepartureSettingData : public Asset {
public:
    static constexpr const char* PATH = "Map/TransitionPerformance/TownDepartureSettingData";

    static Ptr<TownDepartureSettingData> Load();

    /// After the clips start, before a tap may skip.
    float EnableSkipTime() const { return m_EnableSkipTime; }
    /// When the fade-out starts, from the end of the shorter character clip; negative is before it.
    float FadeStartTime() const { return m_FadeStartTime; }

private:
    VELK_REFLECT(TownDepartureSettingData);

    float m_EnableSkipTime = 1;
    float m_FadeStartTime = -0.5f;
};

/// The names of the clips that the town performances play, under "town/field/animation/{arrival|departure}_{name}".
namespace TownPerformanceClips {

/// "pm" for a male rider and "pf" for any other, then the mount type and the body shape's number: "pm_01_00".
std::string RiderClipName(Gender gender, MountType mountType, CharacterBodyShape bodyShape);
/// "mm_01".
std::string MountClipName(MountType mountType);
/// The mount type and the body shape's name in lower case: "cam_01_middle".
std::string CameraClipName(MountType mountType, CharacterBodyShape bodyShape);

/// The dismount sound of the mount types 1 to 4; none for the others.
std::optional<int32_t> ArrivalSeId(MountType mountType);
/// The mounting sound of the mount types 1 to 4; none for the others.
std::optional<int32_t> DepartureSeId(MountType mountType);
/// Plays one of those sounds as an effect, at full volume and pitch, once; none when there is none.
Ptr<Sound::SoundPlayback> PlaySE(std::optional<int32_t> soundId);

} // namespace TownPerformanceClips

} // namespace Velk
