/*
 * Shows how long the boss drop bonus still runs, measured against server time. Setup stores the
 * expiry, draws the first state and creates a countdown updater; UpdateStep drives that updater,
 * whose callback redraws through ShowRemainTime. Once the time is up, the display is switched off,
 * or during a dungeon attempt depends on whether the bonus was on at entry.
 */
#include "outgame/quests/rank/UIBossDropBonusTicketRemainTime.h"

#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "net/session/ServerTime.h"
#include "outgame/quests/freewalk/CountDownTimeUpdater.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int LAST_MINUTE = 59;

// Null while there is no user manager or user; callers then take a default expiry or treat the
// bonus as off.
Ptr<UserAttributeModel> Attribute() {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    return me ? me->Attribute() : nullptr;
}

DateTime ServerNow() {
    return GameManager::IsValid() && GameManager::I()->GetServerTime() ? GameManager::I()->GetServerTime()->Get()
                                                                       : DateTime();
}

} // namespace

VELK_REGISTER(UIBossDropBonusTicketRemainTime) {
    VELK_FIELDS(m_Acivated, m_TextRoot, m_RemainTimeTextRoot, m_RemainTimeText, m_ValidUntilClearTextRoot);
}

std::string UIBossDropBonusTicketRemainTime::RemainTimeText(TimeSpan remain) {
    int hours = remain.Hours();
    int minutes = remain.Minutes();
    const int seconds = remain.Seconds();
    std::string span;
    // Seconds are rounded up, so 45.3 seconds left reads as 46 and the last fraction of a second
    // as 1, not 0.
    if (remain.TotalSeconds() < SECONDS_PER_MINUTE) {
        span = Format(TextHolder::CommonTxt(TextIdCommon::DeadlineSeconds), seconds + 1);
    } else {
        // A started minute counts as a whole one: 2:29:10.5 gives 2 hours 30 minutes. From minute
        // 59 it carries into the hour, so 1:59:30.5 gives 2 hours and the minutes part is dropped.
        if (seconds >= 1 && remain.Milliseconds() >= 1) {
            if (minutes == LAST_MINUTE) {
                ++hours;
                minutes = 0;
            } else {
                ++minutes;
            }
        }
        if (hours > 0)
            span += Format(TextHolder::CommonTxt(TextIdCommon::DeadlineHours), hours);
        if (minutes > 0)
            span += Format(TextHolder::CommonTxt(TextIdCommon::DeadlineMinutes), minutes);
    }
    return Format(TextHolder::SystemTxt(TextIdSystem::BossDropBonusRemain), span);
}

void UIBossDropBonusTicketRemainTime::Setup(bool isTryingDungeon) {
    m_IsTryingDungeon = isTryingDungeon;
    const Ptr<UserAttributeModel> attribute = Attribute();
    Setup(attribute ? attribute->BossDropBonusExpireAt : DateTime());
}

void UIBossDropBonusTicketRemainTime::Setup(DateTime expiredAt) {
    // Activate and ShowRemainTime use these three handles unchecked, so nothing may run without
    // them. The other two roots are optional and tested where used.
    if (!m_Acivated || !m_TextRoot || !m_RemainTimeText)
        return;
    m_BossDropBonusExpireAt = expiredAt;
    const TimeSpan remain = expiredAt - ServerNow();
    // Must precede ShowRemainTime, which does not activate a running bonus itself but may turn an
    // expired one back on during a dungeon attempt.
    Activate(remain > TimeSpan::Zero());
    ShowRemainTime(remain);
    // Each Setup replaces the updater, so UpdateStep drives only the one for the latest expiry.
    m_RemainTimeUpdater = Make<CountDownTimeUpdater>(expiredAt, CountDownTimeUpdater::FrequencyType::Minutes);
    m_RemainTimeUpdater->onUpdate.Add(this, [this](TimeSpan left) { ShowRemainTime(left); });
    m_RemainTimeUpdater->Update(true);
}

void UIBossDropBonusTicketRemainTime::UpdateStep() {
    if (m_RemainTimeUpdater)
        m_RemainTimeUpdater->Update(false);
}

// The event fires on every call, even when the state is unchanged, so handlers must tolerate
// repeats.
void UIBossDropBonusTicketRemainTime::Activate(bool active) {
    m_Acivated->SetActive(active);
    (active ? onActivate : onDeactivate).Invoke();
}

void UIBossDropBonusTicketRemainTime::ShowRemainTime(TimeSpan remain) {
    if (remain > TimeSpan::Zero()) {
        // A bonus turned on again after one ran out shows its time, not the until-clear text left from before.
        m_TextRoot->SetActive(true);
        if (m_RemainTimeTextRoot)
            m_RemainTimeTextRoot->SetActive(true);
        if (m_ValidUntilClearTextRoot)
            m_ValidUntilClearTextRoot->SetActive(false);
        m_RemainTimeText->SetText(RemainTimeText(remain));
        return;
    }
    // The flag comes from the bool overload of Setup; the DateTime overload leaves it as it was,
    // false at first.
    if (!m_IsTryingDungeon) {
        Activate(false);
        return;
    }
    const Ptr<UserAttributeModel> attribute = Attribute();
    Activate(attribute && attribute->WasBossDropBonusEnableAsLastDungeonEnter);
    m_TextRoot->SetActive(false);
    if (m_RemainTimeTextRoot)
        m_RemainTimeTextRoot->SetActive(false);
    if (m_ValidUntilClearTextRoot)
        m_ValidUntilClearTextRoot->SetActive(true);
}

} // namespace Velk
