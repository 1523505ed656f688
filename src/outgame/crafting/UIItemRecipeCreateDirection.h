#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;

/// A creation's animation around an item of the UI: the item is lifted, unmoved to the eye, under a parent of the
/// animation's own while its "play" clip and the background's "fade_in" run; when both have ended the background
/// fades out, the item goes back under its parent at its former place, and the caller is told.
class UIItemRecipeCreateDirection : public Component {
public:
    static constexpr const char* PLAY = "play";
    static constexpr const char* FADE_IN_BG = "fade_in";
    static constexpr const char* FADE_OUT_BG = "fade_out";

    void Play(const Handle<RectTransform>& item, Action<> onComplete);

private:
    VELK_REFLECT(UIItemRecipeCreateDirection);

    void LiftItem();
    void OnOneEnded();
    void PutItemBack();

    Handle<RectTransform> m_TemporaryItemParent;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<SimpleAnimationController> m_BgAnimationController;
    Handle<RectTransform> m_Item;
    Handle<Transform> m_ItemParent;
    Vector3 m_ItemOriginalAnchorPosition;
    int m_Pending = 0;
    Action<> m_OnComplete;
};

} // namespace Velk
