/*
 * Runs the breeding stage from its load to its teardown. SetupScene starts a routine that preloads
 * the music, instantiates the stage, looks up its parts and loads its effects, then calls back.
 * Play fills the timeline's slots from those parts and hands over to a second routine, which times
 * the music and plays the timeline; with or without a stage, the direction finishes in
 * OnTimelineEnd, guarded by m_IsPlaying. The show, hide and capture methods switch between the
 * stage's camera and light and the field's, and Dispose undoes the load.
 */
#include "outgame/breeding/top/BreedingCutSceneController.h"

#include "actors/character/Character.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreedingRecords.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "outgame/breeding/top/BreedingAssetData.h"
#include "outgame/breeding/top/BreedingBgViewModel.h"
#include "outgame/breeding/top/BreedingViewController.h"
#include "outgame/breeding/top/FarmBreedingDirectionLightController.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/VelkLensFlare.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/timeline/TimelineBindingPlayer.h"
#include "presentation/uimodel/SimpleCharacterCreator.h"

namespace Velk {

VELK_REGISTER(BreedingCutSceneController) {
    VELK_FIELDS(m_TimelinePlayer, m_EggTexture, m_EffectCanvas, m_CutSceneCamera);
}

Routine BreedingCutSceneController::Init() {
    co_return;
}

// The light and the camera are switched off first, because Dispose destroys both with the stage;
// the main camera is back on before the stage goes.
Routine BreedingCutSceneController::Deinit() {
    DisableMapSettings();
    HideScene();
    Dispose();
    co_await UIWindowBase::Deinit();
}

void BreedingCutSceneController::SetupScene(const Ptr<BreedingViewController>& viewController,
                                            const Handle<Camera>& uiCamera, Action<> onComplete,
                                            std::string sceneName) {
    m_BreedingViewController = viewController;
    StartRoutine(LoadScene(uiCamera, std::move(onComplete), std::move(sceneName)));
}

// Parameters are taken by value: the routine suspends several times, and references to
// SetupScene's arguments could dangle by the time it goes on.
Routine BreedingCutSceneController::LoadScene(Handle<Camera> uiCamera, Action<> onComplete, std::string sceneName) {
    m_IsLoaded = false;
    if (m_BgmDataHolder)
        m_BgmDataHolder->Release();
    m_BgmDataHolder = nullptr;
    m_IsBgmPreloaded = false;
    if (SoundManager::IsValid()) {
        // A music that fails to load is waited for no longer: the direction then plays in silence.
        co_await SoundManager::I()->PreloadSoundData(
            SoundDef::TYPE::BGM, BREEDING_BGM_ID, /*isInternal=*/false,
            {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) { m_BgmDataHolder = holder; }});
    }
    // Set with or without a sound manager, since PlayRoutine waits for this flag before it does
    // anything else.
    m_IsBgmPreloaded = true;

