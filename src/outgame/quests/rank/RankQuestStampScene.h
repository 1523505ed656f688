#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "assets/resources/ResourceLoader.h"
#include "engine/math/Vector3.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Nivora::Sound {
class SoundData;
}

namespace Engine {
class Camera;
}

namespace Velk {

class IOutGamePostProcessProfileHandle;
class ParallelProcessHandler;
class RankQuestStampListViewModel;
class SoundHolder;
class TimelineBindingController;
class TimelineBindingPlayer;
class UIAnimationEffectController;
class UIInstance;
class UIPadInputController;
struct RankQuestStampListResponse;

/// What the stamp card is opened with.
class RankQuestStampSceneParameter final : public Object {
public:
    /// From the home's flow; the header's home button shows only when false.
    bool FromHome = true;
    /// Told once the screen has gone.
    Action<> OnComplete;
    /// Opened under a black fade: it fades in as it plays and leaves through one.
    bool ShowInFadeOut = false;
};

/// The rank quest stamp card: nine slots over a small 3D scene played by a timeline. A newly earned stamp is pressed
/// on, a voice follows and a tap leaves; the ninth plays the completion and leaves by itself. At rest the back leaves.
class RankQuestStampScene : public UIScene<RankQuestStampSceneParameter>,
                            public IRequireSharedSceneUI,
                            public IHasOutGameHeader {
public:
    using Parameter = RankQuestStampSceneParameter;
    VELK_MEMBER_ENUM(Event, PerformanceStart = 0, OnCompleteGetPerformance = 1, FixIconPosition = 2,
                     CompletePerformanceIconChange = 3, CompletePerformanceEnd = 4,
                     CompletePerformanceEffectChange = 5);

    static constexpr const char* LAYOUT = "New/Factor/UIFactorTop";
    static constexpr const char* BACKGROUND = "factor";
    static constexpr const char* UI_STREAM = "UI";
    static constexpr const char* COMPLETE_EFFECT = "complete_get_01";
    static constexpr const char* RED_GLOW = "ef_map_factor_glow_red";
    static constexpr const char* BLUE_GLOW = "ef_map_factor_glow";
    static constexpr int32_t VOICE_CHARACTER_ID = 50001;
    static constexpr int32_t FIRSTSTAMP_VOICE_NO = 600023;
    static constexpr int32_t GATHERING_VOICE_NO = 600024;
    static constexpr int32_t COMPLETESTAMP_VOICE_NO = 600025;
    static constexpr int HEADER_PRIORITY = 100;
    static constexpr double PERFORMANCE_START_TIME = 0;
    static constexpr double REST_START_TIME = 0.6;
    static constexpr float FADE_IN_TIME = 0.2f;
    static constexpr float FADE_OUT_TIME = 0.5f;
    /// Where the card's scene stands: far from the home town, which stays loaded under the card, so that the card's
    /// camera sees none of the town's people and monsters.
    static constexpr Vector3 BACKGROUND_POSITION{10000, 0, 0};

    /// The voice that a card of that many stamps plays.
    static int32_t DirectionVoiceNo(std::size_t stampCount);

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override;
    /// Only a card at rest is left with Escape: a performance runs to its tap.
    bool IsEnableEscape() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<RankQuestStampListResponse>& Response() const { return m_Response; }
    const Ptr<RankQuestStampListViewModel>& ViewModel() const { return m_ViewModel; }
    /// The 3D scene under the card, while it is up; none when its template could not be had.
    const Handle<SceneObject>& Background() const { return m_BgRootObject; }
    const Handle<Camera>& BackgroundCamera() const { return m_BgCamera; }
    bool HasPerformance() const;
    /// The voice preloaded for this card; none when it could not be had.
    int32_t CurrentDirectionVoiceId() const;
    /// The card holds all nine stamps.
    bool IsFull() const;
    /// The ninth stamp is being performed: only then do the completion's signals act, so that a card at rest, which
    /// plays past them, stays until it is left.
    bool IsCompletingPerformance() const;

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnStartDestroyScene() override;
    void OnCompleteDestroyScene() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(RankQuestStampScene);

    Routine LoadLayout(Ptr<ParallelProcessHandler> processes);
    Routine RequestStamps(Ptr<ParallelProcessHandler> processes);
    Routine LoadBackground(Ptr<ParallelProcessHandler> processes);
    void SetupBackground();
    void SetupViewModel();
    void SetupPadGuide();

    /// Leaves once: through a black fade when opened under one.
    void Back();
    Routine FadeOutAndComplete();
    /// Plays the card's voice, then runs `onComplete` after its length; at once without a voice.
    void PlayVoice(Action<> onComplete);
    Routine WaitVoice(double seconds, Action<> onComplete);
    void SetGlow(bool complete);

    bool OnClickBack();
    bool OnPerformanceStart();
    bool OnCompleteGetPerformance();
    bool OnFixIconPosition();
    bool OnCompletePerformanceIconChange();
    bool OnCompletePerformanceEnd();
    bool OnCompletePerformanceEffectChange();

    Ptr<RankQuestStampListResponse> m_Response;
    Ptr<UIInstance> m_UI;
    Ptr<RankQuestStampListViewModel> m_ViewModel;
    Handle<UIAnimationEffectController> m_EffectController;
    Handle<TimelineBindingPlayer> m_TimelinePlayer;
    Handle<TimelineBindingController> m_TimelineBinder;
    ResourceHolderLoader<SceneObject> m_BgObjectPrefab;
    Handle<SceneObject> m_BgRootObject;
    Handle<Camera> m_BgCamera;
    Handle<SceneObject> m_RedGlow;
    Handle<SceneObject> m_BlueGlow;
    Ptr<IOutGamePostProcessProfileHandle> m_MapSettingHandle;
    /// The preloaded voice: its sound data and the holder that keeps it loaded.
    struct SoundDataSet {
        Ptr<Sound::SoundData> data;
        Ptr<SoundHolder> holder;
    };
    SoundDataSet m_CurrentSoundDataSet;
    Ptr<UIPadInputController> m_PadInputController;
    bool m_WaitComplete = false;
    bool m_VoiceArrived = false;
    // What the creation did, which the end undoes.
    bool m_IsMusicPushed = false;
    bool m_IsUnMovable = false;
    bool m_IsMainCameraOff = false;
};

} // namespace Velk
