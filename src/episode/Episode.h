#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenEase.h"
#include "episode/EpisodeParameter.h"
#include "framework/uiextension/Ease.h"

namespace Engine {
class AnimationClip;
class Camera;
class Component;
class SceneObject;
class Transform;
} // namespace Engine

namespace Velk {

class Character;
class EpisodeCharacterModelConfig;
class EpisodeCharacterTypeConfig;
class EpisodeCommandBase;
class EpisodeLayoutHelper;
class EpisodePointLightConfig;
class EpisodeResource;
class EpisodeStatus;
class EpisodeTypeEpisodeCommand;
class GoToNextEpisodeEpisodeCommand;
enum class MountType : int32_t;
enum class CharacterBodyShape : int32_t;
enum class MotionKey : int32_t;
namespace SoundDef {
enum class SCENE_TYPE : int32_t;
}

/// The record of one episode being played: its request, its commands in script order, the assets loaded for them and
/// the status that commands and the player share. Made by the director once the script and its assets are loaded, and
/// given to the episode screen as its parameter; a chained episode gets a new one.
class Episode final : public Object {
public:
    VELK_MEMBER_ENUM(EpisodeType, Episode2D = 0, Episode3D = 1);
    using TransitionType = EpisodeTransitionType;
    VELK_MEMBER_ENUM(AvaterLayoutType, Solo = 0, Pair = 1, Trio = 2, OneOnOne = 3, OneOnOneOnOne = 4, OneOnTwo = 5,
                     OneOnThree = 6, TwoOnTwo = 7, TwoOnThree = 8);
    VELK_MEMBER_ENUM(AvaterLayoutPositionType, A = 0, B = 1, C = 2, D = 3, E = 4);
    VELK_MEMBER_ENUM(AvaterBodySizeType, None = 0, HumanS = 1, HumanM = 2, HumanL = 3, StrikeS = 4, StrikeM = 5,
                     StrikeL = 6, PowerS = 7, PowerM = 8, PowerL = 9, WideS = 10, WideM = 11, WideL = 12,
                     HeavyMagicS = 13, HeavyMagicM = 14, HeavyMagicL = 15, Strike = 16, Power = 17, Wide = 18,
                     HeavyMagic = 19);
    VELK_MEMBER_ENUM(CameraPresetLayoutType, Solo = 0, Pair = 1, OneOnOne = 2, Other = 3);
    VELK_MEMBER_ENUM(CameraPresetShotType, LongShot = 0, FullShot = 1, WaistShot = 2, UpShot = 3, LegShot = 4,
                     ChestShot = 5);
    VELK_MEMBER_ENUM(CameraPresetDirectionType, Center = 0, Right = 1, Left = 2);
    VELK_MEMBER_ENUM(CameraPresetPositionType, Forward = 0, Right = 1, Left = 2, Back = 3);
    VELK_MEMBER_ENUM(CameraPresetAngleType, Horizon = 0, Low = 1, High = 2);
    VELK_MEMBER_ENUM(MotionType, None = 0, Idle = 1, ButtleIdle = 2, Walk = 3, Run = 4, Appear = 5, UniqueClip = 6);
    VELK_MEMBER_ENUM(TweenEaseType, Linear = 0, OutCubic = 1, InCubic = 2, InOutCubic = 3, OutSine = 4, InSine = 5,
                     InOutSine = 6);
    VELK_MEMBER_ENUM(Attribute, Human = 0, Monster = 1);
    VELK_MEMBER_ENUM(TalkPosition, None = 0, One = 1, Two = 2);
    /// A 2D talk's characters: one in the middle, or two facing each other.
    VELK_MEMBER_ENUM(TalkLayoutType, One = 0, Two = 1);
    /// How a 2D talk's line is spoken, which its name plate's pointer shows only for Normal.
    VELK_MEMBER_ENUM(TextType, Normal = 0, Shout = 1, Whisper = 2, Monologue = 3, Max = 4);
    VELK_MEMBER_ENUM(BodyShape, Middle = 0, Big = 1, Small = 2);
    VELK_MEMBER_ENUM(EpisodeShadowResolution, None = 0, Low1024 = 1, Middle2048 = 2, High4096 = 3);
    VELK_MEMBER_ENUM(SoundSceneTyoe, Normal = 0, Episode = 1, EpisodeFieldCamera = 2, Menu = 3, Gacha = 4, Dungeon = 5,
                     Forest = 6, Breeding = 7, BreedingCutScene = 8, Num = 9);
    VELK_MEMBER_ENUM(EpisodeEffectLayerStyle, None = 0, Additive = 1);
    /// Where an episode effect stands: in the world, or on a human or monster of the cast.
    VELK_MEMBER_ENUM(EffectTarget, None = 0, Human = 1, Monster = 2);
    /// Which way an emote effect stands off its member's head.
    VELK_MEMBER_ENUM(EpisodeEffectPlacement, None = 0, Left = 1, Center = 2, Right = 3);
    VELK_MEMBER_ENUM(BalloonType, Normal = 0, Mind = 1, Surprise = 2);
    /// Where a balloon's tail sits.
    VELK_MEMBER_ENUM(BalloonPointType, UpperLeft1 = 0, Top = 1, UpperRight1 = 2, Left = 3, Right = 4, LowerLeft1 = 5,
                     Bottom = 6, LowerRight1 = 7, None = 8, UpperLeft2 = 9, UpperLeft3 = 10, UpperRight2 = 11,
                     UpperRight3 = 12, LowerLeft2 = 13, LowerLeft3 = 14, LowerRight2 = 15, LowerRight3 = 16);
    /// The nine places of the screen that a narration or a balloon is laid out at.
    VELK_MEMBER_ENUM(BalloonPositionPresetType, TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5,
                     BottomLeft = 6, Bottom = 7, BottomRight = 8);
    VELK_MEMBER_ENUM(EpisodeNarrationBgType, None = 0, Pattern = 1);
    VELK_MEMBER_ENUM(Size, Small = 0, Middle = 1, Large = 2);
    VELK_MEMBER_ENUM(SceneFadeType, FadeIn = 0, FadeOut = 1);
    VELK_MEMBER_ENUM(CameraPresetMoveType, None = 0, DollyIn = 1, DollyOut = 2);
    /// What a command that follows a cast member follows.
    VELK_MEMBER_ENUM(ObjectType, Avater = 0, Monster = 1, Object = 2);
    VELK_MEMBER_ENUM(HumanMotionType, None = 0, Idle = 1, Common = 2, Unique = 3, EpisodeUnique = 4);
    VELK_MEMBER_ENUM(MonsterMotionType, None = 0, Idle = 1, MountMonsterCommon = 2, Unique = 3, EpisodeUnique = 4,
                     Sequence = 5);
    VELK_MEMBER_ENUM(PropMotionType, None = 0, PropCommon = 1, EpisodeUnique = 2);
    VELK_MEMBER_ENUM(FieldMusicType, Explore = 0, Boss = 1, BigBoss = 2, BuddyBoss = 3);
    VELK_MEMBER_ENUM(BgmMode, Normal = 0, Battle = 1, BossBattle = 2, Mute = 3);

