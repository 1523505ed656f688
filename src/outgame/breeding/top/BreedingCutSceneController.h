#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "assets/resources/ResourceLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/binding/binders/ContextBinder.h"

namespace Velk {

class BreedingViewController;
class FarmBreedingDirectionLightController;
class SoundHolder;
class TimelineBindingController;
class TimelineBindingPlayer;
class VelkLensFlare;
struct MountMonsterBornResultModel;

/// The breeding direction's window: it loads the stage far from the field, binds the stage's timeline to its own
/// camera and to the two parents, and plays it: the parents walk in, an egg of the result's rarity shows and the
/// breeding music starts after its delay.
class BreedingCutSceneController : public UIWindowBase {
public:
    static constexpr int32_t BREEDING_BGM_ID = 59;
    static constexpr Vector3 STAGE_POSITION{0, 0, 10000};
    static constexpr const char* CAMERA_STREAM = "BreedingCamera";
    static constexpr const char* LENS_FLARE_STREAM = "LensFlare";
    static constexpr const char* EGG_ROOT_STREAM = "EggRoot";
    static constexpr const char* LEFT_SLOT = "l_Monster";
    static constexpr const char* RIGHT_SLOT = "r_Monster";
    static constexpr const char* SLOT_TARGET = "target";
    static constexpr const char* SLOT_CLIP = "clip";
    static constexpr const char* EGG_TEXTURE_PROPERTY = "_MainTex";

    /// Loads the stage of that name over frames, then calls back.
    void SetupScene(const Ptr<BreedingViewController>& viewController, const Handle<Camera>& uiCamera,
                    Action<> onComplete, std::string sceneName);
    /// Plays the direction, with the egg of the result when there is one; the callback runs when the timeline has
    /// ended, played out or skipped.
    void Play(const Ptr<MountMonsterBornResultModel>& result, Action<> onComplete, bool autoReset);
    /// Ends the timeline at once.
    void DirectionSkip();
    /// Back to the timeline's start.
    void ResetScene();
    void Pause();
    /// The stage's camera instead of the field's.
    void ShowScene();
    void HideScene();
    void EnableMapSetting();
    void DisableMapSettings();
    bool MapSettingEnable() const;
    /// The stage in place of the field as the screen opens: the field's graphics setting paused, the stage's light
    /// and camera on, and the blurred background taken from the stage's camera.
    void ShowOverField();
    /// The stage back in front as a screen above closes: its light and its camera on.
    void ShowStage();
    /// Rewinds the timeline once the stage's light is on again, unless a direction is playing by then.
    void ResetSceneOnceLit();
    /// Leaves a current picture of the home field for the screens below, once: the stage's light and camera step
    /// aside for one blurred capture under the field's own graphics setting, then come back.
    void CaptureHomeScene();
    /// The field's graphics setting back, once, after a capture of the home field for the screens below.
    void LeaveField();
    /// Releases the music, destroys the stage and its effects.
    void Dispose();

    bool IsSceneLoaded() const { return m_IsLoaded; }
    bool IsPlaying() const { return m_IsPlaying; }
    const Handle<Camera>& CutSceneCamera() const { return m_CutSceneCamera; }
    const Handle<SceneObject>& BreedingMapRoot() const { return m_BreedingMapRoot; }
    const Handle<MeshRenderer>& EggRenderer() const { return m_EggRenderer; }
    const Handle<VelkLensFlare>& LensFlare() const { return m_LensFlare; }
    const Handle<FarmBreedingDirectionLightController>& MapSetting() const { return m_MapSetting; }
    const Ptr<SoundHolder>& BgmDataHolder() const { return m_BgmDataHolder; }
    /// The breeding music's change while it waits for its delay.
    bool IsMusicPending() const;

    Routine Init() override;
    Routine Deinit() override;

protected:
    void WhenDestroyed() override { Dispose(); }

private:
    VELK_REFLECT(BreedingCutSceneController);

    Routine LoadScene(Handle<Camera> uiCamera, Action<> onComplete, std::string sceneName);
    Routine PlayRoutine(Action<> onComplete, bool autoReset);
    void SetEgg(const Ptr<MountMonsterBornResultModel>& result);
    void OnTimelineEnd(const Action<>& onComplete, bool autoReset);
    Routine ResetOnceLit();

    // Set in the layout.
    Handle<TimelineBindingPlayer> m_TimelinePlayer;
    std::vector<Ptr<Texture>> m_EggTexture;
    Handle<SceneObject> m_EffectCanvas;
    Handle<Camera> m_CutSceneCamera;

    // Set as the stage loads.
    Handle<Nivora::DataBinding::ContextBinder> m_ContextBinder;
    Handle<FarmBreedingDirectionLightController> m_MapSetting;
    Handle<MeshRenderer> m_EggRenderer;
    Handle<VelkLensFlare> m_LensFlare;
    Ptr<BreedingViewController> m_BreedingViewController;
    Ptr<SoundHolder> m_BgmDataHolder;
    bool m_IsBgmPreloaded = false;
    Handle<SceneObject> m_BreedingMapRoot;
    Ptr<UIEffectSet> m_EffectLoader;
    ResourceHolderLoader<SceneObject> m_StageLoader;
    Ptr<Tween> m_BgmChange;
    bool m_IsLoaded = false;
    bool m_IsPlaying = false;
    bool m_IsHomeCaptured = false;
    bool m_IsInGameSettingPaused = false;
};

} // namespace Velk
