/*
 * Runs the first-meeting card from loading to teardown. Setup starts the loads and counts them in
 * m_Pending; each reports to Prepared, and the last report runs onPrepared. PlayWipeDirection
 * plays the "in" clip, during which OnWipeComplete starts the birth motion and the cry;
 * OnWipeInEnd then starts the stars, and the view model's events lead on to the comment and the
 * wait for a tap. SetViewModel has to come before the wipe ends, or stars and comment are skipped.
 * In the "out" clip, OnWipeOutStart gives back the map setting and clears the model.
 */
#include "outgame/breeding/encounter/UIUnidentifiedEnemyEncount.h"

#include "actors/assembly/BuildParams.h"
#include "actors/character/Character.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/systemui/UIManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/enemies/EnemyModel.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "framework/binding/binders/ContextBinder.h"
#include "ingame/map/MapSetting.h"
#include "outgame/breeding/hatching/HatchingBirthAssetData.h"
#include "outgame/breeding/hatching/MountTypeAnimation.h"
#include "outgame/breeding/hatching/UIUnidentifiedRarityStarAnimation.h"
#include "outgame/breeding/hatching/UnidentifiedCommentVoiceController.h"
#include "outgame/breeding/hatching/UnidentifiedMountMonsterDescriptionViewModel.h"
#include "presentation/animation/ExternalController.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/MountMonsterVoice.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {

VELK_REGISTER(UIUnidentifiedEnemyEncount) {
    VELK_FIELDS(m_ModelRenderer, m_ContextBinder, m_VuveRootContextBinder, m_AnimationController, m_RawImage,
                m_TouchScreenButton, m_TouchScreenRoot, m_DirectionParam, m_InputBlockerRoot);
    // Registered by name for callers such as the animation clips, so a renamed method needs the
    // same change in the clips.
    VELK_METHODS(OnWipeComplete, OnWipeOutStart, SetActiveModelRendererCamera);
}

namespace {

/// The grade a first meeting shows its monster at.
constexpr int32_t ENCOUNTER_GRADE = 1;

void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

} // namespace

// The renderer's own map setting stays off until OnWipeComplete puts it to use, and the touch
// prompt stays hidden until OnAllAnimationComplete.
void UIUnidentifiedEnemyEncount::WhenCreated() {
    if (m_ModelRenderer && m_ModelRenderer->DefaultMapSetting())
        m_ModelRenderer->DefaultMapSetting()->SetEnabled(false);
    SetTouchScreen(false);
}

// Reports the end when the card is switched off before its tap, so the caller is not left waiting.
void UIUnidentifiedEnemyEncount::WhenDisabled() {
    if (m_OnAllComplete)
        m_OnAllComplete();
}

void UIUnidentifiedEnemyEncount::Setup(const Ptr<NewMountMonsterEncounterModel>& encounter, Action<> onPrepared,
                                       const Ptr<MotionLoading>& sharedMotion, const Ptr<MonsterDesignModel>& design) {
    m_OnPrepared = std::move(onPrepared);
    // The clip of an earlier encounter must not live on: if no motion arrives this time,
    // OnWipeComplete finds null and plays neither motion nor cry.
    m_Clip = nullptr;
    // Held while the loads start, so that one that reports back at once does not end the count early.
    m_Pending = 1;
    if (encounter) {
        // Both values are stored before the Prepare calls, since TakeMotion picks the clip by
        // m_MountType and PrepareBirthVoice the cry by m_VoiceCategory.
        m_MountType = encounter->MountType;
        m_VoiceCategory = encounter->VoiceCategory;
        PrepareMotion(sharedMotion);
        PrepareCommentatorVoice(encounter->Rarity);
        PrepareAssetData();
        PrepareBirthVoice();
        PrepareModel(*encounter, design);
    }
    // Gives back the count held at the start. With all five loads under way m_Pending stands at 6
    // and drops to 5 here, and the fifth report brings it to 0. Without an encounter it goes from
    // 1 to 0, and onPrepared runs inside Setup.
    Prepared();
}

void UIUnidentifiedEnemyEncount::PrepareCommentatorVoice(Rarity rarity) {
    // The random choice is made once and kept, so the line preloaded here is the one
    // PlayCommentatorVoice plays later.
    m_CommentatorVoice = {UnidentifiedCommentVoiceController::COMMENTATOR_ID,
                          m_CommentVoiceController.RandomChoiceVoiceId(rarity)};
    m_CommentatorVoiceHolder = nullptr;
    if (!SoundManager::IsValid())
        return;
    // Counted before the call, because a callback that runs inside it would otherwise take off a
    // count not yet added. The other loads keep the same order.
    ++m_Pending;
    SoundManager::PreloadVoice(m_CommentatorVoice.first, m_CommentatorVoice.second,
                               {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
                                    m_CommentatorVoiceHolder = holder;
                                    Prepared();
                                }});
}