    if (ResourceManager::IsValid()) {
        m_StageLoader.Load(AssetPath::FarmScenePrefab::NameData(sceneName));
        co_await WaitUntil([this] { return !m_StageLoader.IsLoading(); });
    }
    const Ptr<SceneObject> prefab = m_StageLoader.GetLoadAsset();
    if (!prefab) {
        VELK_LOG_WARNING(VelkLog::UI(), "The breeding stage {0} did not load", sceneName);
    } else {
        m_BreedingMapRoot = Instantiate(Handle<SceneObject>(prefab));
        const Handle<TimelineBindingController> binder = m_BreedingMapRoot->GetComponent<TimelineBindingController>();
        if (m_CutSceneCamera) {
            // The camera joins the stage before the stage is moved, so it is carried along: at a
            // local position of (0, 2, -5), under an unrotated stage of scale one, it ends at (0,
            // 2, 9995).
            m_CutSceneCamera->GetTransform()->SetParent(m_BreedingMapRoot->GetTransform(), KeepPose::Local);
            m_CutSceneCamera->GetTransform()->SetLocalScale(Vector3::One());
        }
        m_BreedingMapRoot->GetTransform()->SetPosition(STAGE_POSITION);
        m_MapSetting =
            m_BreedingMapRoot->GetComponentInChildren<FarmBreedingDirectionLightController>(Inactive::Include);
        if (binder) {
            // The timeline's camera stream is pointed at this window's own camera, through an
            // animator that is added if the camera has none.
            if (m_CutSceneCamera)
                binder->ReplaceStreamBindReplaceObject(
                    CAMERA_STREAM, Handle<Object>(m_CutSceneCamera->GetSceneObject()->GetOrAddComponent<Animator>()));
            // The flare and egg streams are read, not replaced: what they are bound to leads to
            // the component wanted here. A missing stream, or one bound to another type, leaves
            // the handle as it was, so later uses test it.
            if (const StreamBindingReplaceProperty* flare = binder->GetStreamBindingProperty(LENS_FLARE_STREAM))
                if (const Handle<Animator> animator = flare->ReplaceObject.As<Animator>())
                    m_LensFlare = animator->GetComponent<VelkLensFlare>();
            if (m_LensFlare)
                m_LensFlare->SetCamera(m_CutSceneCamera);
            if (const StreamBindingReplaceProperty* egg = binder->GetStreamBindingProperty(EGG_ROOT_STREAM))
                if (const Handle<SceneObject> eggRoot = egg->ReplaceObject.As<SceneObject>())
                    m_EggRenderer = eggRoot->GetComponentInChildren<MeshRenderer>(Inactive::Include);
        }
        m_ContextBinder = m_BreedingMapRoot->GetComponent<Nivora::DataBinding::ContextBinder>();
        if (m_ContextBinder) {
            const auto context = Make<BreedingBgViewModel>();
            context->Setup(m_BreedingViewController);
            context->SetUICamera(uiCamera);
            m_ContextBinder->SetContext(context);
        }
        if (m_TimelinePlayer && binder) {
            m_TimelinePlayer->SetBinder(binder);
            // Poses the stage at the timeline's start. It comes after the stream replacement and
            // SetBinder, as the evaluation works on those bindings.
            m_TimelinePlayer->Evaluate(0);
        }
        if (m_CutSceneCamera)
            m_CutSceneCamera->SetEnabled(true);
    }
    // True even when the stage did not load: Play may still be called, and PlayRoutine then ends
    // the direction without a timeline. The effects are still loading at this point, and the
    // callback waits for them.
    m_IsLoaded = true;

    m_EffectLoader = Make<UIEffectSet>();
    if (m_BreedingMapRoot)
        m_EffectLoader->Add(UIEffectSet::Under(m_BreedingMapRoot));
    co_await m_EffectLoader->Load();
    // Reached after a failed stage load as well, so a caller that waits for the callback is not
    // held up by it.
    onComplete();
}

void BreedingCutSceneController::Play(const Ptr<MountMonsterBornResultModel>& result, Action<> onComplete,
                                      bool autoReset) {
    SetEgg(result);
    if (m_BreedingViewController)
        m_BreedingViewController->PlayDirection();
    if (m_TimelinePlayer && m_BreedingViewController) {
        // Fills one slot's target and clip. A side without a creator, or without a created
        // character yet, puts null in the slot, so that no character from an earlier direction
        // stays bound there.
        const auto bind = [this](const char* slot, const Ptr<SimpleCharacterCreate>& side,
                                 const Ptr<AnimationClip>& walk) {
            const Handle<SceneObject> shown = side ? side->FindCreateCharacter() : nullptr;
            const Handle<Character> character = shown ? shown->GetComponent<Character>() : nullptr;
            m_TimelinePlayer->ReplacePlayableExposuredClip(slot, SLOT_TARGET, Handle<Object>(character));
            m_TimelinePlayer->ReplacePlayableExposuredClip(slot, SLOT_CLIP, Handle<Object>(walk));
        };
        bind(RIGHT_SLOT, m_BreedingViewController->RightMonster(),
             m_BreedingViewController->GetRightMonsterWalkMotionClip());
        bind(LEFT_SLOT, m_BreedingViewController->LeftMonster(),
             m_BreedingViewController->GetLeftMonsterWalkMotionClip());
    }
    StartRoutine(PlayRoutine(std::move(onComplete), autoReset));
}