    static constexpr const char* EPISODE_UI_2D_PREFAB_NAME = "New/Episode/UIEpisode2D";
    static constexpr const char* EPISODE_VIEW = "New/Episode/EpisodeTalkView";
    static constexpr const char* EPISODE_UI_3D_PREFAB_NAME = "New/Episode/UIEpisode3D";
    static constexpr const char* EPISODE_UI_FIELD_TITLE = "UIEpisodeFieldTitle";
    static constexpr const char* EPISODE_UI_BOSS_CUTIN = "New/InGameMain/UIEncountDirection";
    static constexpr const char* EPISODE_UI_ITem_PRESENTER = "New/Episode/UIEpisodeItemPresenter";
    static constexpr const char* EPISODE_LOCATION_ROOT_OBJECT_NAME = "EpisodeLocation";
    static constexpr int32_t INVALID_CHARACTER_ID = -1;
    static constexpr int32_t INVALID_CHARACTER_SUB_ID = -1;
    static constexpr int32_t INVALID_ENEMY_ID = -1;
    static constexpr int32_t INVALID_PROP_SUB_ID = -1;
    static constexpr int32_t INVALID_CHARACTER_SUB_ID_NUMBER_OR_LESS = 0;
    static constexpr int32_t INVALID_EMOTION = 999;
    static constexpr int32_t NONE_TYPE = 999;
    static constexpr int32_t NONE_MAP_ID = 999;
    static constexpr int32_t NONE_LIGHT_ID = 999;
    static constexpr int32_t NONE_FACE = 999;
    static constexpr int32_t NONE_EMOTION = 999;
    static constexpr int32_t NONE_NAME = 9999;
    static constexpr int32_t DEFAULT_FACE = 0;
    static constexpr int32_t NARRATION_ID = 0;
    static constexpr const char* NARRATION_NAME = "";
    static constexpr float FAST_FORWARD_MODE = 0.5f;
    static constexpr const char* NORMAL_SENTENCE = "NormalSentence";
    static constexpr const char* CHARACTER_NAME_LEFT = "LeftCharacterName";
    static constexpr const char* CHARACTER_NAME_NPC = "NpcCharacterName";
    static constexpr const char* CHARACTER_NAME_RIGHT = "RightCharacterName";
    static constexpr const char* CHARACTER_NAME_CENTER = "CenterCharacterName";
    static constexpr const char* NARRATION_SENTENCE = "NarrationSentence";
    static constexpr const char* FULL_MESSAGE = "FullMessage";
    static constexpr const char* SHOUT_FORMAT = "<size=L>{0}</size>";
    static constexpr int32_t PIXEL_PAR_UNIT = 100;

