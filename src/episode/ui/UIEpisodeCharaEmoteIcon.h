#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {
class RawImage;
class RectTransform;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;

/// An emote balloon: a small picture balloon over a character, opened by "start" or "start_{id}" and its loop, and
/// closed by "end".
class UIEpisodeCharaEmoteIcon : public Component {
public:
    static constexpr const char* START_ANIM = "start";
    static constexpr const char* START_ANIM_FORM = "start_{0}";
    static constexpr const char* LOOP_ANIM_FORM = "loop_{0}";
    static constexpr const char* END_ANIM = "end";

    const Handle<RectTransform>& Rect() const { return m_RectTransform; }
    void Show(Action<> onComplete, const std::string& balloonAnimationId, bool isImmediately);
    void Hide(Action<> onComplete, bool isImmediately);

private:
    VELK_REFLECT(UIEpisodeCharaEmoteIcon);

    Handle<RawImage> m_BalloonBase;
    Handle<RawImage> m_CharaImage;
    Handle<RawImage> m_BgImage;
    Handle<SimpleAnimationController> m_RootAnimation;
    Handle<RectTransform> m_RectTransform;
};

/// The emote balloons of the 3D screen by key, each shown at most once at a time, with a small cache of holders
/// that the least recently used idle one leaves first.
class UIEpisodeCharaEmoteIconController : public Component {
public:
    static constexpr std::size_t MAX_CACHED = 4;

    /// A key already shown is hidden at once first.
    void Show(const std::string& key, const Ptr<SceneObject>& prefab, Vector2 position, Vector2 scale, float angle,
              const std::string& balloonAnimationId, Action<> onComplete, bool immediately);
    /// A key that is not shown completes at once.
    void Hide(const std::string& key, Action<> onComplete, bool immediately);
    void Release(const Handle<SceneObject>& holder);

    const std::vector<Handle<SceneObject>>& CachedInstances() const { return m_CachedInstances; }
    bool IsShown(const std::string& key) const { return m_BusyIcons.contains(key); }

private:
    VELK_REFLECT(UIEpisodeCharaEmoteIconController);
    Handle<SceneObject> TakeHolder(const Ptr<SceneObject>& prefab);

    Handle<UIEpisodeCharaEmoteIcon> m_BalloonPrefab;
    Handle<Transform> m_BalloonRoot;
    std::vector<Handle<SceneObject>> m_CachedInstances;
    std::map<std::string, Handle<UIEpisodeCharaEmoteIcon>> m_BusyIcons;
};

} // namespace Velk
