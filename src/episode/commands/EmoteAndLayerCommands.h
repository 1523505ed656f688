#pragma once

#include "assets/AssetPathCategory.h"
#include "engine/math/Vector2.h"
#include "episode/EpisodeCommandBase.h"

namespace Velk {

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
