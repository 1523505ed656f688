#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Velk {

class DungeonChallengeClearPlayParameter;
class DungeonChallengeClearSetupParameter;
class LayeredUIHandler;
class MiniMapWindow;
class ReadOnlyDungeonGateConnectionObserver;
class SimpleAnimationController;
class UICompactMiniMap;
class UIEffectController;
struct MapGenerateInfoModel;

/// The popup of a cleared room: a compact map of the room with an icon on each gate, whose opened gates turn to open
/// icons (or go) with an effect and a sound before it closes. The in-game scene keeps it hidden between clears.
class UIDungeonChallengeClearPopup : public UIWindowBase {
public:
    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/UIDungeonMissionClearUnlockPopup";
    static constexpr const char* SHOW_CHALLENGE_ANIMATION = "ShowChallenge";
    static constexpr const char* SHOW_ANNIHILATION_ANIMATION = "ShowAnnihilation";
    static constexpr const char* HIDE_ANIMATION = "Hide";
    static constexpr float EFFECT_Z = -50.0f;
    /// The waits after the show clip and after the gates have opened.
    static constexpr float STEP_WAIT = 0.7f;
    static constexpr int32_t UNLOCK_SE = 3010009;

    /// A gate of the room and its icon on the compact map.
    struct GateIcon {
        Ptr<ReadOnlyDungeonGateConnectionObserver> m_Observer;
        Ptr<MapIconInfo> IconInfo;
        bool IsClose() const;
        bool IsUnlocked() const;
        MapIconType OpenIcon() const;
    };

    /// Prepares the map of the parameter's room.
    void Setup(const DungeonChallengeClearSetupParameter& parameter);
    /// Plays the performance; nothing before a room's map is set up.
    void DoAllDirection(const Ptr<DungeonChallengeClearPlayParameter>& parameter);
    /// Removes the icons and disables the compact map.
    void Dispose();
    void ForceHide();
    void ForceShow();
    void RemoveAllIcon();
    void MapSetup(const Ptr<MapGenerateInfoModel>& info, int32_t partAreaId);
    void UnLockDirection(const GateIcon& gate);
    void SetupMapRotation() {}

    bool IsMapInitialized = false;
    int32_t CurrentPartAreaId() const { return m_CurrentPartAreaId; }
    std::size_t QueuedGateIconCount() const { return m_OpenReserveMapIconQueue.size(); }

private:
    VELK_REFLECT(UIDungeonChallengeClearPopup);
    void WhenDestroyed() override;
    Routine Perform(std::string showClip, Action<> onStartClose, Action<> onComplete);
    /// Plays the clip, tells `onStarted`, and ends with the clip.
    Routine PlayClip(std::string name, Action<> onStarted);
    Vector3 PartPosition() const;
    void ReleaseLayeredHandler();

    Handle<UICompactMiniMap> m_CompactMap;
    Handle<MiniMapWindow> m_MapWindow;
    Handle<Engine::CanvasGroup> m_CanvasGroup;
    Handle<SimpleAnimationController> m_PopupAnimation;
    Handle<UIEffectController> m_UnlockEffect;
    Handle<Engine::Image> m_FrameNormal;
    Handle<Engine::Image> m_FrameBonusChallenge;
    Action<> m_UnResisterObserver;
    std::deque<GateIcon> m_OpenReserveMapIconQueue;
    int32_t m_CurrentPartAreaId = 0;
    Ptr<LayeredUIHandler> m_Layeredhandler;
};

} // namespace Velk
