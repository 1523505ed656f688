#pragma once

#include "assets/AssetPathCategory.h"
#include "engine/math/Vector2.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"
#include "presentation/effects/EffectEventPlayer.h"

namespace Velk {

class Character;
class EpisodeEffectBgSetData;

/// An emote balloon on the 3D screen under the key of its number; a skip shows it at once.
class Show2dEmoteIconEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t EmoteBalloonId = 0;
    Vector2 BalloonPosition;
    float BalloonAngle = 0;
    Vector2 BalloonScale;
    /// Read, but the balloon's opening is always waited for.
    bool IsImmediateExecute = false;
    std::string BalloonAnimationId;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(Show2dEmoteIconEpisodeCommand);
    AssetPath::AssetPathData m_BalloonTypePath;
};

class Hide2dEmoteIconEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t EmoteBalloonId = 0;
    bool IsImmediateExecute = false;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(Hide2dEmoteIconEpisodeCommand);
};

/// An emote effect that loops at a cast member's head (a monster's mouth), standing off it to one side and turned
/// about the camera's view; it stays until the episode's end, when the command's exit stops it.
class ShowPresetEmote3dEpisodeCommand final : public EpisodeCommandBase {
public:
    /// Not used.
    int32_t Id = 0;
    std::string Prefabname;
    Episode::EffectTarget Target = Episode::EffectTarget::None;
    int32_t Distance = 0;
    Episode::EpisodeEffectPlacement Placement = Episode::EpisodeEffectPlacement::None;
    int32_t TargetId = 0;
    int32_t UniqueId = 0;
    bool IsTrack = false;
    float Rotate = 0;
    float Scale = 0;
    Vector3 Offset;

    /// The offset from the bone that Distance, Placement and Offset give.
    Vector3 PlacementOffset() const;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(ShowPresetEmote3dEpisodeCommand);
    std::optional<EffectEventPlayer> m_EffectEventPlayer;
    /// The members whose emote loop an execute started, to be stopped at the exit.
    std::vector<Handle<Character>> m_Looping;
};

/// The layered background effect of a set: its back and front canvases, drawn by the layer cameras around the
/// player's layer, faded in. A skip takes it away.
class Start2dBgEffectEpisodeCommand final : public EpisodeCommandBase {
public:
    static constexpr const char* KEY_FORMAT = "{0}_{1}";

    int32_t EffectId = 0;
    float FadeTime = 0;
    bool IsImmediateExecute = false;
    bool InvisibleCharacterLayer = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }
    static std::string Key(int32_t effectId, const AssetPath::AssetPathData& path);

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(Start2dBgEffectEpisodeCommand);
    Ptr<EpisodeEffectBgSetData> m_DataSet;
};

/// Fades the layered effect out and takes it away; a skip does so at once.
class Stop2dBgEffectEpisodeCommand final : public EpisodeCommandBase {
public:
    float FadeTime = 0;
    bool IsImmediateExecute = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(Stop2dBgEffectEpisodeCommand);
};

} // namespace Velk
