#pragma once

#include "engine/scene/Component.h"
#include "ingame/popups/QueueingPopupController.h"

namespace Engine {
class CanvasGroup;
class RawImage;
class Text;
class Texture;
} // namespace Engine

namespace Velk {

class PassiveSkill;
class PlayerUnit;
class PlayerUnitSet;
class SimpleAnimationController;

/// Announces the current unit's abilities as they become active: one banner at a time with the ability's icon and
/// name, for a time set by the name and by how many wait. It takes its turn with the HUD's other queued popups.
class UIAbilityCutin : public Component, public IQueueingPopup, public ICanStopPopup {
public:
    static constexpr const char* SHOW = "show";
    static constexpr const char* HIDE = "hide";
    static constexpr const char* SHOW_MULTI = "show_multi";
    static constexpr const char* HIDE_MULTI = "hide_multi";
    /// From this many waiting abilities on, the banner on screen is shortened.
    static constexpr std::size_t SHORTEN_SHOWN_FROM = 4;
    /// From this many abilities left waiting on, every banner is short.
    static constexpr std::size_t FAST_FROM = 8;
    /// A name of this many characters or more stays up for the short time; a shorter one for the long time.
    static constexpr int SHORT_NAME_FROM = 5;

    /// Binds the party's current unit, with the banner closed and empty.
    void Setup(const Ptr<PlayerUnitSet>& party);
    void Dispose();
    void SetUnit(const Ptr<PlayerUnit>& unit);
    /// A change after the first drops what waits and announces the new unit's active abilities.
    void OnUnitChange(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& previous);
    /// Empties the queue; a banner on screen closes at once.
    void Clear();
    /// Queues the current unit's abilities that are on and not permanent.
    void ShowCurrentUnitEnabledSkill();
    void Enqueue(const Ptr<PassiveSkill>& skill);
    void OnEnablePassiveSkill(const Ptr<PassiveSkill>& skill);
    /// Opens the next banner when it is this popup's turn and nothing shows.
    void TryShow();
    /// The time on screen stops; it goes on from there on resuming.
    void Pause();
    void Resume();
    /// In front of the upper-left HUD: visible and counting again; behind it, unseen and paused.
    void OnFront();
    void OnBehind();

    void Show() override { TryShow(); }
    void Register(Weak<IPopupControllerHandler> handler) override { m_PopupHandler = std::move(handler); }
    bool RequestStop(bool clear) override;

    bool IsBusy() const { return m_IsBusy; }
    std::size_t QueuedCount() const { return m_Queue.size(); }
    float CurrentDuration() const { return m_CurrentDuration; }

private:
    VELK_REFLECT(UIAbilityCutin);
    void UpdateStep() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { Dispose(); }

    const char* ShowClip() const;
    const char* HideClip() const;
    void Open(const Ptr<PassiveSkill>& skill);
    void Close();
    void ShowIcon(int32_t iconId);
    static Ptr<QueueingPopupController> PopupQueue();

    Handle<Text> m_Text;
    Handle<SimpleAnimationController> m_Animation;
    Handle<RawImage> m_CutinIcon;
    Handle<CanvasGroup> m_CanvasGroup;
    float m_ShortDuration = 2;
    float m_LongDuration = 3;
    float m_FastDuration = 2;

    float m_CurrentDuration = 0;
    double m_StartTime = 0;
    std::deque<Ptr<PassiveSkill>> m_Queue;
    bool m_IsBusy = false;
    bool m_IsAnimated = false;
    bool m_IsPaused = false;
    double m_PauseTimeOffset = std::numeric_limits<float>::lowest();
    Ptr<PlayerUnit> m_Unit;
    Weak<IPopupControllerHandler> m_PopupHandler;
    bool m_IsRequestPendingStop = false;
    /// The icon last asked for; a load that arrives for another one is dropped.
    int32_t m_IconId = 0;
};

} // namespace Velk
