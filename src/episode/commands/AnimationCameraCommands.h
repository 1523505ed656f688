#pragma once

#include "assets/AssetPathCategory.h"
#include "engine/math/Vector3.h"
#include "episode/EpisodeCommandBase.h"

namespace Velk {

class IAnimationCameraCommandOverrideParam;

/// Hands the camera to a camera clip made for a human or monster of the cast, or for a free point of the stage, and
/// waits for the clip's end. A preload parameter can choose a variant of the clip. A skip leaves the clip playing.
class AnimationCameraEpisodeCommand final : public EpisodeCommandBase,
                                            public IHasLoadAsset,
                                            public IEpisodePreloadProcess {
public:
    VELK_MEMBER_ENUM(Type, NonTarget = 0, Character = 1, Monster = 2, EpisodeUnique = 3);
    static constexpr int32_t NOT_USE = -1;

    int32_t CharaId = 0;
    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;
    std::string Motion;
    int32_t ClipId = 0;
    bool IsImmediateExecute = false;
    Vector3 OriginPosition;
    std::string EpisodeUniqueClipId;
    Vector3 Rotation;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }
    void PreLoadProcess(const std::vector<Ptr<Object>>& preloadValues) override;
    /// The clip's path without the preload's suffix.
    std::vector<AssetPath::AssetPathData> GetPathData() const override;
    /// Which kind of clip the ids choose: a human's before a monster's, then an episode's own, else a free one.
    Type ChooseType() const;
    /// The clip's name for the kind; `Motion` goes in as written.
    std::string ClipName(Type type) const;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(AnimationCameraEpisodeCommand);

    Type m_Type = Type::NonTarget;
    Handle<SceneObject> m_NonTargetObj;
    AssetPath::AssetPathData m_AssetPath;
    Ptr<Object> m_Param;
};

/// A camera clip made for a field's background; a skip starts it without waiting.
class AnimationCameraFieldEpisodeCommand final : public EpisodeCommandBase {
public:
    std::string FieldName;
    int32_t ClipId = 0;
    bool IsImmediateExecute = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }
    static AssetPath::AssetPathData CreateAssetPathData(const std::string& fieldName, int32_t clipId);

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(AnimationCameraFieldEpisodeCommand);

    Handle<SceneObject> m_NonTargetObj;
    AssetPath::AssetPathData m_PathData;
};

/// Shakes the camera and waits its duration of game time; a skip does not stop it.
class ShakeCameraEpisodeCommand final : public EpisodeCommandBase {
public:
    float Duration = 0;
    Vector3 Strength;
    int32_t Vibrato = 0;
    float Randomness = 0;
    bool IsImmediateExecute = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(ShakeCameraEpisodeCommand);
};

class StopShakeCameraEpisodeCommand final : public EpisodeCommandBase {
protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(StopShakeCameraEpisodeCommand);
};

} // namespace Velk
