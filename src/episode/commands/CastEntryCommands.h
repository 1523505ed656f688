#pragma once

#include "assets/AssetPathCategory.h"
#include "engine/math/Vector3.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"

#include <utility>
#include <vector>

namespace Engine {
class SkinnedMeshRenderer;
} // namespace Engine

namespace Velk {

class GroundingSlopeModule;
class ObjectOffsetModule;
enum class Gender : int32_t;

/// Puts a human, optionally riding a mount monster, at a preset slot of the location or at a given place, shows it
/// in its talk motion and registers it with the stage; what it changed on the member goes back at the episode's end.
class EnterAvaterPresetEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t LayoutId = 0;
    int32_t CharaId = 0;
    int32_t UniqueCharacterId = 0;
    Episode::AvaterLayoutPositionType AvaterPositionType = Episode::AvaterLayoutPositionType::A;
    bool IsMount = false;
    Vector3 Position;
    float Rotation = 0;
    int32_t HModelId = 0;
    int32_t HSequenceId = 0;
    CharacterBodyShape HBodyShape = {};
    MountType HMountType = {};
    int32_t HWeaponId = 0;
    int32_t MModelId = 0;
    int32_t MMotionId = 0;
    int32_t MSequenceId = 0;
    std::string MonsterId;
    Velk::Gender Gender = {};
    bool IsInvalidPhysical = false;
    int32_t HPersonal = 0;
    bool IsInvalidBoundsExpand = false;
    bool PreloadExtraFaceAtlas = false;

    /// The place, facing and body size that the member takes: the slot's with automatic placement.
    void Placement(const EpisodeStatus& status, Vector3& position, float& yaw,
                   Episode::AvaterBodySizeType& bodySize) const;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(EnterAvaterPresetEpisodeCommand);
    std::optional<int64_t> MountKey() const;
    void Place(const ExecuteParameter& parameter, const Handle<Character>& member);

    AssetPath::AssetPathData m_HumanPath;
    Ptr<GroundingSlopeModule> m_GroudingSlopeModule;
    Ptr<ObjectOffsetModule> m_ObjectOffsetModule;
};

/// Puts a monster at a preset slot or a given place, at a uniform scale, and registers it with the stage.
class EnterMonsterPresetEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t LayoutId = 0;
    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;
    Episode::AvaterLayoutPositionType AvaterPositionType = Episode::AvaterLayoutPositionType::A;
    bool IsMountMonsterPosition = false;
    Vector3 Position;
    float Rotation = 0;
    /// Left out, it is 0.
    float Scale = 0;
    int32_t ModelId = 0;
    int32_t MotionId = 0;
    int32_t SequenceId = 0;
    bool IsInvalidPhysical = false;
    std::string MountMonsterId;
    MountType MountType = {};
    bool IsMountMonster = false;
    bool IsInvalidBoundsExpand = false;

    void Placement(const EpisodeStatus& status, Vector3& position, float& yaw,
                   Episode::AvaterBodySizeType& bodySize) const;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(EnterMonsterPresetEpisodeCommand);
    void Place(const ExecuteParameter& parameter, const Handle<Character>& member);

    Ptr<GroundingSlopeModule> m_GroudingSlopeModule;
    Ptr<ObjectOffsetModule> m_ObjectOffsetModule;
};

/// A monster of the field, an enemy or with IsPlayer the player's companion, that joins the cast where it stands.
class EnterMonsterFixTransformEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;
    std::string ParamId;
    bool IsPlayer = false;
    int32_t ModelId = 0;
    int32_t MotionId = 0;
    int32_t SequenceId = 0;
    Episode::MotionType MotionType = Episode::MotionType::None;
    int32_t ClipNumber = 0;
    bool IsInvalidPhysical = false;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(EnterMonsterFixTransformEpisodeCommand);
};

/// A live enemy of the field whose motion family matches, which joins the cast where it stands.
class EnterVariableMonsterFixTransformEpisodeCommand final : public EpisodeCommandBase {
public:
    struct ReserveCharacterParam {
        int32_t MonsterId = 0;
        int32_t ModelId = 0;
        int32_t MotionId = 0;
        int32_t SequenceId = 0;
        int32_t UniqueMonster = 0;
        int64_t EnemyId = 0;
    };

    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;
    int32_t ModelId = 0;
    int32_t MotionId = 0;
    int32_t SequenceId = 0;
    Episode::MotionType MotionType = Episode::MotionType::None;
    int32_t ClipNumber = 0;
    bool IsInvalidPhysical = false;
    float EditorScale = 0;

    /// The same hundreds.
    static bool CheckVariableMonster(int32_t id, int32_t targetId) { return id / 100 == targetId / 100; }
    /// The first live enemy of the same motion family gives the enemy id; 0 without one.
    ReserveCharacterParam CreateReserveMonster() const;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(EnterVariableMonsterFixTransformEpisodeCommand);

    /// The member's meshes, each with the keep-updating-off-screen flag it had before the command set it; the exit
    /// gives each its own back.
    std::vector<std::pair<Handle<SkinnedMeshRenderer>, bool>> m_UpdateWhenScreenFlags;
};

/// A prop of the episode, placed, turned and scaled; left out, its scale is 0.
class EnterPropPresetEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    int32_t PropId = 0;
    int32_t UniquePropId = 0;
    Vector3 Position;
    float Rotation = 0;
    float Scale = 0;
    bool IsInvalidBoundsExpand = false;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;

private:
    VELK_REFLECT(EnterPropPresetEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;

    AssetPath::AssetPathData m_AssetPath;
};

/// The player's own character joins the cast from the start; ExecuteDeactivation hides it when the command runs.
class EnterPlayableAvaterEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    bool ExecuteDeactivation = false;
    int32_t CharaId = 0;
    int32_t UniqueId = 0;

protected:
    Routine DoEnter(Ptr<EnterParameter> parameter) override;

private:
    VELK_REFLECT(EnterPlayableAvaterEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;
};

} // namespace Velk
