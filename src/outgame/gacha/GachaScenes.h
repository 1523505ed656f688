#pragma once

#include "app/scenes/UIScene.h"
#include "engine/render/Camera.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class TimelineDirector;
}

namespace Velk {

class GachaSceneSetting;
class GachaPresentationViewModel;
class UIGachaEmission;
class ZoomBlurEpisodeCommand;
struct GachaHandleModel;
struct GachaResultItemModel;
struct IGachaLotResponse;

/// What every stage of a draw's presentation is opened with: the server's answer and the handle drawn.
class GachaSceneParam final : public Object {
public:
    Ptr<IGachaLotResponse> response;
    Ptr<GachaHandleModel> handle;

private:
    VELK_REFLECT(GachaSceneParam);
};

/// Conducts the presentation of a draw: the 3D pre-production, one emission per item, then the result stage. A skip
/// goes to the result stage after a black fade. The stages meet through scene events and completion values only.
class GachaScene : public UIScene<GachaSceneParam> {
public:
    using SceneParam = GachaSceneParam;
    /// A tap anywhere and the skip, under the stages.
    static constexpr const char* LAYOUT = "New/Gacha/GachaPresentation";
    VELK_MEMBER_ENUM(Event, OnClickGachaBG = 0, EndGachaPreProduction = 1, EndGachaEmission = 2, ExecuteGachaSkip = 3,
                     GoNextStep = 4, SetSkipEnabled = 5, SetBgRaycast = 6);
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float SOUND_BLEND_TIME = 1.2f;

    bool HideUIOnPause() const override { return false; }
    bool IsSkip() const { return m_IsSkip; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    /// Escape skips the presentation.
    bool Escape() override;

private:
    VELK_REFLECT(GachaScene);

    bool OnEndGachaPreProduction();
    bool OnEndGachaEmission();
    bool OnExecuteGachaSkip();
    bool OnClickGachaBG();
    bool Absorb() { return true; }
    void GoToResult();

    Ptr<GachaPresentationViewModel> m_ViewModel;
    bool m_IsSkip = false;
    bool m_IsAtResult = false;
};

/// The 3D opening of a draw's presentation in the additive engine scene "gacha": a timeline flies one trail for each
/// item, in a ring, and calls back for fades, map settings, the trails, the book and a zoom blur. Its end, or a skip,
/// releases the effects and completes into GachaScene.
class GachaPreProductionScene : public AppGameSceneOf<GachaSceneParam> {
public:
    static constexpr const char* GACHA_SCENE_NAME = "gacha";
    static constexpr const char* GACHA_SCENE_SETTING = "GachaSceneSetting";
    static constexpr const char* GACHA_CAMERA = "GachaCamera";
    static constexpr const char* PLAYABLE_DIRECTOR = "PlayableDirector";
    static constexpr const char* BOOK = "book";
    static constexpr const char* BOOK_MOVE = "c_move";
    static constexpr const char* FADE_OUT_EVENT = "GachaPreproductionFadeOut";
    static constexpr const char* FADE_IN_EVENT = "GachaPreproductionFadeIn";
    static constexpr const char* MAP_SETTINGS_EVENT = "GachaPreproductionMapSettings";
    static constexpr const char* SET_TRAIL_EVENT = "GachaPreproductionSetTrail";
    static constexpr const char* SET_BOOK_EVENT = "GachaPreproductionSetBook";
    static constexpr const char* ZOOM_BLUR_EVENT = "GachaPreproductionZoomBlur";
    static constexpr float GACHA_SCENE_FADE_TIME = 0.5f;
    /// Timing marks of the sequence, which its timeline places by itself.
    static constexpr float GACHA_SCENE1_END_START_TIME = 3.5f;
    static constexpr float GACHA_SCENE2_END_START_TIME = 5.167f;
    static constexpr float GACHA_EMISSION_SPACE_TIME = 0.8f;
    static constexpr float GACHA_SCENE2_TRAIL_START_TIME = 2.0f;
    /// The layer that the graphics manager's objects take while the stage is up.
    static constexpr int GACHA_GRAPHICS_LAYER = 25;
    static constexpr float TRAIL_ANGLE_STEP = 36;
    static constexpr int32_t MUSIC_ID = 18;

    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
    /// One per drawn item: the trail effect it flies.
    const std::vector<int32_t>& EmissionTypes() const { return m_EmissionTypes; }
    /// The rotation about the forward axis of item `index`'s trail.
    static float TrailAngle(int32_t index) { return TRAIL_ANGLE_STEP * static_cast<float>(index + 1); }
    bool IsFinished() const { return m_IsFinished; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnStartDestroyScene() override;

private:
    VELK_REFLECT(GachaPreProductionScene);

    Routine LoadEffects();
    Routine LoadEffect(std::string name);
    Routine RunSequence();
    int32_t PreProductionEffectType() const;
    bool OnFadeOut(const Value& value);
    bool OnFadeIn(const Value& value);
    bool OnMapSettings(const Value& value);
    bool OnSetTrail();
    bool OnSetBook();
    bool OnZoomBlur(const Value& value);
    bool OnGoNextStep();
    /// Once only, by the end of the timeline or by a skip.
    void Finish();

    Handle<TimelineDirector> m_Director;
    Handle<GachaSceneSetting> m_Setting;
    Handle<Camera> m_Camera;
    Handle<Camera> m_PreviousMainCamera;
    std::vector<int32_t> m_TrailEffectHashes;
    std::vector<int32_t> m_EmissionTypes;
    EffectLease m_BookEffect;
    Ptr<ZoomBlurEpisodeCommand> m_ZoomBlur;
    int32_t m_Loading = 0;
    bool m_IsSkipping = false;
    bool m_IsFinished = false;
};

/// The stage's effects, on the scene object "GachaSceneSetting" of the "gacha" scene: the book effects by the
/// result's pre-production effect type, and the interchangeable trails.
class GachaSceneSetting : public Component {
public:
    std::vector<std::string> bookEffectNames;
    std::vector<std::string> trailEffectNames;

private:
    VELK_REFLECT(GachaSceneSetting);
};

/// One emission per drawn item: the item is loaded, performed, appears and then stays until a tap moves on. Only
/// the item's performance can be skipped into its appearance.
class GachaEmissionScene : public UIScene<GachaSceneParam> {
public:
    using SceneParam = GachaSceneParam;
    VELK_MEMBER_ENUM(Event, OnEndLoadItem = 0, OnEndItemPerformance = 1, OnEndItemAppearance = 2,
                     GoNextItemOnError = 3);
    VELK_MEMBER_ENUM(EmissionState, Loading = 0, ItemPerformance = 1, AppearanceItemAnimation = 2, ShowItem = 3);
    static constexpr const char* LAYOUT = "New/Gacha/GachaEmission";
    static constexpr int32_t LAYOUT_PRIORITY = 100;
    static constexpr float FADE_OUT_TIME = 0.25f;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    EmissionState State() const { return m_State; }
    int32_t CurrentIndex() const { return m_CurrentIndex; }
    const Handle<UIGachaEmission>& Emission() const { return m_Emission; }

protected:
    void StartImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(GachaEmissionScene);

