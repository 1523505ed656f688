/*
 * Shows a small popup with a name beside a thumbnail and removes it again. The `Setup` forms do
 * not open anything: they store a show and a hide action, which `ShowDetail` and `HideDetail` run
 * later, called by the button's events or by the owner. `Show` creates the popup, fills it, places
 * it next to the thumbnail and then moves it under the scene's UI root. `m_Minipop` holds the open
 * popup, so at most one exists per indicator.
 */
#include "outgame/thumbnails/ThumbnailDetailIndicator.h"

#include "app/systemui/UIManager.h"
#include "app/widgets/buttons/UIExtendedButton.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(MinipopDetailViewModel) {}
VELK_REGISTER(UIThumbnailDetailIndicator) {
    VELK_FIELDS(m_MinipopTemplate, m_ThumbnailRect);
}
VELK_REGISTER(UIThumbnailDetailIndicatorBinder) {}

namespace {

/// Whether the rectangle's pivot lies right of the middle of the canvas that shows it.
bool IsOnTheRightHalf(const RectTransform& rect) {
    // The middle is the mean of two opposite corners of the last canvas found: corners at x -4 and
    // 6 give 1, and a pivot at exactly 1 does not count as right. Without a canvas, world x 0
    // serves as the middle.
    const auto canvases = rect.GetSceneObject()->GetComponentsInParent<Canvas>();
    if (canvases.empty())
        return rect.Position().x > 0;
    const auto corners = RectTransform::Of(*canvases.back()->GetSceneObject())->WorldCorners();
    return rect.Position().x > (corners[0].x + corners[2].x) / 2;
}

} // namespace

void MinipopDetailViewModel::Setup(const MinipopDetail& detail) {
    m_Name.Set(detail.Name);
}

void UIThumbnailDetailIndicator::WhenCreated() {
    m_Button = GetComponent<UIExtendedButton>();
    // A rectangle set in the fields wins; otherwise the grandparent's is taken. With neither,
    // `Show` does nothing.
    if (!m_ThumbnailRect) {
        const Handle<Transform> parent = GetTransform()->Parent();
        const Handle<Transform> grandparent = parent ? parent->Parent() : nullptr;
        if (grandparent)
            m_ThumbnailRect = RectTransform::Of(*grandparent->GetSceneObject());
    }
}

// The popup may hang under the UI root, so it does not go away with the thumbnail. The second
// check covers the state after `SetupEmpty`, when the hide action no longer destroys anything.
void UIThumbnailDetailIndicator::WhenDestroyed() {
    m_OnHide();
    if (m_Minipop)
        Destroy(std::exchange(m_Minipop, nullptr));
}

void UIThumbnailDetailIndicator::SetCallbacks(const Ptr<MinipopDetail>& detail) {
    m_OnShow = Action<>(this, [this, detail] { Show(detail); });
    m_OnHide = Action<>(this, [this] {
        if (m_Minipop)
            Destroy(std::exchange(m_Minipop, nullptr));
    });
}

// The name is read now, not at the long tap, so a later change to the item needs another `Setup`.
void UIThumbnailDetailIndicator::Setup(const GeneralItemModel& item) {
    SetCallbacks(Make<MinipopDetail>(GeneralItemModelExtensions::GetName(item)));
}

void UIThumbnailDetailIndicator::Setup(const EnemyThumbnailModel& enemy) {
    SetCallbacks(Make<MinipopDetail>(std::string(enemy.Name)));
}

void UIThumbnailDetailIndicator::Setup(const MonsterThumbnailModel& monster) {
    SetCallbacks(Make<MinipopDetail>(std::string(monster.Name)));
}

void UIThumbnailDetailIndicator::Setup(const Ptr<MinipopDetail>& detail) {
    SetCallbacks(detail);
    // Connects the button once, however often a new detail arrives. The handlers run whatever
    // actions are stored at that moment, so a new detail takes effect without reconnecting.
    if (m_IsConnected || !m_Button)
        return;
    m_Button->onLongTap.Add(this, &UIThumbnailDetailIndicator::ShowDetail);
    m_Button->onPointerUp.Add(this, &UIThumbnailDetailIndicator::HideDetail);
    m_IsConnected = true;
}

void UIThumbnailDetailIndicator::SetupEmpty() {
    m_OnShow = {};
    m_OnHide = {};
}

void UIThumbnailDetailIndicator::ShowDetail() {
    m_OnShow();
}

void UIThumbnailDetailIndicator::HideDetail() {
    m_OnHide();
}

void UIThumbnailDetailIndicator::Show(const Ptr<MinipopDetail>& detail) {
    if (!detail || !m_MinipopTemplate || !m_ThumbnailRect)
        return;
    if (m_Minipop)
        Destroy(std::exchange(m_Minipop, nullptr));
    // Created under the thumbnail's parent because `GetMinipopPosition` answers in that space. The
    // context is set before the position is computed, since the popup's width can depend on the
    // name.
    m_Minipop = Instantiate(m_MinipopTemplate, m_ThumbnailRect->Parent());
    m_Minipop->SetActive(true);
    const auto viewModel = Make<MinipopDetailViewModel>();
    viewModel->Setup(*detail);
    if (const auto binder = m_Minipop->GetComponent<ContextBinder>())
        binder->SetContext(viewModel);
    const Handle<RectTransform> minipop = RectTransform::Of(*m_Minipop);
    minipop->SetLocalPosition(GetMinipopPosition(*m_ThumbnailRect, *minipop));
    if (UIManager::IsValid() && UIManager::I()->SceneUIRoot()) {
        minipop->SetParent(UIManager::I()->SceneUIRoot());
        const Vector3 position = minipop->LocalPosition();
        minipop->SetLocalPosition({position.x, position.y, 0});
        minipop->SetLocalScale(Vector3::One());
    }
}

// A thumbnail of 100 by 80 at scale 1 and local (200, 50) puts the popup at (250, 90), its upper
// right corner if the pivot is central. On the right half, a popup 160 wide goes to (200 - 50 -
// 160, 90), which is (-10, 90).
Vector3 UIThumbnailDetailIndicator::GetMinipopPosition(const RectTransform& thumbnail,
                                                       const RectTransform& minipop) const {
    const Vector2 size = thumbnail.Size();
    float x = thumbnail.LocalScale().x * size.x * 0.5f;
    const float y = thumbnail.LocalScale().y * size.y * 0.5f;
    if (IsOnTheRightHalf(thumbnail)) {
        // The width is needed only on this side, and the layout must be rebuilt first or the size
        // could date from before the name was set.
        Layout::RebuildNow(minipop);
        x = -x - minipop.Size().x;
    }
    const Vector3 local = thumbnail.LocalPosition();
    return {local.x + x, local.y + y, 0};
}

void UIThumbnailDetailIndicatorBinder::OnAwake() {
    m_Indicator = GetComponent<UIThumbnailDetailIndicator>();
}

// Uses the form of `Setup` that connects the button, so a bound thumbnail needs no owner to call
// `ShowDetail`.
void UIThumbnailDetailIndicatorBinder::OnValueChanged(const Ptr<MinipopDetail>& value) {
    if (m_Indicator)
        m_Indicator->Setup(value);
}

} // namespace Velk