void UIUnidentifiedEnemyEncount::PrepareAssetData() {
    // The timing data does not depend on the encounter, so once loaded it serves later Setups too.
    // A load that gave null is tried again at the next one.
    if (m_AssetData || !ResourceManager::IsValid())
        return;
    ++m_Pending;
    ResourceManager::I()
        ->Load<HatchingBirthAssetData>(AssetPath::FarmHatching::NameData(NAME_BIRTH_ASSET))
        ->AddCompleted({this, [this](const Ptr<HatchingBirthAssetData>& data, const Error&) {
                            m_AssetData = data;
                            Prepared();
                        }});
}

void UIUnidentifiedEnemyEncount::PrepareBirthVoice() {
    m_BirthVoiceHolder = nullptr;
    const int32_t soundId = MountMonsterVoiceExtensions::GetVoiceId(MountMonsterVoice::Type::Birth, m_VoiceCategory);
    // An id of 0 stands for no cry, so nothing is loaded and nothing is counted.
    if (soundId == 0 || !SoundManager::IsValid())
        return;
    ++m_Pending;
    StartRoutine(PreloadBirthVoice(soundId));
}

Routine UIUnidentifiedEnemyEncount::PreloadBirthVoice(int32_t soundId) {
    // The preload ends whether or not the cry loaded; only a loaded one hands back a holder.
    co_await SoundManager::I()->PreloadSoundData(
        SoundDef::TYPE::SE, soundId, /*isInternal=*/false,
        {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) { m_BirthVoiceHolder = holder; }});
    Prepared();
}

// Takes the first source that will do: the table kept from an earlier Setup, a shared load that
// has succeeded, a shared load still running, and last a load of its own. The first two finish on
// the spot and so add nothing to m_Pending.
void UIUnidentifiedEnemyEncount::PrepareMotion(const Ptr<MotionLoading>& sharedMotion) {
    if (m_Motions) {
        TakeMotion(m_Motions);
        return;
    }
    if (sharedMotion && sharedMotion->IsSucceeded()) {
        TakeMotion(sharedMotion->GetValue());
        return;
    }
    Ptr<MotionLoading> loading = sharedMotion;
    // A shared load that ended without success or was cancelled is replaced by a fresh one; one
    // still running is joined, so the asset is not requested twice.
    if (!loading || loading->IsCompleted() || loading->IsCanceled()) {
        if (!ResourceManager::IsValid())
            return;
        loading = ResourceManager::I()->Load<MountTypeAnimation>(
            AssetPath::FarmHatching::NameData(MOUNT_MONSTER_MOTION_ASSET));
    }
    ++m_Pending;
    loading->AddCompleted({this, [this](const Ptr<MountTypeAnimation>& motions, const Error&) {
                               // A failed load keeps m_Motions null, which lets the next Setup try
                               // again, but it still has to be reported or onPrepared would never
                               // run.
                               if (motions)
                                   TakeMotion(motions);
                               Prepared();
                           }});
}

void UIUnidentifiedEnemyEncount::TakeMotion(const Ptr<MountTypeAnimation>& motions) {
    m_Motions = motions;
    m_Clip = motions ? motions->GetAnimationClip(m_MountType) : nullptr;
}

void UIUnidentifiedEnemyEncount::PrepareModel(const NewMountMonsterEncounterModel& encounter,
                                              const Ptr<MonsterDesignModel>& design) {
    if (!m_ModelRenderer)
        return;
    // The model is built with no voice category of its own; the birth cry comes from
    // OnWipeComplete, by the stored m_VoiceCategory.
    MountMonsterBuildParam param(encounter.ModelId, encounter.MountType, encounter.SequenceId, MonsterCategory::Normal,
                                 encounter.ElementalType, MonsterVoiceCategory::None, ENCOUNTER_GRADE);
    param.Monster.Design = design;
    ++m_Pending;
    m_ModelLoading = m_ModelRenderer->LoadAndSetupMountMonsterModel(param,
                                                                    {this,
                                                                     [this](const Handle<Character>& monster) {
                                                                         m_Monster = monster;
                                                                         m_ModelLoading = nullptr;
                                                                         Prepared();
                                                                     }},
                                                                    encounter.MountType);
}

