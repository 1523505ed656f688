#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

class HatchingBirth;
class SimpleCharacterCreate;
class SimpleCharacterCreatorViewModel;
class UIModelRendererViewModel;
class UnidentifiedMountMonsterDescriptionViewModel;

/// The loaded egg's own clips: it shakes on request and plays its two cues.
class UIModelHatchingBirthEggViewModel final : public VelkViewModel {
public:
    static constexpr const char* SHAKE_ANIMATION = "shake_egg";
    static constexpr int32_t FIRST_SE = 9020003;
    static constexpr int32_t SECOND_SE = 9020006;

    void Setup(Action<> onPlayed);
    /// Shakes, also when it shook last.
    void Play();
    void PlayEffect() {}

    std::string UIAnimationName() const { return m_UIAnimationName.Get(); }

private:
    VELK_REFLECT(UIModelHatchingBirthEggViewModel);
    VELK_EVENT(Play1stSE);
    VELK_EVENT(Play2ndSE);
    VELK_EVENT(OnPlayedUIAnimation) { m_OnPlayed.Invoke(); }

    Property<std::string> m_UIAnimationName{this, "UIAnimationName"};
    Action<> m_OnPlayed;
};

/// The birth performance of one monster. The layout's clips follow "BirthAnimation" and call the event methods at
/// their frames: the egg hides while it loads, fades in, shakes and bursts, the monster is born with its voice and
/// effects, a monster met for the first time is described with its stars, and the monster walks off to its
/// abilities. A skip ends it at once, or as soon as the first load is done.
class HatchingBirthViewModel final : public VelkViewModel {
public:
    static constexpr const char* HIDE_EGG_ANIM = "hide_egg";
    static constexpr const char* FADEIN_EGG_ANIM = "fadein_egg";
    static constexpr const char* ANIM_PERFORMANCE = "birth_";
    static constexpr const char* TO_ABILITY_ANIM = "to_ability_";
    static constexpr const char* MOVE_ANIM = "move_";
    static constexpr const char* IN_ANIMATION = "in";
    static constexpr const char* OUT_ANIMATION = "out";
    static constexpr std::array<const char*, 2> DynamicEffectNames{"ef_hatching_egg_birth01",
                                                                   "ef_hatching_egg_birth02"};
    static constexpr int32_t SE_SHOW_MONSTER = 9020007;
    static constexpr int32_t SE_RESULT = 9020004;
    static constexpr int32_t SE_RESULT_HIGH_RARE = 9020005;

    /// Loads the effects that the birth plays on the egg; a load that fails leaves them out.
    static Routine LoadEffects();

    /// Starts the loads and the first clip; once per view model.
    void Setup(const Ptr<HatchingBirth>& model);
    void Skip();
    void Reset(bool isEffectRelease);

    std::string BirthAnimation() const { return m_BirthAnimation.Get(); }
    bool IsShowMonster() const { return m_IsShowMonster.Get(); }
    bool IsPlayEffectBirthBG() const { return m_IsPlayEffectBirthBG.Get(); }
    bool EnableMapSetting() const { return m_EnableMapSetting.Get(); }
    bool IsShowNewMonsterDescription() const { return m_IsShowNewMonsterDescription.Get(); }
    ElementalType ElementEffect() const { return static_cast<ElementalType>(m_ElementEffect.Get()); }
    const Ptr<UnidentifiedMountMonsterDescriptionViewModel>& Description() const { return m_Description; }
    const Ptr<UIModelRendererViewModel>& EggRenderer() const { return m_EggRenderer; }
    /// The loaded egg's shell, where its effects play; none until it has loaded.
    const Handle<Transform>& EggNode() const { return m_EggNode; }
    const Ptr<HatchingBirth>& Model() const { return m_Model; }
    /// What the monster's renderer loads; none for an egg alone.
    const Ptr<SimpleCharacterCreate>& MonsterCreate() const { return m_MonsterCreate; }

    /// The egg of an egg-only performance has burst.
    Action<> OnEndEggAnimation;
    Action<> OnPlayMonsterVoice;
    Action<> OnToAbility;
    /// Raised once, and emptied.
    Action<> OnSkipPerformance;
    Action<> OnCompleteCommentAnimationEvent;

    // The clips' events, public for the tests that stand in for the layout.
    void OnPlayEggAnimation();
    void OnPlayMonsterAnimation();
    void Switch3DModel();
    void PlayEffectResult();
    void PlaySEShowMonster();
    void PlaySEResult();
    void PlayMonsterVoice();
    void CompleteEggFade();
    void CompleteBirthAnimation();
    void CompleteMoveAnimation();
    /// The egg renderer's load has ended, with the egg or without one.
    void OnLoadEgg(const Handle<SceneObject>& loaded);

private:
    VELK_REFLECT(HatchingBirthViewModel);