    /// A character swap: which cast member a command replaces by which.
    struct ConvertCharaInfo {
        VELK_MEMBER_ENUM(EpisodeCommandTargetCharaType, Character = 0, Monster = 1, Prop = 2);
        EpisodeCommandTargetCharaType CharaType = EpisodeCommandTargetCharaType::Character;
        int32_t PrevCharacterId = 0;
        int32_t PrevUniqueId = 0;
        std::string PrevMountMonsterId;
        int32_t CurrentCharacterId = 0;
        int32_t CurrentUniqueId = 0;
        std::string CurrentMountMonsterId;
    };

    /// An empty script gives an episode with nothing set; one that does not begin with the header gets no status.
    /// With the header, the request may be skipped when the header allows skipping, or once it has been read.
    Episode(Handle<Component> manager, Ptr<EpisodeParameter> parameter, std::vector<Ptr<EpisodeCommandBase>> commands,
            Ptr<EpisodeResource> resource);

    /// The episode manager's component, on which the player and the commands run their routines.
    Handle<Component> Manager;
    Ptr<EpisodeParameter> Parameter;
    std::vector<Ptr<EpisodeCommandBase>> Commands;
    Ptr<EpisodeResource> Resource;
    /// None without the header.
    Ptr<EpisodeStatus> Status;
    /// Set by a caller's after-episode step: the screen stays faded out after the episode.
    bool ImmediateKeepFade = false;

    bool IsKeepFade() const { return ImmediateKeepFade; }
    const Ptr<EpisodeTypeEpisodeCommand>& EpisodeSetting() const;
    bool IsNextEpisodeCommand() const;
    bool IsCompleteShowSetting() const;
    void SetIsCompleteShowSetting(bool shown);
    int32_t TapCount() const;
    void SetTapCount(int32_t count);
    bool IsPlayEnd() const;
    void SetIsPlayEnd(bool ended);
    int32_t Current() const;
    void SetCurrent(int32_t current);

    static AvaterBodySizeType ConvertBodySize(MountType mountType);
    static AvaterBodySizeType ConvertBodySize(BodyShape bodyShape);
    static AvaterBodySizeType ConvertBodySize(BodyShape bodyShape, MountType mountType);
    static MotionKey ConvertMotionKey(MotionType motionType);
    static UIExtension::Ease::Type ConvertEaseType(TweenEaseType easeType);
    static TweenEase ConvertTweeningEaseType(TweenEaseType easeType);
    static SoundDef::SCENE_TYPE ConvertToSceneType(SoundSceneTyoe sceneType);
};

/// A cast member placed on the 3D stage.
struct AvaterInfo {
    Handle<Character> Character;
    bool IsMountMonster = false;
    Episode::AvaterBodySizeType BodySizeType = Episode::AvaterBodySizeType::None;

