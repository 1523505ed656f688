#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class DungeonReviveInfo;
class QuestRetire;

/// What the continue dialog is opened with.
class DungeonContinueSceneParameter final : public Object {
public:
    /// The quest's revive rules; none in a defense quest.
    Ptr<DungeonReviveInfo> reviveInfo;

    Ptr<DungeonContinueSceneParameter> OnRetire(Action<> callback);
    Ptr<DungeonContinueSceneParameter> OnRevive(Action<> callback);
    void InvokeRetire() const { m_OnRetire(); }
    void InvokeRevive() const { m_OnRevive(); }

private:
    Action<> m_OnRetire;
    Action<> m_OnRevive;
};

/// After a wipe-out: revive the party with tickets, or retire. With no revive possible it goes straight to the retire
/// screen. Play stays paused while it is open.
class DungeonContinueScene : public UIScene<DungeonContinueSceneParameter> {
public:
    using Parameter = DungeonContinueSceneParameter;
    VELK_MEMBER_ENUM(Event, Revive = 0, Retire = 1, Spectate = 2, Cancel = 3);

    static constexpr const char* LAYOUT = "New/OutGameCommon/DialogBase_W920_H494_ConfirmContinue";

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

private:
    VELK_REFLECT(DungeonContinueScene);
    void StartImpl() override;
    void FinishImpl() override;

    bool OnRevive(const Value& param = {});
    bool OnRetire(const Value& param = {});
    bool OnCancel(const Value& param = {});
    void ImmidiateRetire();
    static Ptr<QuestRetire> CreateRetire();

    bool m_IsGamePause = false;
};

} // namespace Velk
