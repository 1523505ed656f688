/*
 * Moves one picture object between its home parent and a node of the screen, with a clip for each
 * way. Setup must run first, since it records the home that HideImmediate returns to. Both Show
 * forms go through Place, and Hide ends in HideImmediate, so the animated and immediate ways
 * finish in the same state.
 */
#include "episode/ui/UIEpisodeItemPresenter.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "episode/ui/UIEpisode3DMessageBox.h"

namespace Velk {

VELK_REGISTER(UIEpisodeItemPresenter) {
    VELK_FIELDS(m_CanvasGrop, m_Controller, m_ItemImage);
}

namespace {

void SetAlpha(const Handle<CanvasGroup>& group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

} // namespace

void UIEpisodeItemPresenter::Setup() {
    SetAlpha(m_CanvasGrop, 0);
    GetSceneObject()->SetActive(false);
    m_MyDefaultNode = GetTransform()->Parent();
}

void UIEpisodeItemPresenter::Place(const Ptr<Texture>& texture, const Handle<Transform>& parentNode) {
    // The parent changes first, because the position and scale set next are relative to it.
    GetTransform()->SetParent(parentNode);
    GetTransform()->SetLocalPosition({0, 0, 0});
    GetTransform()->SetLocalScale({1, 1, 1});
    GetSceneObject()->SetActive(true);
    if (m_ItemImage)
        m_ItemImage->SetTexture(texture);
}

void UIEpisodeItemPresenter::Show(const Ptr<Texture>& texture, const Handle<Transform>& parentNode) {
    Place(texture, parentNode);
    // The alpha is fixed at 1 when the clip ends, so the picture also shows if the clip cannot
    // play and the callback comes at once.
    PlayEpisodeClip(m_Controller, SHOW_ANIMATION, -1, 1, {this, [this] { SetAlpha(m_CanvasGrop, 1); }});
}

void UIEpisodeItemPresenter::ShowImmediate(const Ptr<Texture>& texture, const Handle<Transform>& parentNode) {
    Place(texture, parentNode);
    SetAlpha(m_CanvasGrop, 1);
}

void UIEpisodeItemPresenter::Hide() {
    if (!GetSceneObject()->IsActiveSelf())
        return;
    // The object stays active and under its node until the clip ends.
    PlayEpisodeClip(m_Controller, HIDE_ANIMATION, -1, 1, {this, [this] { HideImmediate(); }});
}

void UIEpisodeItemPresenter::HideImmediate() {
    GetTransform()->SetParent(m_MyDefaultNode);
    GetTransform()->SetLocalPosition({0, 0, 0});
    GetTransform()->SetLocalScale({1, 1, 1});
    SetAlpha(m_CanvasGrop, 0);
    if (m_ItemImage)
        m_ItemImage->SetTexture(nullptr);
    GetSceneObject()->SetActive(false);
}

} // namespace Velk
