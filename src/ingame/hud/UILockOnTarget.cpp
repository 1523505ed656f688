#include "ingame/hud/UILockOnTarget.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/forms/EnemyFormChange.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "app/animation/SimpleAnimationController.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UILockOnTarget) {
    VELK_FIELDS(m_LockOnButtonFrame, m_ChangeTargetArrowFrame, m_LeftButton, m_RightButton, m_ActiveUI, m_UnActiveUI,
                m_GrayOutTargets, m_Icon, m_AnimationController, m_InputKeyIcon);
    VELK_METHODS(OnTap, OnLeftArrowClick, OnRightArrowClick, Refresh);
}

namespace {

constexpr Color POSSIBLE{1, 1, 1, 1};
constexpr Color NOT_POSSIBLE{0.5f, 0.5f, 0.5f, 1};

void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

Ptr<EnemyUnitModel> EnemyUnitOf(const Handle<Character>& character) {
    const Ptr<EnemyParameter> enemy = character ? EnemyParameter::Of(*character) : nullptr;
    return enemy ? enemy->EnemyUnitModel : nullptr;
}

} // namespace

void UILockOnTarget::WhenCreated() {
    const auto wire = [this](const Handle<Button>& button, void (UILockOnTarget::*click)()) {
        if (!button)
            return;
        button->onClick.stored.clear();
        button->onClick.Clear();
        button->onClick.Add(this, click);
    };
    wire(m_LeftButton, &UILockOnTarget::OnLeftArrowClick);
    wire(m_RightButton, &UILockOnTarget::OnRightArrowClick);
}

void UILockOnTarget::RegisterCharacter(const Handle<Character>& character) {
    if (m_LockonTargetingSelector)
        m_LockonTargetingSelector->OnChangeIndex.RemoveAll(this);
    m_LockonTargetingSelector = character ? character->GetModule<LockOnTargetingSelector>() : nullptr;
    if (!m_LockonTargetingSelector)
        return;
    m_LockonTargetingSelector->OnChangeIndex.Add(this, &UILockOnTarget::OnChangeIndex);
    OnChangeIndex();
}

void UILockOnTarget::Refresh() {
    m_TextureCacheDict.clear();
}

// What the panel shows

void UILockOnTarget::AfterFrameStep() {
    const Ptr<LockOnTargetingSelector> selector = m_LockonTargetingSelector;
    if (!selector || selector->LockOnEnemyList().empty()) {
        SetActive(m_LockOnButtonFrame, false);
        SetActive(m_ChangeTargetArrowFrame, false);
        return;
    }
    const bool showButton = selector->CanLockOnTarget();
    const bool showArrows = showButton && selector->CanChangeLockOnTarget();
    if (selector->CanLockOnTarget() != m_IsCanLockOn)
        SetCanLockOn(selector->CanLockOnTarget());
    if (selector->IsCurrentLockOn() != m_IsCurrentLockOnUI)
        ShowLockedSet(selector->IsCurrentLockOn());
    SetActive(m_LockOnButtonFrame, showButton);
    SetActive(m_ChangeTargetArrowFrame, showArrows);
    if (showButton && selector->CurrentLockOnIndex() >= 0) {
        const std::optional<int> form = MultiFormNumber(selector->TryGetIndexCharacter());
        if (form && *form != m_LastFormNumber)
            OnChangeIndex();
    }
}

void UILockOnTarget::SetCanLockOn(bool canLockOn) {
    m_IsCanLockOn = canLockOn;
    for (const Handle<Graphic>& graphic : m_GrayOutTargets)
        if (graphic)
            graphic->SetColor(canLockOn ? POSSIBLE : NOT_POSSIBLE);
}

void UILockOnTarget::ShowLockedSet(bool isLockOn) {
    m_IsCurrentLockOnUI = isLockOn;
    for (const Handle<SceneObject>& object : m_ActiveUI)
        SetActive(object, isLockOn);
    for (const Handle<SceneObject>& object : m_UnActiveUI)
        SetActive(object, !isLockOn);
}

std::optional<int> UILockOnTarget::MultiFormNumber(const Handle<Character>& candidate) {
    const Ptr<EnemyUnitModel> unit = EnemyUnitOf(candidate);
    if (!unit || !unit->HasMultiForm())
        return std::nullopt;
    const Ptr<EnemyFormChange> form = candidate->GetModule<EnemyFormChange>();
    return form ? form->CurrentFormNumber : 0;
}

// The icon

