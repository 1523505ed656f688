/*
 * Shows the defeat banner that fits the kind of boss, hides the other, then starts the shown one.
 * A banner left unset is skipped, so either may be absent.
 */
#include "ingame/boss/UIBossDefeat.h"

#include "ingame/boss/UIBossDefeatAnimator.h"

namespace Velk {

VELK_REGISTER(UIBossDefeat) {
    VELK_FIELDS(m_BossDefeatAnim, m_MidBossDefeatAnim);
}

namespace {

void SetActive(const Handle<UIBossDefeatAnimator>& banner, bool active) {
    if (banner)
        banner->GetSceneObject()->SetActive(active);
}

} // namespace

void UIBossDefeat::Play(UIBossDefeatController::BossDefeatAnimType type) {
    using Type = UIBossDefeatController::BossDefeatAnimType;
    const bool boss = type == Type::Boss;
    const bool midBoss = type == Type::MidBoss || type == Type::Common;
    SetActive(m_BossDefeatAnim, boss);
    SetActive(m_MidBossDefeatAnim, midBoss);
    // A kind outside the three leaves both banners hidden although `shown` then names the
    // mid-boss's, hence the test on both flags below.
    const Handle<UIBossDefeatAnimator>& shown = boss ? m_BossDefeatAnim : m_MidBossDefeatAnim;
    if ((boss || midBoss) && shown)
        shown->Play();
}

} // namespace Velk
