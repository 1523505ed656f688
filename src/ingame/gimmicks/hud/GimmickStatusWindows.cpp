/*
 * Keeps a status window over the defended objects that are ranked and in front of the camera.
 * OnLateUpdate hands the holder list to UpdateWindows, which takes the holder away from every
 * window and deals the windows out again in list order. In its own AfterFrameStep a window follows
 * its holder and updates its gauges, or parks itself when it was left without one. A holder for
 * whom no window is left gets a new one, which starts working in the next pass.
 */
#include "ingame/gimmicks/hud/GimmickStatusWindows.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterObjectParameter.h"
#include "app/widgets/gauges/UIGauge.h"
#include "app/widgets/icons/SpriteSets.h"
#include "combat/status/CharacterStatus.h"
#include "data/tuning/ClientConfig.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/defense/StatusHolderGimmickSetting.h"
#include "ingame/map/MapManager.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {
namespace {

constexpr Vector3 PARKED_POSITION{10000, 10000, 10000};

// A rank of 0 means the character has no such parameter or no number, and UpdateWindows leaves it
// out.
int32_t RankOf(const Character& character) {
    const Ptr<CharacterParameter> parameter = character.Parameter();
    const Ptr<CharacterObjectParameter> object = parameter.As<CharacterObjectParameter>();
    return object ? object->NoInArea : 0;
}

// A missing status or a maximum of 0 counts as a rate of 0, so the gauges show empty.
float HpRateOf(const Character& character) {
    const Ptr<CharacterStatus> status = character.Status();
    return status && status->HpMax() > 0 ? status->HpRate() : 0;
}

void SetShown(const Handle<Image>& image, bool shown) {
    if (image && image->IsEnabled() != shown)
        image->SetEnabled(shown);
}

} // namespace

VELK_REGISTER(UIGimmickStatusWindow) {
    VELK_FIELDS(m_HPMeter, m_HPDamageMeter, m_NoIcon, m_IconSpriteSet, m_NameText, m_NormalBackground,
                m_PinchBackground);
}

void UIGimmickStatusWindow::WhenCreated() {
    if (const Handle<Transform> parent = GetTransform()->Parent())
        m_Parent = parent.As<RectTransform>();
    if (!m_RectTransform)
        m_RectTransform = GetTransform().As<RectTransform>();
}

void UIGimmickStatusWindow::SetOwner(const Handle<StatusHolderGimmickSetting>& owner) {
    m_Owner = owner;
    if (!owner || !owner->Chara())
        return;
    const std::string name = owner->Chara()->Parameter() ? owner->Chara()->Parameter()->Name() : std::string();
    if (m_NameText) {
        m_NameText->SetText(name);
        m_NameText->GetSceneObject()->SetActive(!name.empty());
    }
    UpdatePosition();
    // A window that had no holder in its last frame sets both gauges at once. One already in use
    // leaves them to AfterFrameStep, where the damage gauge trails behind.
    if (!m_LastFrameOwner)
        UpdateGauges(true);
}

void UIGimmickStatusWindow::Dispose() {
    m_Owner = nullptr;
    m_LastFrameOwner = nullptr;
    // -1 stands for no rate yet: even a first rate of 0 differs from it, so the next UpdateGauges
    // is sure to write the gauges.
    m_PrevHpRate = -1;
}

void UIGimmickStatusWindow::AfterFrameStep() {
    if (!m_Owner || !m_Owner->Chara()) {
        Park();
        return;
    }
    UpdatePosition();
    UpdateGauges(false);
    // Set last, so that SetOwner in the next pass can tell a window in use from a parked one.
    m_LastFrameOwner = m_Owner;
}

void UIGimmickStatusWindow::Park() {
    GetSceneObject()->SetActive(false);
    GetTransform()->SetLocalPosition(PARKED_POSITION);
    m_PrevHpRate = -1;
    m_LastFrameOwner = nullptr;
}

void UIGimmickStatusWindow::UpdatePosition() {
    if (!m_Owner || !m_Parent || !m_RectTransform || !CameraManager::IsValid())
        return;
    const Handle<Transform> anchor = m_Owner->GetStatusUIBase();
    const Vector2 point = CameraManager::I()->WorldToUIScreenPosition(m_Parent, anchor->Position());
    // Twice the parent's width: a window may stand out past the left and right edges, never past top and bottom.
    const Rect parentRect = m_Parent->GetRect();
    // A parent of 1920 by 1080 gives an area of 3840 by 1080.
    const Vector2 area{parentRect.Size().x * 2, parentRect.Size().y};
    const Vector2 fitted = FitFrame(area, m_Parent->Pivot(), m_RectTransform->Size(), m_RectTransform->Pivot(), point);
    GetTransform()->SetLocalPosition({fitted.x, fitted.y, 0});
}

void UIGimmickStatusWindow::UpdateGauges(bool immediate) {
    const Handle<Character>& character = m_Owner->Chara();
    if (!character)
        return;
    const float rate = HpRateOf(*character);
    // Writing only on a change keeps a damage gauge that is still waiting or moving from being
    // given its delay anew in each frame.
    if (!Math::Approximately(rate, m_PrevHpRate)) {
        if (m_HPMeter)
            m_HPMeter->SetValue(rate, 0);
        if (m_HPDamageMeter) {
            if (immediate)
                m_HPDamageMeter->SetValue(rate, 0);
            else
                m_HPDamageMeter->SetValue(rate, DAMAGE_GAUGE_DURATION, DAMAGE_GAUGE_RESERVE_TIME);
        }
    }
    m_PrevHpRate = rate;
    // Set before the badge and the backgrounds, which read it. The limit itself counts as pinch:
    // with a limit of 0.3, a rate of 0.3 is pinch and 0.31 is not.
    m_IsPinch = rate <= ClientConfig::GetStatusObjectPinchRate();
    UpdateBadge(*character);
    SetShown(m_NormalBackground, !m_IsPinch);
    SetShown(m_PinchBackground, m_IsPinch);
}