void BreedingCutSceneController::SetEgg(const Ptr<MountMonsterBornResultModel>& result) {
    if (!result || !result->Egg || !m_EggRenderer)
        return;
    // The rarity's value is the index into the layout's list: with 4 textures, 0 to 3 pick one and
    // 4 is out of range. A negative value would turn into a huge index through the cast and fail
    // the same test.
    const auto rarity = static_cast<std::size_t>(result->Egg->Rarity);
    // A rarity without a texture leaves the egg as it is.
    if (rarity >= m_EggTexture.size() || !m_EggTexture[rarity])
        return;
    // Starts from the renderer's present block, so that its other properties outlast the change of
    // texture.
    PropertyBlock block = m_EggRenderer->GetPropertyBlock();
    block.SetTexture(PropertyId(EGG_TEXTURE_PROPERTY), m_EggTexture[rarity]);
    m_EggRenderer->SetPropertyBlock(block);
}

Routine BreedingCutSceneController::PlayRoutine(Action<> onComplete, bool autoReset) {
    m_IsPlaying = true;
    // A Play that comes during the preload waits here with m_IsPlaying already true.
    co_await WaitUntil([this] { return m_IsBgmPreloaded; });
    const Ptr<BreedingAssetData> data = m_BreedingViewController ? m_BreedingViewController->AssetData() : nullptr;
    const float delay = data ? data->BreedingBgmDelay() : 0;
    // A change still waiting from an earlier play is dropped, or both would fire.
    if (m_BgmChange)
        m_BgmChange->Kill();
    // With a delay of 2 seconds, a timeline that ends after 1 finds this call still active and
    // kills it; one that ends after 3 finds the music started, and StopMusic ends it.
    m_BgmChange = Tweens::DelayedCall(delay, {this, [] { SoundManager::ChangeMusic(BREEDING_BGM_ID, 0); }})
                      ->SetUnscaled()
                      ->SetTarget(TweenKey(this));
    // Without a stage there is no timeline to wait for.
    if (!m_TimelinePlayer || !m_BreedingMapRoot) {
        // The music change scheduled just above, if still waiting, is killed in there, so it does
        // not start after the direction is over.
        OnTimelineEnd(onComplete, autoReset);
        co_return;
    }
    m_TimelinePlayer->BindAllAndPlay({this, [this, onComplete, autoReset] { OnTimelineEnd(onComplete, autoReset); }});
}

void BreedingCutSceneController::OnTimelineEnd(const Action<>& onComplete, bool autoReset) {
    // A second call for the same play stops here, so the callback runs once for each play.
    if (!m_IsPlaying)
        return;
    // Cleared before the callback, which thus sees a finished direction in IsPlaying.
    m_IsPlaying = false;
    // A skip before the music's delay keeps the breeding music from starting at all.
    if (m_BgmChange && m_BgmChange->IsActive())
        m_BgmChange->Kill();
    m_BgmChange = nullptr;
    onComplete();
    // Follows the callback, so music that the callback started itself would be stopped too.
    SoundManager::StopMusic();
    if (autoReset)
        ResetScene();
}

bool BreedingCutSceneController::IsMusicPending() const {
    return m_BgmChange && m_BgmChange->IsActive();
}

void BreedingCutSceneController::DirectionSkip() {
    if (m_TimelinePlayer)
        m_TimelinePlayer->ImmediateEnd();
}

void BreedingCutSceneController::ResetScene() {
    if (m_TimelinePlayer && m_BreedingMapRoot)
        m_TimelinePlayer->GotoStartTime(false);
}

