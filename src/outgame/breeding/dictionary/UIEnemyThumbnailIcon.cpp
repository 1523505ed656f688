/*
 * Fills one list element from an enemy or a monster. Both Setup overloads send an unmet entry to
 * SetupEmpty; otherwise they set the marks and the rare flag and pass on to ShowIcon, which loads
 * the icon, fills the name popup and turns the toggle on. An element can be filled again with
 * another entry, so each path sets the boss, new and rare state anew.
 */
#include "outgame/breeding/dictionary/UIEnemyThumbnailIcon.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/widgets/toggles/UIToggles.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/thumbnails/IconLoader.h"
#include "outgame/thumbnails/ThumbnailDetailIndicator.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(UIEnemyThumbnailIcon) {
    VELK_FIELDS(m_Toggle, m_IconImage, m_IconUnIdentifiedColor, m_BossIndicator, m_NewIndicator,
                m_RareAnimationController, m_DetailIndicator);
}

const Handle<RectTransform>& UIEnemyThumbnailIcon::GetRectTransform() {
    if (!m_RectTransform)
        m_RectTransform = GetComponent<RectTransform>();
    return m_RectTransform;
}

// Catches up for an element filled while inactive: ShowIcon leaves the animation out then, and
// m_IsRare still holds what to play.
void UIEnemyThumbnailIcon::WhenStarted() {
    ApplyRareAnimation();
}

bool UIEnemyThumbnailIcon::IsShown() const {
    return m_Toggle && m_Toggle->IsOn();
}

void UIEnemyThumbnailIcon::SetupEmpty() {
    SetActive(m_BossIndicator, false);
    SetActive(m_NewIndicator, false);
    m_IsRare = false;
    if (m_RareAnimationController)
        m_RareAnimationController->ImmediateEnd(RARE_ANIMATION);
    if (m_Toggle)
        m_Toggle->Set(false);
    if (m_DetailIndicator)
        m_DetailIndicator->SetupEmpty();
}

void UIEnemyThumbnailIcon::Setup(const EnemyThumbnailModel& enemy, bool reflectDefeatThisTime) {
    if (!enemy.IsAlreadyDefeated()) {
        SetupEmpty();
        return;
    }
    if (reflectDefeatThisTime && m_IconImage)
        m_IconImage->SetColor(enemy.IsDefeatedThisTime ? Color::White() : m_IconUnIdentifiedColor);
    SetActive(m_NewIndicator, enemy.MonsterIndexStatus == MonsterIndexStatus::NewIdentified);
    SetActive(m_BossIndicator, enemy.IsBoss);
    // Has to be set before ShowIcon, which reads it through ApplyRareAnimation.
    m_IsRare = enemy.IsRare;
    ShowIcon(enemy.IconId, enemy.Name);
}

void UIEnemyThumbnailIcon::Setup(const MonsterThumbnailModel& monster, bool /*ignored*/) {
    if (MonsterIndexStatusExtensions::IsUnidentified(monster.MonsterIndexStatus)) {
        SetupEmpty();
        return;
    }
    if (m_IconImage)
        m_IconImage->SetColor(Color::White());
    // The element may have shown a boss or a new enemy before, so the marks are cleared although a
    // dictionary monster has none here.
    SetActive(m_NewIndicator, false);
    SetActive(m_BossIndicator, false);
    m_IsRare = false;
    ShowIcon(monster.IconId, monster.Name);
}

void UIEnemyThumbnailIcon::ShowIcon(int32_t iconId, const std::string& name) {
    if (m_IconImage) {
        // Made for the first icon and kept, so later entries go through the same loader and image.
        if (!m_IconLoader)
            m_IconLoader = Make<IconLoader>(m_IconImage);
        m_IconLoader->Monster(iconId);
    }
    if (m_DetailIndicator)
        m_DetailIndicator->Setup(Make<MinipopDetail>(name));
    if (m_Toggle)
        m_Toggle->Set(true);
    if (GetSceneObject()->IsActiveInHierarchy())
        ApplyRareAnimation();
}

void UIEnemyThumbnailIcon::ApplyRareAnimation() {
    if (!m_RareAnimationController)
        return;
    // Both cases act: an element that last showed a rare enemy may still be playing, and must be
    // brought to the end for a common one.
    if (m_IsRare)
        m_RareAnimationController->Play(RARE_ANIMATION);
    else
        m_RareAnimationController->ImmediateEnd(RARE_ANIMATION);
}

void UIEnemyThumbnailIcon::SetActive(const Handle<SceneObject>& object, bool active) {
    // Compares the object's own flag first, so refilling an element with equal marks causes no
    // needless switching.
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

} // namespace Velk
