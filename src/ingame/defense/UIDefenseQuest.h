#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class Canvas;
class Text;
} // namespace Engine

namespace Velk {

class CountDownAnimationController;
class DefenseQuestController;
struct QuestEventTimer;
class SimpleAnimationController;

/// The defence quest's HUD: the wave of how many, the wave's enemies left, its time left, and the count-down
/// between waves.
class UIDefenseQuest : public UIWindowBase {
public:
    static constexpr const char* ANIM_NAME_IN_WAVE = "InWave";
    static constexpr const char* ANIM_NAME_START = "Start";
    static constexpr const char* ANIM_NAME_CLEAR = "Clear";
    static constexpr float COUNT_DOWN_TIME = 3.0f;
    static constexpr const char* LAYOUT = "New/InGameMain/UIDefenseQuest";

    void Setup(Ptr<DefenseQuestController> controller);
    void UpdateWaveInfo();
    void UpdateRemainingTime();
    void UpdateEnemyCount();
    /// Counts down on the quest event clock, then plays the start and calls back; the first wave plays "InWave"
    /// before.
    void StartCountDown(Action<> onComplete, bool isFirstWave);
    void ClearWave(Action<> onComplete);
    void ShowUI();
    void HideUI();
    Routine Deinit() override;

    bool IsCountingDown() const { return static_cast<bool>(m_CountDownTimer); }
    float CountDownLength() const { return m_WaitStartCountDownTime + COUNT_DOWN_TIME; }

private:
    VELK_REFLECT(UIDefenseQuest);

    void OnCountDownInterval();
    void OnCountDownEnd();
    void PlayWaveAnimation(const std::string& name, Action<> onEnd);
    void StopCountDown();

    Handle<Engine::Canvas> m_RootCanvas;
    Handle<Engine::Text> m_WaveText;
    Handle<Engine::Text> m_TotalWaveText;
    Handle<Engine::Text> m_WaveEnemyText;
    Handle<Engine::Text> m_TotalWaveEnemyText;
    Handle<Engine::Text> m_RemainingTimeText;
    Handle<Engine::Text> m_QuestNameText;
    Handle<SimpleAnimationController> m_WaveAnimationController;
    float m_WaitStartCountDownTime = 0.5f;
    Handle<CountDownAnimationController> m_CountDownAnimationController;

    Ptr<QuestEventTimer> m_CountDownTimer;
    Ptr<DefenseQuestController> m_DefenseQuestController;
    Action<> m_OnCountDownComplete;
    bool m_IsOnCountDownInterval = false;
};

} // namespace Velk
