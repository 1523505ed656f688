/*
 * Builds tweens for UI components by giving `To` a getter, a setter, an end value and a duration.
 * The lambdas copy the handle, so they do not depend on the caller's reference once the function
 * has returned. Values are written through the component's own setters, so whatever a setter does
 * besides storing happens during a tween as well.
 */
#include "engine/ui/UiTweens.h"

namespace Engine::Tweens {

Ptr<Tween> Fade(const Handle<CanvasGroup>& target, float alpha, float duration) {
    const auto set = [target](float value) { target->SetAlpha(value); };
    return To(target, [target] { return target->Alpha(); }, set, alpha, duration);
}

// The getter takes the alpha out of the whole color, so that `To` works on a float and the end
// value is an alpha too.
Ptr<Tween> Fade(const Handle<Graphic>& target, float alpha, float duration) {
    const auto set = [target](float value) { target->SetAlpha(value); };
    return To(target, [target] { return target->GetColor().a; }, set, alpha, duration);
}

// The color is written whole, alpha included, so a `Fade` of the same graphic at the same time
// competes with it for the alpha.
Ptr<Tween> Recolor(const Handle<Graphic>& target, Color color, float duration) {
    const auto set = [target](Color value) { target->SetColor(value); };
    return To(target, [target] { return target->GetColor(); }, set, color, duration);
}

Ptr<Tween> Fill(const Handle<Image>& target, float amount, float duration) {
    const auto set = [target](float value) { target->SetFillAmount(value); };
    return To(target, [target] { return target->FillAmount(); }, set, amount, duration);
}

Ptr<Tween> AnchoredMove(const Handle<RectTransform>& target, Vector2 position, float duration) {
    const auto set = [target](Vector2 value) { target->SetAnchoredPosition(value); };
    return To(target, [target] { return target->AnchoredPosition(); }, set, position, duration);
}

Ptr<Tween> SizeDelta(const Handle<RectTransform>& target, Vector2 size, float duration) {
    const auto set = [target](Vector2 value) { target->SetSizeDelta(value); };
    return To(target, [target] { return target->SizeDelta(); }, set, size, duration);
}

Ptr<Tween> AnchorMin(const Handle<RectTransform>& target, Vector2 anchor, float duration) {
    const auto set = [target](Vector2 value) { target->SetAnchorMin(value); };
    return To(target, [target] { return target->AnchorMin(); }, set, anchor, duration);
}

Ptr<Tween> AnchorMax(const Handle<RectTransform>& target, Vector2 anchor, float duration) {
    const auto set = [target](Vector2 value) { target->SetAnchorMax(value); };
    return To(target, [target] { return target->AnchorMax(); }, set, anchor, duration);
}

Ptr<Tween> Pivot(const Handle<RectTransform>& target, Vector2 pivot, float duration) {
    const auto set = [target](Vector2 value) { target->SetPivot(value); };
    return To(target, [target] { return target->Pivot(); }, set, pivot, duration);
}

Ptr<Tween> AnchoredMoveAxis(const Handle<RectTransform>& target, int axis, float position, float duration) {
    // The position is read afresh on each write, so tweens of x and y can run together. With the
    // rectangle at (10, 20), axis 1 and value 50 write (10, 50). `axis` is used as an index
    // unchecked, so it must be 0 or 1.
    const auto set = [target, axis](float value) {
        Vector2 moved = target->AnchoredPosition();
        moved[axis] = value;
        target->SetAnchoredPosition(moved);
    };
    return To(target, [target, axis] { return target->AnchoredPosition()[axis]; }, set, position, duration);
}

} // namespace Engine::Tweens