    /// Every placement is laid out as a middle-sized human.
    Episode::AvaterBodySizeType GetBodySizeShape() const { return Episode::AvaterBodySizeType::HumanM; }
    Episode::AvaterBodySizeType GetMountMonsterBodySizeShape() const { return Episode::AvaterBodySizeType::HumanM; }
    Episode::AvaterBodySizeType GetHumanBodySizeShape() const { return Episode::AvaterBodySizeType::HumanM; }
};

/// What a 3D episode's stage keeps: who stands where, and the location they stand at.
class EpisodeTalk3dStatus final : public Object {
public:
    /// "{id}_{uniqueId}" for a character, "m_{id}_{uniqueId}" for a monster.
    static std::string AvaterKey(int32_t id, int32_t uniqueId, bool isMonster);

    /// Replaces an info stored under the same key.
    void RegisterAvaterCharacter(int32_t id, int32_t uniqueId, bool isMonster, AvaterInfo info);
    bool GetLocationAvater(int32_t id, int32_t uniqueId, bool isMonster, AvaterInfo& info) const;

    void RegisterLocationTransform(Handle<Transform> location, Episode::AvaterLayoutType layoutType);
    void RegisterLayoutHelper(Handle<EpisodeLayoutHelper> helper) { m_LayoutHelper = std::move(helper); }
    /// A look-at target on the main camera, made once; none without a main camera.
    Ptr<Object> RegisterCameraLookAtTarget();
    void UnRegisterCameraLookAtTarget();
    /// A canvas of the layered effect, kept under the host by key, drawn by a camera and switched off until one is
    /// given; a key registered before stays as it was.
    void RegisterVirtualSpaceCanvas(const std::string& key, const Handle<SceneObject>& canvas,
                                    const Handle<Component>& host);
    /// The layer camera that draws the canvas, shown; a canvas that the camera drew before is hidden.
    void SetVirtualSpaceCanvasCamera(const std::string& key, const Handle<Camera>& camera);
    /// Destroys the canvas.
    void UnRegisterVirtualSpaceCanvas(const std::string& key);
    /// Hides every canvas and takes its camera away.
    void DeactivateAllVirtualSpaceCanvas();
    Handle<SceneObject> VirtualSpaceCanvas(const std::string& key) const;
    const Handle<Transform>& LocationTransform() const { return m_LocationTransform; }
    Episode::AvaterLayoutType LayoutType() const { return m_AvaterLayoutType; }

    /// Without a registered location, or a helper, the origin facing forward; otherwise the grounded place of that
    /// mark of the current layout at the location.
    void GetPresetPositionAndRotation(Episode::AvaterLayoutPositionType positionType,
                                      Episode::AvaterBodySizeType bodySize, Vector3& position, float& angle) const;
    /// Without a registered location, or a helper, two zero vectors; otherwise the grounded camera mark.
    void GetCameraPositionAndRotation(Episode::AvaterLayoutPositionType positionType,
                                      Episode::CameraPresetLayoutType cameraLayout,
                                      Episode::AvaterBodySizeType bodySize, Episode::CameraPresetShotType shot,
                                      Episode::CameraPresetDirectionType direction,
                                      Episode::CameraPresetPositionType cameraPosition,
                                      Episode::CameraPresetAngleType angle, Vector3& position, Vector3& rotation) const;

private:
    Episode::AvaterLayoutType m_AvaterLayoutType = Episode::AvaterLayoutType::Solo;
    Handle<Transform> m_LocationTransform;
    Handle<EpisodeLayoutHelper> m_LayoutHelper;
    std::unordered_map<std::string, AvaterInfo> m_AvaterDict;
    Handle<Component> m_CameraLookAtTarget;
    std::map<std::string, Handle<SceneObject>> m_VirtualSpaceCanvases;
};

/// Who has appeared in a 2D talk, and how.
class EpisodeTalkCharacterInfo final : public Object {
public:
    /// A sub id of 0 or less means none.
    static bool IsValidSubId(int32_t subId) { return subId > 0; }