void BreedingCutSceneController::Pause() {
    if (m_TimelinePlayer)
        m_TimelinePlayer->SetSpeed(0);
}

// The main camera goes off before the stage's comes on, and HideScene works in the reverse order,
// so the two are not enabled together in between.
void BreedingCutSceneController::ShowScene() {
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(false);
    if (m_CutSceneCamera)
        m_CutSceneCamera->SetEnabled(true);
}

void BreedingCutSceneController::HideScene() {
    if (m_CutSceneCamera)
        m_CutSceneCamera->SetEnabled(false);
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(true);
}

void BreedingCutSceneController::EnableMapSetting() {
    if (m_MapSetting && !m_MapSetting->IsEnabled())
        m_MapSetting->SetEnabled(true);
}

void BreedingCutSceneController::DisableMapSettings() {
    if (m_MapSetting && m_MapSetting->IsEnabled())
        m_MapSetting->SetEnabled(false);
}

bool BreedingCutSceneController::MapSettingEnable() const {
    return m_MapSetting && m_MapSetting->IsActive();
}

void BreedingCutSceneController::ShowOverField() {
    // The flag notes that this window holds the pause: a second call does not pause again, and
    // LeaveField resumes only what was paused here.
    if (GraphicsManager::IsValid() && !std::exchange(m_IsInGameSettingPaused, true))
        GraphicsManager::I()->PauseInGameSetting();
    ShowStage();
    if (UIManager::IsValid())
        UIManager::I()->ForceCaptureBlurImage(m_CutSceneCamera);
}

void BreedingCutSceneController::ShowStage() {
    EnableMapSetting();
    ShowScene();
}

void BreedingCutSceneController::ResetSceneOnceLit() {
    StartRoutine(ResetOnceLit());
}

Routine BreedingCutSceneController::ResetOnceLit() {
    co_await WaitUntil([this] { return MapSettingEnable(); });
    // A direction may have begun during the wait, and a rewind would throw it back to its start.
    if (!m_IsPlaying)
        ResetScene();
}

void BreedingCutSceneController::CaptureHomeScene() {
    if (std::exchange(m_IsHomeCaptured, true) || !UIManager::IsValid())
        return;
    DisableMapSettings();
    HideScene();
    const auto capture = [] { UIManager::I()->ForceCaptureBlurImage(); };
    // ShowOverField has paused the field's graphics setting, so the capture runs inside a
    // temporary application of it; without a graphics manager it runs directly.
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->TemporaryApplyInGameSetting(capture);
    else
        capture();
    ShowStage();
}

void BreedingCutSceneController::LeaveField() {
    CaptureHomeScene();
    // The resume comes after the capture, which brings the stage back when it is done. The
    // exchange lets a repeated call resume nothing.
    if (std::exchange(m_IsInGameSettingPaused, false) && GraphicsManager::IsValid())
        GraphicsManager::I()->ResumeInGameSetting();
}

// May run twice, from Deinit and again from WhenDestroyed: the members are tested before use and
// nulled afterwards, so the second run passes over them.
void BreedingCutSceneController::Dispose() {
    if (m_BgmDataHolder)
        m_BgmDataHolder->Release();
    m_BgmDataHolder = nullptr;
    if (m_BgmChange && m_BgmChange->IsActive())
        m_BgmChange->Kill();
    m_BgmChange = nullptr;
    // The camera went under the stage as it loaded, and goes with it.
    if (m_BreedingMapRoot)
        DestroyImmediately(m_BreedingMapRoot);
    m_BreedingMapRoot = nullptr;
    m_MapSetting = nullptr;
    m_EggRenderer = nullptr;
    m_LensFlare = nullptr;
    m_ContextBinder = nullptr;
    if (m_EffectLoader)
        m_EffectLoader->ReleaseEffects();
    m_EffectLoader = nullptr;
    // The loaded stage asset is let go last, after the instance made from it has been destroyed.
    m_StageLoader.Release(false, false);
}

} // namespace Velk
