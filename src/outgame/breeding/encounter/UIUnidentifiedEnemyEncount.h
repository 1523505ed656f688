#pragma once

#include "assets/resources/ResourceHolder.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/scene/Component.h"
#include "outgame/breeding/hatching/UnidentifiedCommentVoiceController.h"
#include "presentation/graphics/ScreenshotBlur.h"

namespace Engine {
class AnimationClip;
class Button;
class RawImage;
} // namespace Engine

namespace Nivora::DataBinding {
class ContextBinder;
}

namespace Velk {

class IOutGamePostProcessProfileHandle;
class Character;
class HatchingBirthAssetData;
class SoundHolder;
class MountTypeAnimation;
class SimpleAnimationController;
class UIModelRenderer;
class UnidentifiedEnemyEncountParam;
class UnidentifiedMountMonsterDescriptionViewModel;
struct MonsterDesignModel;
struct NewMountMonsterEncounterModel;

/// The card of a mount monster met for the first time in the field: a wipe to the blurred game, the monster in 3D
/// playing its birth motion, its description with the stars of its rarity and a comment, and a tap that ends it.
/// The in-game scene drives it: `Setup`, then `PlayWipeDirection`, whose end it answers with `WipeOut`.
class UIUnidentifiedEnemyEncount : public Component, public IHasRawImage {
public:
    static constexpr const char* ASSET_PATH = "New/InGameMain/UIUnidentifiedMountMonster";
    static constexpr const char* WIPE_IN_ANIMATION = "in";
    static constexpr const char* WIPE_OUT_ANIMATION = "out";
    static constexpr const char* HIDE_ANIMATION = "hide";
    static constexpr const char* COMMENT_ANIMATION = "start";
    static constexpr const char* MOUNT_MONSTER_MOTION_ASSET = "hatchingbirthmotion";
    static constexpr const char* NAME_BIRTH_ASSET = "hatchingbirthassetdata";

    using MotionLoading = ResourceLoading<Ptr<MountTypeAnimation>>;

    /// Loads the motion table (or takes the shared one), the timing of the birth cry, the cry and the commentator's
    /// line, and the monster; `onPrepared` runs once each has reported back, whether it loaded or not.
    void Setup(const Ptr<NewMountMonsterEncounterModel>& encounter, Action<> onPrepared,
               const Ptr<MotionLoading>& sharedMotion, const Ptr<MonsterDesignModel>& design);
    void SetViewModel(const Ptr<UnidentifiedMountMonsterDescriptionViewModel>& viewModel);
    /// Blocks input and wipes in; `onAllComplete` runs at the tap that follows the description.
    void PlayWipeDirection(Action<> onAllComplete);
    void WipeOut(Action<> onEnd);
    void HideImmediately();
    void CaptureBlurImage();
    void ReleaseCaptureBlurImage();
    void SetActiveModelRendererCamera(bool active);
    /// The delay of the birth cry for a monster of that mount type and voice family; 0 before the timing has loaded.
    float GetVoiceTiming(MountType mountType, MonsterVoiceCategory category) const;
    /// The commentator's line chosen at `Setup`, on channel 0; none without one.
    void PlayCommentatorVoice();

    Handle<RawImage> GetRawImage() const override { return m_RawImage; }
    const Ptr<AnimationClip>& ChosenClip() const { return m_Clip; }
    const Handle<Character>& RenderedMonster() const { return m_Monster; }
    /// The commentator's owner id and line number; (0, 0) before `Setup`.
    std::pair<int32_t, int32_t> CommentatorVoice() const { return m_CommentatorVoice; }
    bool IsWaitingForTap() const;

private:
    VELK_REFLECT(UIUnidentifiedEnemyEncount);
    void WhenCreated() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void PrepareMotion(const Ptr<MotionLoading>& sharedMotion);
    void TakeMotion(const Ptr<MountTypeAnimation>& motions);
    void PrepareModel(const NewMountMonsterEncounterModel& encounter, const Ptr<MonsterDesignModel>& design);
    void PrepareCommentatorVoice(Rarity rarity);
    void PrepareAssetData();
    void PrepareBirthVoice();
    Routine PreloadBirthVoice(int32_t soundId);
    Routine PlayBirthVoiceAfter(float seconds, int32_t soundId);
    void Prepared();
    /// From the "in" clip.
    void OnWipeComplete();
    /// From the "out" clip.
    void OnWipeOutStart();
    void OnWipeInEnd();
    void OnStartLastRarityAnimation();
    Routine CommentAfterDelay();
    void OnAllAnimationComplete();
    void SetTouchScreen(bool shown);

    Handle<UIModelRenderer> m_ModelRenderer;
    Handle<Nivora::DataBinding::ContextBinder> m_ContextBinder;
    Handle<Nivora::DataBinding::ContextBinder> m_VuveRootContextBinder;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<RawImage> m_RawImage;
    Handle<Button> m_TouchScreenButton;
    Handle<SceneObject> m_TouchScreenRoot;
    Ptr<UnidentifiedEnemyEncountParam> m_DirectionParam;
    Handle<SceneObject> m_InputBlockerRoot;

    Ptr<MountTypeAnimation> m_Motions;
    MountType m_MountType{};
    MonsterVoiceCategory m_VoiceCategory{};
    Ptr<HatchingBirthAssetData> m_AssetData;
    Ptr<SoundHolder> m_BirthVoiceHolder;
    UnidentifiedCommentVoiceController m_CommentVoiceController;
    std::pair<int32_t, int32_t> m_CommentatorVoice{0, 0};
    Ptr<SoundHolder> m_CommentatorVoiceHolder;
    Ptr<AnimationClip> m_Clip;
    Handle<Character> m_Monster;
    /// Kept, since nothing else keeps the load going.
    Ptr<IFuture<Handle<Character>>> m_ModelLoading;
    Ptr<UnidentifiedMountMonsterDescriptionViewModel> m_ViewModel;
    int m_Pending = 0;
    Action<> m_OnPrepared;
    Action<> m_OnAllComplete;
    bool m_IsBlurRegistered = false;
    Ptr<IOutGamePostProcessProfileHandle> m_MapSettingHandle;
    RoutineHandle m_Comment;
};

} // namespace Velk
