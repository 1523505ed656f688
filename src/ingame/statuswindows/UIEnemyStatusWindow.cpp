/*
 * Places a status window at an enemy's projected status point and fills its HP gauge, name,
 * element, enchant row and marker icons. SetOwner binds an enemy, and Setup follows when it
 * differs from the one before. While the window's own step is on, AfterFrameStep refreshes
 * position and HP each frame, and hides and parks the window once the owner is gone. UpdateStatus
 * switches that step off, after which its caller has to drive the window. Name, element and quest
 * icon are not part of the step and change through their own methods.
 */
#include "ingame/statuswindows/UIEnemyStatusWindow.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterTransform.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/systemui/UIManager.h"
#include "app/widgets/gauges/UIGauge.h"
#include "app/widgets/icons/SpriteSets.h"
#include "combat/attack/DamageCalculator.h"
#include "combat/enchant/UIEnchantIcons.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/minimap/MapIconInfo.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(UIEnemyStatusWindow) {
    VELK_FIELDS(m_HPMeter, m_CharaName, m_ElementalIcon, m_QuestTargetFlagIcon, m_AdditionalEffectSpriteSet,
                m_EnchantIconList, m_EnchantIconListCanvas, m_DetailRoot, m_StrongIcon);
}

namespace {

/// Where a window without an enemy waits, out of sight.
constexpr Vector3 PARKED{10000, 10000, 10000};
/// A simple hit taking more than this share of the player's HP makes an enemy strong.
constexpr float STRONG_DAMAGE_RATE = 0.5f;

// Accepts an empty handle and skips a call that would change nothing.
void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

} // namespace

void UIEnemyStatusWindow::WhenCreated() {
    // Without a parent m_Parent stays empty, and PositionUpdate then leaves the window where it
    // is.
    if (const Handle<Transform> parent = GetTransform()->Parent())
        m_Parent = parent.As<RectTransform>();
}

// Gives an empty view when the character has no enemy unit record. The view owns no text, so a
// caller that keeps the name must copy it, as UpdateCharaInfoLabel does.
std::string_view UIEnemyStatusWindow::NameOf(const Character& enemy) {
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(enemy);
    const Ptr<EnemyUnitModel> unit = parameter ? parameter->EnemyUnitModel : nullptr;
    if (!unit)
        return {};
    if (unit->Enemy() && unit->Enemy()->IsUnknownName())
        return "???";
    return unit->Name;
}

void UIEnemyStatusWindow::SetOwner(const Handle<Character>& owner) {
    // The previous owner is replaced only while there is a current one, so it survives a spell
    // without an owner. Setting A, none, A runs Setup once; A, none, B runs it twice.
    if (m_Owner)
        m_PrevOwner = m_Owner;
    m_Owner = owner;
    if (!m_Owner)
        return;
    // Placed at once, so the window does not wait for the next step to leave its old place.
    PositionUpdate();
    if (m_Owner != m_PrevOwner)
        Setup();
}

Vector2 UIEnemyStatusWindow::StatusPointInParent(const Character& character) const {
    // With no camera or no transforms the answer is (0, 0) in the parent's space, not a failure
    // the caller could detect.
    if (!CameraManager::IsValid() || !character.Transforms())
        return Vector2::Zero();
    return CameraManager::I()->WorldToUIScreenPosition(m_Parent, character.Transforms()->StatusUIPosition());
}

void UIEnemyStatusWindow::SetHpAtOnce(const Character& character) {
    if (m_HPMeter && character.Status())
        m_HPMeter->SetValue(character.Status()->HpRate(), 0);
}

void UIEnemyStatusWindow::UpdateStatus(const Handle<Character>& character) {
    // Cleared before the null test, so even an empty character ends the window's own step.
    m_IsOwnStepOn = false;
    if (!character)
        return;
    SetHpAtOnce(*character);
    const Vector2 point = StatusPointInParent(*character);
    // Takes the projected point as it is, without the fitting that PositionUpdate applies, and
    // leaves m_Owner unchanged.
    GetTransform()->SetLocalPosition({point.x, point.y, 0});
}