void UIGimmickStatusWindow::UpdateBadge(const Character& character) {
    if (!m_NoIcon || !m_IconSpriteSet)
        return;
    const Ptr<Sprite> sprite =
        m_IconSpriteSet->Get(StatusObjectNoIconTypeUtility::GetIconType(RankOf(character), m_IsPinch));
    if (m_NoIcon->GetSprite() != sprite)
        m_NoIcon->SetSprite(sprite);
}

void GimmickStatusWindowController::Initialize(Ptr<SceneObject> prefab, Handle<Transform> root) {
    m_Prefab = std::move(prefab);
    m_Root = std::move(root);
    m_StatusWindowList.reserve(INITIAL_CAPACITY);
}

void GimmickStatusWindowController::SetEnable(bool enable) {
    m_IsEnable = enable;
    if (!enable)
        Clear();
}

void GimmickStatusWindowController::Clear() {
    for (const Handle<UIGimmickStatusWindow>& window : m_StatusWindowList) {
        if (!window)
            continue;
        window->Dispose();
        Destroy(window->GetSceneObject());
    }
    m_StatusWindowList.clear();
}

bool GimmickStatusWindowController::IsInFront(Vector3 cameraForward, Vector3 cameraPosition, Vector3 position) {
    // Only x and z count, so height plays no part. With the camera at the origin and a forward of
    // (0, -0.6, 0.8), the position (3, 5, 2) gives 1.6 and is in front, while (3, 5, -2) gives
    // -1.6 and is not. A camera looking straight down gives 0 everywhere and so accepts every
    // position.
    return cameraForward.x * (position.x - cameraPosition.x) + cameraForward.z * (position.z - cameraPosition.z) >= 0;
}

void GimmickStatusWindowController::OnLateUpdate(const Handle<Character>& /*player*/) {
    if (!m_IsEnable) {
        if (!m_StatusWindowList.empty())
            Clear();
        return;
    }
    const Handle<Camera> camera = CameraManager::IsValid() ? CameraManager::I()->MainCamera() : nullptr;
    // Without a camera or a gimmick controller the pass is left out, and the windows keep the
    // holders they have.
    if (!camera || !MapManager::IsValid() || !MapManager::I()->GetGimmickController())
        return;
    UpdateWindows(MapManager::I()->GetGimmickController()->StatusHolderGimmickList(), camera->GetTransform()->Forward(),
                  camera->GetTransform()->Position());
}

void GimmickStatusWindowController::UpdateWindows(const std::vector<Handle<StatusHolderGimmickSetting>>& holders,
                                                  Vector3 cameraForward, Vector3 cameraPosition) {
    // Every window has to be free before the loop below, since WindowFor gives out the first one
    // without an owner.
    for (const Handle<UIGimmickStatusWindow>& window : m_StatusWindowList) {
        if (window)
            window->SetOwner(nullptr);
    }
    // A window made in this pass stays its holder's, though it gets no owner until the next pass.
    const std::size_t existing = m_StatusWindowList.size();
    for (const Handle<StatusHolderGimmickSetting>& holder : holders) {
        if (!holder || !holder->Chara() || RankOf(*holder->Chara()) < 1 ||
            !IsInFront(cameraForward, cameraPosition, holder->Chara()->GetTransform()->Position()))
            continue;
        // With 2 windows and the holders A, B and C, A and B take the windows and C gets a new,
        // ownerless one. In the next pass `existing` is 3 and C takes the third. Should A then
        // fall behind the camera, B moves to the first window and C to the second.
        const Handle<UIGimmickStatusWindow> window = WindowFor(holder, existing);
        if (!window)
            continue;
        if (window->Owner() && !window->GetSceneObject()->IsActiveSelf())
            window->GetSceneObject()->SetActive(true);
        // Each window is put first in turn, so the siblings end in reverse holder order: A, B, C
        // become C, B, A.
        window->GetTransform()->SetAsFirstSibling();
    }
}

Handle<UIGimmickStatusWindow> GimmickStatusWindowController::WindowFor(const Handle<StatusHolderGimmickSetting>& holder,
                                                                       std::size_t existing) {
    for (std::size_t index = 0; index < existing; ++index) {
        const Handle<UIGimmickStatusWindow>& window = m_StatusWindowList[index];
        if (!window)
            continue;
        if (!window->Owner()) {
            window->SetOwner(holder);
            return window;
        }
        // The pass began by clearing all owners, so a match here means the holder is listed twice;
        // it keeps the window it has just been given.
        if (window->Owner()->Id() == holder->Id())
            return window;
    }
    if (!m_Prefab)
        return nullptr;
    const Handle<SceneObject> copy = Instantiate(m_Prefab.Get(), m_Root);
    copy->SetActive(false);
    Handle<UIGimmickStatusWindow> window = copy->GetComponent<UIGimmickStatusWindow>();
    if (!window)
        window = copy->AddComponent<UIGimmickStatusWindow>();
    m_StatusWindowList.push_back(window);
    return window;
}

} // namespace Velk