    /// The same id and attribute, and this has no sub id or both have the same: an info without a sub id matches
    /// every sub id of its character, and not the other way round.
    bool Equals(const EpisodeTalkCharacterInfo& other) const {
        return Matches(other.CharaId, other.CharaSubId, other.Attribute);
    }
    bool Matches(int32_t charaId, int32_t subId, Episode::Attribute attribute) const;
    std::size_t Hash() const;

    void SetCharacterInfo(Episode::Attribute attribute, Episode::TalkPosition position, int32_t charaId, int32_t subId,
                          int32_t face, bool isOnlyNamePlate, Episode::BodyShape bodyShape);
    void SetCharacterConfig(Ptr<EpisodeCharacterModelConfig> modelConfig, Ptr<EpisodeCharacterTypeConfig> typeConfig) {
        ModelConfig = std::move(modelConfig);
        TypeConfig = std::move(typeConfig);
    }

    int32_t CharaId = 0;
    int32_t CharaSubId = 0;
    Episode::Attribute Attribute = Episode::Attribute::Human;
    Episode::TalkPosition TalkPosition = Episode::TalkPosition::None;
    int32_t CharaFace = 0;
    bool IsShow = false;
    bool IsFocus = false;
    bool IsOnlyNamePlate = false;
    Color MainMulColor = Color(1, 1, 1, 1);
    Episode::BodyShape BodyShape = Episode::BodyShape::Middle;
    /// Where its portrait stands and how it is lit; each may be missing.
    Ptr<EpisodeCharacterModelConfig> ModelConfig;
    Ptr<EpisodeCharacterTypeConfig> TypeConfig;
    Ptr<EpisodePointLightConfig> PointLightConfig;
    Episode::MotionType MotionType = Episode::MotionType::None;
    /// What its model plays when nothing else does.
    Ptr<AnimationClip> DefaultClip;
};

/// What a 2D episode keeps: the characters that appeared, without repeats, in their order.
class EpisodeTalkStatus final : public Object {
public:
    /// Unless an equal info is there.
    void RegisterInfo(Ptr<EpisodeTalkCharacterInfo> info);
    Ptr<EpisodeTalkCharacterInfo> GetInfo(int32_t charaId, int32_t subId, Episode::Attribute attribute) const;
    const std::vector<Ptr<EpisodeTalkCharacterInfo>>& GetInfos() const { return m_Infos; }

private:
    std::vector<Ptr<EpisodeTalkCharacterInfo>> m_Infos;
};

/// What commands and the player share while an episode runs. Current and TapCount only grow; IsPlayEnd is set once,
/// when the screen is gone.
class EpisodeStatus final : public Object {
public:
    /// A 3D header gives a 3D talk status, a 2D one a talk status.
    EpisodeStatus(Ptr<EpisodeTypeEpisodeCommand> setting, EpisodeTransitionParam transition);

    Ptr<EpisodeTypeEpisodeCommand> EpisodeSetting;
    /// The command that chains a next episode, or none.
    Ptr<GoToNextEpisodeEpisodeCommand> NextEpisodeEpisodeCommand;
    EpisodeTransitionParam TransitionParam;
    bool IsPlayEnd = false;
    int32_t TapCount = 0;
    /// A system fade-in has revealed the stage.
    bool IsShowEpisode = false;
    /// The command being executed; the number of commands once the script has run out.
    int32_t Current = 0;
    std::string Summary;
    Ptr<Object> AdditionalStatus;
    /// The movie that plays now, which takes the back key and the pad's menu button.
    Ptr<Object> PlayingVideo;

    /// None when the additional status is of another class: the 3D stage's on a 2D episode.
    template <class T>
    Ptr<T> GetAddtionalStatus() const {
        return AdditionalStatus.As<T>();
    }
};

} // namespace Velk