void UIEnemyStatusWindow::PositionUpdate() {
    if (!m_Owner || !m_Parent || !m_RectTransform)
        return;
    const Vector2 point = StatusPointInParent(*m_Owner);
    // Twice the parent's width: a window may stand out past the left and right edges, never past top and bottom.
    const Rect parentRect = m_Parent->GetRect();
    // A parent of 1920 by 1080 gives an area of 3840 by 1080.
    const Vector2 area{parentRect.Size().x * 2, parentRect.Size().y};
    const Vector2 fitted = FitFrame(area, m_Parent->Pivot(), m_RectTransform->Size(), m_RectTransform->Pivot(), point);
    GetTransform()->SetLocalPosition({fitted.x, fitted.y, 0});
}

void UIEnemyStatusWindow::WhenDestroyed() {
    ReleaseEnchantIcons();
}

void UIEnemyStatusWindow::ReleaseEnchantIcons() {
    // The member is emptied before Dispose runs, so a second call finds nothing left to dispose.
    if (m_EnchantIconController)
        std::exchange(m_EnchantIconController, nullptr)->Dispose();
    if (m_EnchantIconList)
        m_EnchantIconList->OnIconUpdate.RemoveAll(this);
}

void UIEnemyStatusWindow::Setup() {
    if (m_EnchantIconList && m_AdditionalEffectSpriteSet) {
        // One row serves each owner that the pooled window takes in turn.
        if (m_EnchantIconController)
            m_EnchantIconController->SetTarget(m_Owner);
        else
            m_EnchantIconController =
                Make<UIEnchantIconController>(m_Owner, m_EnchantIconList, m_AdditionalEffectSpriteSet);
        // Removed before it is added, so that repeated setups leave a single subscription and one
        // layout mark per icon update.
        m_EnchantIconList->OnIconUpdate.RemoveAll(this);
        m_EnchantIconList->OnIconUpdate.Add(this,
                                            [this] { Layout::MarkOutdated(*m_EnchantIconList->GetSceneObject()); });
    } else {
        // With the row or its sprites missing, a controller left from an earlier owner must not
        // live on.
        ReleaseEnchantIcons();
    }
    // The strong mark depends on the player as well as the owner, so this result holds for the
    // present player; another one needs a new call to UpdateStrongIcon.
    if (CharacterManager::IsValid())
        if (const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter())
            UpdateStrongIcon(player);
}

void UIEnemyStatusWindow::SetActiveCharaInfoLabel(bool active) {
    // Compares with the last requested value, not with the parts themselves, so a repeated request
    // does not undo what SetElementalIcon has done to the icon since.
    if (active == m_PrevActiveCharaInfo)
        return;
    SetActive(m_DetailRoot, active);
    if (m_ElementalIcon)
        SetActive(m_ElementalIcon->GetSceneObject(), active);
    if (m_CharaName)
        SetActive(m_CharaName->GetSceneObject(), active);
    // Only the canvas is switched, so the objects of the enchant row stay active while it is
    // hidden.
    if (m_EnchantIconListCanvas)
        m_EnchantIconListCanvas->SetEnabled(active);
    m_PrevActiveCharaInfo = active;
}

void UIEnemyStatusWindow::UpdateCharaInfoLabel() {
    if (!m_Owner || !m_CharaName)
        return;
    const std::string_view name = NameOf(*m_Owner);
    // Sets the text only when it differs, which lets this be called often without needless text
    // changes.
    if (m_CharaName->GetText() != name)
        m_CharaName->SetText(std::string(name));
}