AssetPath::AssetPathData UILockOnTarget::IconPath(int32_t iconId, int formNumber,
                                                  const std::function<bool(const std::string&)>& bundleExists) {
    AssetPath::AssetPathData path = AssetPath::MonsterIcon::NameData(iconId);
    if (formNumber > 0) {
        const std::string suffix = "_" + std::to_string(formNumber);
        if (bundleExists(path.AssetBundleName + suffix)) {
            path.AssetBundleName += suffix;
            path.AssetName += suffix;
        }
    }
    return path;
}

void UILockOnTarget::ShowIcon(const Ptr<Texture>& texture) {
    if (!m_Icon)
        return;
    m_Icon->SetTexture(texture);
    m_Icon->SetEnabled(static_cast<bool>(texture));
}

void UILockOnTarget::OnChangeIndex() {
    const Ptr<LockOnTargetingSelector> selector = m_LockonTargetingSelector;
    if (!selector)
        return;
    if (selector->CurrentLockOnIndex() < 0) {
        ShowIcon(nullptr);
        SetActive(m_LockOnButtonFrame, false);
        SetActive(m_ChangeTargetArrowFrame, false);
        return;
    }
    const Handle<Character> candidate = selector->TryGetIndexCharacter();
    if (!candidate)
        return;
    const Ptr<EnemyUnitModel> unit = EnemyUnitOf(candidate);
    const Ptr<EnemyModel> enemy = unit ? unit->Enemy() : nullptr;
    const int32_t iconId = enemy ? enemy->IconId : 0;
    const std::optional<int> form = MultiFormNumber(candidate);
    if (form && *form != m_LastFormNumber) {
        m_TextureCacheDict.erase(iconId);
        m_LastFormNumber = *form;
    }
    if (const auto cached = m_TextureCacheDict.find(iconId); cached != m_TextureCacheDict.end()) {
        ShowIcon(cached->second);
        return;
    }
    m_TextureCacheDict[iconId] = nullptr;
    ShowIcon(nullptr);
    if (!ResourceManager::IsValid())
        return;
    const Handle<ResourceManager> resources = ResourceManager::I();
    const AssetPath::AssetPathData path = IconPath(iconId, form.value_or(0), [&resources](const std::string& bundle) {
        return resources->IsExistsAssetBundle(bundle);
    });
    // A failed load keeps the empty entry: no icon, and no new load until Refresh. An icon that the content does not
    // have fails the same way without asking.
    if (!resources->IsExistsAssetBundle(path.AssetBundleName))
        return;
    resources->Load<Texture>(path,
                             {this,
                              [this, iconId](const Ptr<Texture>& texture) {
                                  if (!texture)
                                      return;
                                  m_TextureCacheDict[iconId] = texture;
                                  OnChangeIndex();
                              }},
                             false, {this, [](const Ptr<ResourceManager::Holder>&, Error) {}});
}

// Input

void UILockOnTarget::OnPointerUp(PointerEvent&) {
    if (m_LockOnButtonFrame && m_LockOnButtonFrame->IsActiveSelf() && m_IsCanLockOn)
        OnTap();
}

void UILockOnTarget::OnTap() {
    const Ptr<LockOnTargetingSelector> selector = m_LockonTargetingSelector;
    if (!selector)
        return;
    if (selector->IsCurrentLockOn()) {
        selector->DisableLockOn(true);
        ShowLockedSet(false);
        return;
    }
    selector->EnableLockOn(nullptr);
    ShowLockedSet(true);
    SoundManager::PlaySEforUX(LOCK_ON_SE);
}

bool UILockOnTarget::CanUseArrows() const {
    return m_LockonTargetingSelector && m_LockOnButtonFrame && m_LockOnButtonFrame->IsActiveSelf() && m_IsCanLockOn;
}

void UILockOnTarget::StepIndex(bool up) {
    if (!CanUseArrows())
        return;
    const Ptr<LockOnTargetingSelector> selector = m_LockonTargetingSelector;
    const auto lockedId = [&selector]() -> std::optional<int32_t> {
        const Handle<Character>& locked = selector->CurrentLockOnEnemy();
        return locked ? std::optional(locked->UniqueId()) : std::nullopt;
    };
    const bool watchLock = m_IsCurrentLockOnUI;
    const std::optional<int32_t> before = watchLock ? lockedId() : std::nullopt;
    up ? selector->AddLockonIndex() : selector->SubLockonIndex();
    if (watchLock && lockedId() != before && m_AnimationController)
        m_AnimationController->Play(CHANGE_TARGET_ANIM);
}

void UILockOnTarget::OnLeftArrowClick() {
    StepIndex(true);
}

void UILockOnTarget::OnRightArrowClick() {
    StepIndex(false);
}

} // namespace Velk
