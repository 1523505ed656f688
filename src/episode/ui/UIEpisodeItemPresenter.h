#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class RawImage;
class Texture;
class Transform;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;

/// Shows an obtained item's picture over a 2D episode, at a node of the screen, and goes home when hidden.
class UIEpisodeItemPresenter : public Component {
public:
    static constexpr const char* SHOW_ANIMATION = "show_item";
    static constexpr const char* HIDE_ANIMATION = "hide_item";

    /// Hidden and transparent; the present parent becomes its home.
    void Setup();
    /// Under the node, showing the texture, faded in by its clip.
    void Show(const Ptr<Texture>& texture, const Handle<Transform>& parentNode);
    void ShowImmediate(const Ptr<Texture>& texture, const Handle<Transform>& parentNode);
    /// Faded out by its clip, then home; nothing while hidden.
    void Hide();
    void HideImmediate();

    const Handle<Transform>& DefaultNode() const { return m_MyDefaultNode; }

private:
    VELK_REFLECT(UIEpisodeItemPresenter);
    void Place(const Ptr<Texture>& texture, const Handle<Transform>& parentNode);

    Handle<CanvasGroup> m_CanvasGrop;
    Handle<SimpleAnimationController> m_Controller;
    Handle<RawImage> m_ItemImage;
    Handle<Transform> m_MyDefaultNode;
};

} // namespace Velk