void UIEnemyStatusWindow::SetElementalIcon(const Ptr<ElementalSpriteSet>& sprites) {
    if (!m_ElementalIcon || !m_Owner)
        return;
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*m_Owner);
    const Ptr<EnemyModel> record =
        parameter && parameter->EnemyUnitModel ? parameter->EnemyUnitModel->Enemy() : nullptr;
    // A missing sprite set, record or entry all end in an empty sprite, which disables the image
    // and hides its object below.
    const Ptr<Sprite> sprite = sprites && record ? sprites->Get(record->ElementalType) : nullptr;
    // Both sprite and enabled state are compared, since an image can hold the right sprite and
    // still be disabled.
    if (sprite != m_ElementalIcon->GetSprite() || m_ElementalIcon->IsEnabled() != static_cast<bool>(sprite))
        ImageExtensions::SetSpriteAndEnabled(*m_ElementalIcon, sprite);
    SetActive(m_ElementalIcon->GetSceneObject(), m_ElementalIcon->IsEnabled());
}

void UIEnemyStatusWindow::LoadTargetIcon(MapIconType type) {
    const Handle<UIMiniMap> miniMap = UIManager::IsValid() ? UIManager::I()->MiniMap : nullptr;
    if (!m_QuestTargetFlagIcon || !miniMap)
        return;
    miniMap->ApplyIconSprite(type, m_QuestTargetFlagIcon);
    // Follows the sprite change, because the native size is taken from the sprite now in place.
    m_QuestTargetFlagIcon->SetNativeSize();
    SetActive(m_QuestTargetFlagIcon->GetSceneObject(), true);
}

void UIEnemyStatusWindow::SetActiveQuestTargetIcon(bool active) {
    if (m_QuestTargetFlagIcon)
        SetActive(m_QuestTargetFlagIcon->GetSceneObject(), active);
}

bool UIEnemyStatusWindow::IsQuestTargetShown() const {
    // Reads the icon's own flag, so it can be true while the whole window is hidden.
    return m_QuestTargetFlagIcon && m_QuestTargetFlagIcon->GetSceneObject()->IsActiveSelf();
}

bool UIEnemyStatusWindow::IsStrongShown() const {
    return m_StrongIcon && m_StrongIcon->IsActiveSelf();
}

void UIEnemyStatusWindow::UpdateStrongIcon(const Handle<Character>& player) {
    SetActive(m_StrongIcon, m_Owner && player && IsStrongEnemy(*player, *m_Owner));
}

// An enemy counts as strong when it hits hard or takes long to beat; one of the two is enough.
// Missing records or player status give false.
bool UIEnemyStatusWindow::IsStrongEnemy(const Character& player, const Character& enemy) {
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(enemy);
    if (!parameter || !parameter->EnemyUnitModel || !parameter->EnemyUnitModel->Enemy() || !player.Status())
        return false;
    // The calculator takes mutable characters; the casts serve that call, and nothing is written
    // here.
    Character& attacker = const_cast<Character&>(enemy);
    Character& receiver = const_cast<Character&>(player);
    const int maxHp = player.Status()->HpMax();
    // The test for a positive maximum guards the division. With 1000 HP a hit of 501 gives 0.501
    // and counts, while exactly 500 does not.
    const bool hitsHard =
        maxHp > 0 && static_cast<float>(DamageCalculator::CalcurateSimpleDamageValue(attacker, receiver)) /
                             static_cast<float>(maxHp) >
                         STRONG_DAMAGE_RATE;
    // The roles are swapped: here the player strikes the enemy. With a limit of 3 combos, needing
    // 4 marks the enemy as strong and needing 3 does not.
    const bool takesLong = DamageCalculator::CalculateRequireTapComboCount(receiver, attacker) >
                           parameter->EnemyUnitModel->TapSkillFullComboCountHp;
    return hitsHard || takesLong;
}

void UIEnemyStatusWindow::AfterFrameStep() {
    if (!m_IsOwnStepOn)
        return;
    // Also catches an owner that was destroyed without SetOwner being called, so the window does
    // not linger over an empty spot.
    if (!m_Owner) {
        GetSceneObject()->SetActive(false);
        GetTransform()->SetLocalPosition(PARKED);
        return;
    }
    PositionUpdate();
    SetHpAtOnce(*m_Owner);
}

} // namespace Velk
