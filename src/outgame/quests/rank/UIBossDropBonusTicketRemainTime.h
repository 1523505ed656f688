#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Velk {

class CountDownTimeUpdater;

/// The time left of the boss drop bonus in the dungeon's ticket display; during a dungeon attempt a bonus that ran
/// out stays shown, as lasting until the clear, when it was on at the entry.
class UIBossDropBonusTicketRemainTime : public Component {
public:
    /// From the player's bonus expiry.
    void Setup(bool isTryingDungeon);
    void Setup(DateTime expiredAt);
    /// The hours and minutes left ("残り2時間30分"), or the seconds under a minute; whole days are not counted.
    static std::string RemainTimeText(TimeSpan remain);

    Action<> onActivate;
    Action<> onDeactivate;

protected:
    void UpdateStep() override;

private:
    VELK_REFLECT(UIBossDropBonusTicketRemainTime);

    void Activate(bool active);
    void ShowRemainTime(TimeSpan remain);

    Handle<SceneObject> m_Acivated;
    Handle<SceneObject> m_TextRoot;
    Handle<SceneObject> m_RemainTimeTextRoot;
    Handle<Text> m_RemainTimeText;
    Handle<SceneObject> m_ValidUntilClearTextRoot;
    Ptr<CountDownTimeUpdater> m_RemainTimeUpdater;
    DateTime m_BossDropBonusExpireAt;
    bool m_IsTryingDungeon = false;
};

} // namespace Velk