// Takes one report off the count and ignores any that come at 0. The action is moved out of
// m_OnPrepared before it runs, so it runs once, and if it calls Setup again the new action is not
// wiped.
void UIUnidentifiedEnemyEncount::Prepared() {
    if (m_Pending > 0 && --m_Pending == 0 && m_OnPrepared)
        std::exchange(m_OnPrepared, {})();
}

// The former view model is unhooked first, so it no longer drives the card, and setting the same
// one twice leaves a single handler per event. Null is accepted and is passed on to the binders as
// their context.
void UIUnidentifiedEnemyEncount::SetViewModel(const Ptr<UnidentifiedMountMonsterDescriptionViewModel>& viewModel) {
    if (m_ViewModel) {
        m_ViewModel->OnStartLastRarityAnimation.RemoveAll(this);
        m_ViewModel->OnCompleteCommentAnimation.RemoveAll(this);
    }
    m_ViewModel = viewModel;
    if (viewModel) {
        viewModel->OnStartLastRarityAnimation.Add(this, [this] { OnStartLastRarityAnimation(); });
        viewModel->OnCompleteCommentAnimation.Add(this, [this] { OnAllAnimationComplete(); });
    }
    for (const auto& binder : {m_ContextBinder, m_VuveRootContextBinder})
        if (binder)
            binder->SetContext(viewModel);
}

void UIUnidentifiedEnemyEncount::PlayWipeDirection(Action<> onAllComplete) {
    // Stays up after the tap; HideImmediately takes it down, not WipeOut.
    SetActive(m_InputBlockerRoot, true);
    // Stored before the wipe starts, because without an animation controller OnWipeInEnd follows
    // at once and may already need it.
    m_OnAllComplete = std::move(onAllComplete);
    if (m_AnimationController)
        m_AnimationController->Play(WIPE_IN_ANIMATION, 0, 1, {this, [this] { OnWipeInEnd(); }});
    else
        OnWipeInEnd();
}

void UIUnidentifiedEnemyEncount::OnWipeComplete() {
    if (m_Clip && m_Monster && m_Monster->GetSequencePlayer())
        m_Monster->GetSequencePlayer()->GetNonSequenceAnimationPlayer().Play(m_Clip, -1, 0);
    // The cry goes with the motion: a monster without a birth motion is silent.
    if (m_Clip && m_AssetData) {
        // Reached only with the timing data loaded: without it there is no cry, although
        // GetVoiceTiming would answer 0.
        const int32_t soundId =
            MountMonsterVoiceExtensions::GetVoiceId(MountMonsterVoice::Type::Birth, m_VoiceCategory);
        if (soundId != 0)
            StartRoutine(PlayBirthVoiceAfter(GetVoiceTiming(m_MountType, m_VoiceCategory), soundId));
    }
    // The handle also marks the setting as pushed, so a repeated call does not push it twice and
    // OnWipeOutStart has one to pop.
    if (m_ModelRenderer && !m_MapSettingHandle && GraphicsManager::IsValid()) {
        if (const Handle<MapSetting>& setting = m_ModelRenderer->DefaultMapSetting()) {
            setting->SetEnabled(true);
            m_MapSettingHandle = GraphicsManager::I()->PushOutGameMapSetting(setting);
        }
    }
    SetActiveModelRendererCamera(true);
}

void UIUnidentifiedEnemyEncount::OnWipeInEnd() {
    // Without stars to reveal nothing would announce the last one: the card waits for its tap at once.
    if (m_ViewModel && m_ViewModel->Rarity() != Rarity::Star0)
        m_ViewModel->StartRarityAnimation();
    else
        OnAllAnimationComplete();
}

void UIUnidentifiedEnemyEncount::OnStartLastRarityAnimation() {
    // A comment still waiting for its delay is stopped, so a repeated event does not lead to two
    // comments.
    m_Comment.Stop();
    m_Comment = StartRoutine(CommentAfterDelay());
}

Routine UIUnidentifiedEnemyEncount::PlayBirthVoiceAfter(float seconds, int32_t soundId) {
    co_await WaitRealSeconds(seconds);
    SoundManager::PlaySEforUX(soundId);
}

float UIUnidentifiedEnemyEncount::GetVoiceTiming(MountType mountType, MonsterVoiceCategory category) const {
    return m_AssetData ? m_AssetData->GetVoiceTiming(mountType, category) : 0;
}