    Routine PlayItem(int32_t index);
    void NextStep();
    void GoNextItem(bool withFade);
    void EndEmission();
    int32_t ItemCount() const;
    bool OnGoNextStep();
    bool OnEndLoadItem();
    bool OnEndItemPerformance();
    bool OnEndItemAppearance();
    bool OnGoNextItemOnError();

    int32_t m_CurrentIndex = 0;
    std::vector<Ptr<GachaResultItemModel>> m_ResultItems;
    EmissionState m_State = EmissionState::Loading;
    Ptr<GachaPresentationViewModel> m_ViewModel;
    Handle<UIGachaEmission> m_Emission;
    bool m_IsEnding = false;
};

/// What a draw's presentation leads back to, and the draw that it asks for again.
class GachaMainSceneLotParam final : public Object {
public:
    /// The decimal text of the bits of a frame's duration when it is made, which tells one request from another.
    GachaMainSceneLotParam();

    Ptr<GachaHandleModel> handle;
    Action<Ptr<GachaSceneParam>> onSuccess;
    std::string token;

private:
    VELK_REFLECT(GachaMainSceneLotParam);
};

/// The screen that the result stage reports to: its events, which the gacha top answers.
class GachaMainScene final {
public:
    VELK_MEMBER_ENUM(Event, GachaMainBack = 0, GachaMainHome = 1, OnClickDraw = 2, OnClickDrawOnMain = 3,
                     OpenGachaTicketDetail = 4, OpenInformation = 5, OpenGachaStamp = 6, OpenEmissionRate = 7,
                     OpenCrystalTerms = 8, Reload = 9, LotGacha = 10);
    using LotParam = GachaMainSceneLotParam;
};

/// The end of a draw's presentation, on the in-game camera: back to the gacha, home, or the same draw again.
class GachaResultScene : public AppGameSceneOf<GachaSceneParam> {
public:
    VELK_MEMBER_ENUM(Event, ReflectResult = 0, BackToGachaTop = 1, OnClickDrawAgainButton = 2,
                     OnClickTutorialDrawAgainButton = 3);
    static constexpr const char* LAYOUT = "New/Gacha/GachaPresentationResult";
    static constexpr const char* HOME = "HOME";
    static constexpr int32_t MUSIC_ID = 17;

    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
    bool HideUIOnPause() const override { return false; }
    const Ptr<GachaPresentationViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    void FinishImpl() override;
    void OnCompleteCreateScene() override;

private:
    VELK_REFLECT(GachaResultScene);

    bool OnReflectResult();
    void SendReflect();
    bool OnBackToGachaTop();
    bool OnHome();
    bool OnClickDrawAgain();
    bool OnClickTutorialDrawAgain();
    void DrawAgain(GachaMainScene::Event event);
    /// Locks the UI, drops deleted records and fades to black, then calls back.
    void Leave(const Action<>& then);

    Ptr<GachaPresentationViewModel> m_ViewModel;
    bool m_IsLeaving = false;
};

} // namespace Velk