    MountType MonsterMountType() const;
    void RaiseSkip();
    void TryOpen();
    void OnMonsterStateChange(const Ptr<SimpleCharacterCreate>& create);
    void PlayEgg();
    void PlayEffect(const char* name, const Handle<Transform>& parent);
    void SetMonsterBirthClip();
    void ShowDescription();
    Routine RevealRarity();
    void StartMove();
    Routine Move();
    void OnClickDescriptionNext();

    Property<std::string> m_BirthAnimation{this, "BirthAnimation"};
    /// A UIModelRendererViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_ModelRendererForEgg{this, "ModelRendererForEgg"};
    /// A SimpleCharacterCreatorViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_ModelRendererForMonster{this, "ModelRendererForMonster"};
    Property<Ptr<Engine::RenderTexture>> m_MonsterRenderTexture{this, "MonsterRenderTexture"};
    Property<ElementalType> m_ElementalType{this, "ElementalType"};
    Property<int32_t> m_ElementEffect{this, "ElementEffect", -1};
    Property<bool> m_IsPlayEffectBirthBG{this, "IsPlayEffectBirthBG"};
    Property<bool> m_EnableMapSetting{this, "EnableMapSetting"};
    Property<bool> m_IsShowMonster{this, "IsShowMonster"};
    /// An UnidentifiedMountMonsterDescriptionViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_NewMountMonsterDescription{this, "NewMountMonsterDescription"};
    Property<bool> m_IsShowNewMonsterDescription{this, "IsShowNewMonsterDescription"};

    DataBinding::EventMethod m_OnPlayEggAnimationEvent{this, "OnPlayEggAnimation",
                                                       &HatchingBirthViewModel::OnPlayEggAnimation};
    DataBinding::EventMethod m_OnPlayMonsterAnimationEvent{this, "OnPlayMonsterAnimation",
                                                           &HatchingBirthViewModel::OnPlayMonsterAnimation};
    DataBinding::EventMethod m_Switch3DModelEvent{this, "Switch3DModel", &HatchingBirthViewModel::Switch3DModel};
    DataBinding::EventMethod m_PlayEffectResultEvent{this, "PlayEffectResult",
                                                     &HatchingBirthViewModel::PlayEffectResult};
    DataBinding::EventMethod m_PlaySEShowMonsterEvent{this, "PlaySEShowMonster",
                                                      &HatchingBirthViewModel::PlaySEShowMonster};
    DataBinding::EventMethod m_PlaySEResultEvent{this, "PlaySEResult", &HatchingBirthViewModel::PlaySEResult};
    DataBinding::EventMethod m_PlayMonsterVoiceEvent{this, "PlayMonsterVoice",
                                                     &HatchingBirthViewModel::PlayMonsterVoice};
    DataBinding::EventMethod m_CompleteEggFadeEvent{this, "CompleteEggFade", &HatchingBirthViewModel::CompleteEggFade};
    DataBinding::EventMethod m_CompleteBirthAnimationEvent{this, "CompleteBirthAnimation",
                                                           &HatchingBirthViewModel::CompleteBirthAnimation};
    DataBinding::EventMethod m_CompleteMoveAnimationEvent{this, "CompleteMoveAnimation",
                                                          &HatchingBirthViewModel::CompleteMoveAnimation};

    Ptr<HatchingBirth> m_Model;
    Ptr<UIModelRendererViewModel> m_EggRenderer;
    Ptr<UIModelHatchingBirthEggViewModel> m_EggViewModel;
    Ptr<SimpleCharacterCreatorViewModel> m_MonsterRenderer;
    Ptr<SimpleCharacterCreate> m_MonsterCreate;
    Ptr<UnidentifiedMountMonsterDescriptionViewModel> m_Description;
    std::vector<EffectLease> m_Effects;
    Handle<Transform> m_EggNode;
    bool m_IsEggLoaded = false;
    bool m_IsEggFaded = false;
    bool m_IsMonsterLoaded = false;
    bool m_IsOpened = false;
    bool m_IsEggPlayPending = false;
    bool m_IsMonsterClipPending = false;
    bool m_IsSkip = false;
    bool m_IsEnableNextClick = false;
    bool m_IsLastStarHeard = false;
    bool m_IsCommentHeard = false;
};

} // namespace Velk