Routine UIUnidentifiedEnemyEncount::CommentAfterDelay() {
    // Without a configured m_DirectionParam the delay is the default of a newly made parameter
    // object.
    co_await WaitSeconds(m_DirectionParam ? m_DirectionParam->DelayCommentAnimation
                                          : UnidentifiedEnemyEncountParam().DelayCommentAnimation);
    // Checked after the wait, as SetViewModel may have taken the view model away meanwhile. The
    // card then goes straight to its tap, since no event would announce the end of the comment.
    if (!m_ViewModel) {
        OnAllAnimationComplete();
        co_return;
    }
    m_ViewModel->StartCommentAnimation();
    PlayCommentatorVoice();
}

void UIUnidentifiedEnemyEncount::PlayCommentatorVoice() {
    // The holder is needed as well: until the preload has handed one back the line is skipped. The
    // initial pair (0, 0) passes the first test but has no holder.
    if (m_CommentatorVoice.first != -1 && m_CommentatorVoiceHolder)
        SoundManager::PlayVoice(m_CommentatorVoice.first, m_CommentatorVoice.second, 0);
}

void UIUnidentifiedEnemyEncount::WhenDestroyed() {
    // The manager was given this very object, so the registration has to end before the object
    // does.
    ReleaseCaptureBlurImage();
    m_BirthVoiceHolder = nullptr;
    m_CommentatorVoiceHolder = nullptr;
}

// Reached when the comment ends, when there are no stars to reveal, or when the view model is gone
// after the delay. Without a button there is nothing to tap, so the end is reported at once.
void UIUnidentifiedEnemyEncount::OnAllAnimationComplete() {
    if (!m_TouchScreenButton) {
        if (m_OnAllComplete)
            m_OnAllComplete();
        return;
    }
    // Cleared before the handler is added below, so arriving here twice still gives one report per
    // tap.
    m_TouchScreenButton->onClick.RemoveAll(this);
    SetTouchScreen(true);
    m_TouchScreenButton->onClick.Add(this, [this] {
        m_TouchScreenButton->onClick.RemoveAll(this);
        SetTouchScreen(false);
        if (m_OnAllComplete)
            m_OnAllComplete();
    });
}

bool UIUnidentifiedEnemyEncount::IsWaitingForTap() const {
    return m_TouchScreenRoot && m_TouchScreenRoot->IsActiveSelf();
}

void UIUnidentifiedEnemyEncount::SetTouchScreen(bool shown) {
    SetActive(m_TouchScreenRoot, shown);
}

void UIUnidentifiedEnemyEncount::WipeOut(Action<> onEnd) {
    if (m_AnimationController)
        m_AnimationController->Play(WIPE_OUT_ANIMATION, 0, 1, onEnd);
    else
        onEnd();
}

void UIUnidentifiedEnemyEncount::OnWipeOutStart() {
    // No handle means that nothing was pushed or that it has been popped already, so a repeated
    // call changes nothing.
    if (!m_MapSettingHandle)
        return;
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->PopOutGameMapSetting(m_MapSettingHandle);
    // Dropped even when the manager is gone, so a later OnWipeComplete can push again.
    m_MapSettingHandle = nullptr;
    if (m_ModelRenderer) {
        if (const Handle<MapSetting>& setting = m_ModelRenderer->DefaultMapSetting())
            setting->SetEnabled(false);
        SetActiveModelRendererCamera(false);
        m_ModelRenderer->Clear();
    }
    // Forgotten along with the cleared model, so the next OnWipeComplete cannot play a motion on
    // the old monster.
    m_Monster = nullptr;
}

// Ends the hide animation at once and lifts the input block set by PlayWipeDirection; it does not
// run m_OnAllComplete.
void UIUnidentifiedEnemyEncount::HideImmediately() {
    if (m_AnimationController)
        m_AnimationController->ImmediateEnd(HIDE_ANIMATION);
    SetActive(m_InputBlockerRoot, false);
}

void UIUnidentifiedEnemyEncount::CaptureBlurImage() {
    // The flag keeps registration to one however often this is called, and lets
    // ReleaseCaptureBlurImage undo only what was really done.
    if (m_IsBlurRegistered || !UIManager::IsValid())
        return;
    UIManager::I()->RegisterBlurImage(this);
    m_IsBlurRegistered = true;
}

void UIUnidentifiedEnemyEncount::ReleaseCaptureBlurImage() {
    if (!m_IsBlurRegistered || !UIManager::IsValid())
        return;
    UIManager::I()->UnregisterBlurImage(this);
    m_IsBlurRegistered = false;
}

void UIUnidentifiedEnemyEncount::SetActiveModelRendererCamera(bool active) {
    if (m_ModelRenderer && m_ModelRenderer->GetCamera())
        m_ModelRenderer->GetCamera()->SetEnabled(active);
}

} // namespace Velk
