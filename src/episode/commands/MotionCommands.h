#pragma once

#include "assets/AssetPathCategory.h"
#include "engine/math/Color.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"

namespace Velk {

class EpisodeCharacterView;

class FacialControlModule;
enum class CharacterFaceType : int32_t;
enum class Gender : int32_t;

/// A human's talk motion (a start, loop and end set) or its idle, with a new default clip on request, and its
/// automatic facial animation on or off.
class MotionCharacter3dEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t CharaId = 0;
    int32_t CharaSubId = 0;
    int32_t ClipCategory = 0;
    int32_t ClipNumber = 0;
    MountType MountType = {};
    Velk::Gender Gender = {};
    CharacterBodyShape BodyType = {};
    bool IsInvalidTransition = false;
    bool IsImmediateExecute = false;
    Episode::HumanMotionType HumanMotionType = Episode::HumanMotionType::None;
    int32_t CharacterProfileId = 0;
    bool SetDefaultMotion = false;
    bool IsRide = false;
    std::string MonsterId;
    bool UnavailableFacialChange = false;
    std::string EpisodeUniqueClipId;
    bool IsSetDefaultMotion = false;
    Episode::HumanMotionType DefaultMotionType = Episode::HumanMotionType::None;
    int32_t DefaultClipNumber = 0;
    std::string DefaultEpisodeUniqueClipId;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }
    /// A skip then plays the motion with its transition instead of at once.
    void SetActiveInterpolateOnSkip(bool active) { m_ActiveInterpolateOnSkip = active; }
    /// The set of a motion type, or none for None and Idle.
    std::optional<AssetPath::AssetPathData> SetPath(Episode::HumanMotionType type, int32_t clipNumber,
                                                    const std::string& uniqueClip) const;

    /// The step that the walk's end borrows: the motion at once, or with its transition after
    /// SetActiveInterpolateOnSkip.
    void CompleteWith(const Ptr<ExecuteParameter>& parameter) { DoComplete(parameter); }

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(MotionCharacter3dEpisodeCommand);
    std::optional<int64_t> MountKey() const;
    void Play(const ExecuteParameter& parameter, bool immediate, Action<> onComplete);

    std::optional<AssetPath::AssetPathData> m_HumanPath;
    std::optional<AssetPath::AssetPathData> m_DefaultHumanPath;
    bool m_IsPlayAnimationClip = false;
    Ptr<FacialControlModule> m_FacialControlModule;
    bool m_ActiveInterpolateOnSkip = false;
};

/// A monster's talk clip, action-sequence motion or idle, with a new default clip on request.
class MotionMonster3dEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;
    bool IsImmediateExecute = false;
    int32_t ClipNumber = 0;
    int32_t MotionId = 0;
    bool IsInvalidTransition = false;
    Episode::MonsterMotionType MonsterMotionType = Episode::MonsterMotionType::None;
    MountType MountType = {};
    bool SetDefaultMotion = false;
    std::string EpisodeUniqueClipId;
    bool IsSetDefaultMotion = false;
    Episode::MonsterMotionType DefaultMotionType = Episode::MonsterMotionType::None;
    int32_t DefaultClipNumber = 0;
    std::string DefaultEpisodeUniqueClipId;
    int32_t SequenceMotionType = 0;
    bool UseSequenceEvent = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }
    std::optional<AssetPath::AssetPathData> ClipPath(Episode::MonsterMotionType type, int32_t clipNumber,
                                                     const std::string& uniqueClip) const;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(MotionMonster3dEpisodeCommand);
    bool HasClip() const;
    void SetDefault(const ExecuteParameter& parameter) const;

    std::optional<AssetPath::AssetPathData> m_Path;
    std::optional<AssetPath::AssetPathData> m_DefaultPath;
};

/// An enemy model's episode clip, or a motion type of the animation player, on a monster.
class MotionMonsterEpisodeCommand final : public EpisodeCommandBase, public IHasLoadAsset {
public:
    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;
    bool IsImmediateExecute = false;
    Episode::MotionType MotionType = Episode::MotionType::None;
    int32_t ClipNumber = 0;
    int32_t MotionId = 0;
    bool IsInvalidTransition = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }
    std::vector<AssetPath::AssetPathData> GetPathData() const override;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(MotionMonsterEpisodeCommand);
    AssetPath::AssetPathData m_AssetPath;
    bool m_IsPlayAnimationClip = false;
};

/// A clip on a prop, with a short cross-fade; a looping clip lets the script go on at once.
class MotionProp3dEpisodeCommand final : public EpisodeCommandBase {
public:
    static constexpr float DEFAULT_TRANSITION_SEC = 0.2f;

    int32_t PropId = 0;
    int32_t UniquePropId = 0;
    bool IsImmediateExecute = false;
    int32_t MotionId = 0;
    bool IsInvalidTransition = false;
    Episode::PropMotionType PropMotionType = Episode::PropMotionType::None;
    std::string EpisodeUniqueClipId;
    bool IsSetDefaultMotion = false;
    Episode::PropMotionType DefaultMotionType = Episode::PropMotionType::None;
    int32_t DefaultClipNumber = 0;
    std::string DefaultEpisodeUniqueClipId;

    /// 0 without a transition; a clip of 0.2 s or less fades over 0.8 of its length.
    float CrossFadeTime(float clipLength) const;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(MotionProp3dEpisodeCommand);

    AssetPath::AssetPathData m_AssetPathData;
    AssetPath::AssetPathData m_DefaultAssetPathData;
    std::string m_ClipPath;
};

/// A weapon model in a human's right or left hand; the other hand keeps its own.
class EquipWeaponEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    int32_t CharaId = 0;
    int32_t UniqueCharacterId = 0;
    std::string MonsterId;
    bool IsRide = false;
    int32_t WeaponModelId = 0;
    bool IsLeftHand = false;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;

private:
    VELK_REFLECT(EquipWeaponEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;

    AssetPath::AssetPathData m_AssetPath;
};

/// Empties both of a human's hands.
class UnequipWeaponEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    int32_t CharaId = 0;
    int32_t UniqueCharacterId = 0;
    std::string MonsterId;
    bool IsRide = false;

private:
    VELK_REFLECT(UnequipWeaponEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;
};

/// A fixed face on a human, its automatic facial animation stopped.
class CharacterFaceChange3dEpisodeCommand final : public InstantEpisodeCommandBase {
public:
    int32_t CharaId = 0;
    int32_t CharaSubId = 0;
    int32_t HModelId = 0;
    CharacterFaceType FaceMotion = {};
    bool IsRide = false;
    std::string MonsterId;

private:
    VELK_REFLECT(CharacterFaceChange3dEpisodeCommand);
    void Process(const ExecuteParameter& parameter) const override;
};

/// Tints a 2D talk's character towards a colour; without the 2D talk or the character's talk info it does nothing.
class SetCharacterMulColorEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t CharaId = 0;
    int32_t CharaSubId = 0;
    bool IsMonster = false;
    Color Color;
    float Duration = 0;
    bool IsImmediateExecute = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(SetCharacterMulColorEpisodeCommand);
    /// The talk info and the talk view's place of the character.
    void Find(const ExecuteParameter& parameter);
    /// The tween's setter: the info's colour and the place's.
    void SetColor(const Engine::Color& color);

    Func<Engine::Color()> m_CurrentColor;
    Handle<EpisodeCharacterView> m_View;
    Ptr<EpisodeTalkCharacterInfo> m_Info;
};

} // namespace Velk
