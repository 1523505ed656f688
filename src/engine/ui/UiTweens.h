#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

/// Each tween has the component that it changes as its target.
namespace Engine::Tweens {

Ptr<Tween> Fade(const Handle<CanvasGroup>& target, float alpha, float duration);
Ptr<Tween> Fade(const Handle<Graphic>& target, float alpha, float duration);
Ptr<Tween> Recolor(const Handle<Graphic>& target, Color color, float duration);
Ptr<Tween> Fill(const Handle<Image>& target, float amount, float duration);
Ptr<Tween> AnchoredMove(const Handle<RectTransform>& target, Vector2 position, float duration);
Ptr<Tween> SizeDelta(const Handle<RectTransform>& target, Vector2 size, float duration);
Ptr<Tween> AnchorMin(const Handle<RectTransform>& target, Vector2 anchor, float duration);
Ptr<Tween> AnchorMax(const Handle<RectTransform>& target, Vector2 anchor, float duration);
Ptr<Tween> Pivot(const Handle<RectTransform>& target, Vector2 pivot, float duration);
/// Along x (0) or y (1), leaving the other to whoever else moves it.
Ptr<Tween> AnchoredMoveAxis(const Handle<RectTransform>& target, int axis, float position, float duration);

} // namespace Engine::Tweens
