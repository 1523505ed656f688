/*
 * Opens and closes picture balloons with named clips and reuses the scene objects that carry them.
 * The controller's Show takes a holder from its cache or builds one around the prefab, records the
 * icon under its key and places it; the icon then plays its own clips. Hide forgets the key at
 * once, plays the closing clip and deactivates the holder when that ends. A holder's active flag
 * is what marks it as taken, so it must stay active until its balloon has closed.
 */
#include "episode/ui/UIEpisodeCharaEmoteIcon.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "episode/ui/UIEpisode3DMessageBox.h"

namespace Velk {

VELK_REGISTER(UIEpisodeCharaEmoteIcon) {
    VELK_FIELDS(m_BalloonBase, m_CharaImage, m_BgImage, m_RootAnimation, m_RectTransform);
}
VELK_REGISTER(UIEpisodeCharaEmoteIconController) {
    VELK_FIELDS(m_BalloonPrefab, m_BalloonRoot);
}

namespace {

// Puts the id in place of the three characters "{0}": "start_{0}" with "3" gives "start_3". The
// form must contain the placeholder, as replace throws when find returns npos.
std::string ClipOf(const char* form, const std::string& id) {
    std::string name = form;
    return name.replace(name.find("{0}"), 3, id);
}

} // namespace

void UIEpisodeCharaEmoteIcon::Show(Action<> onComplete, const std::string& balloonAnimationId, bool isImmediately) {
    if (isImmediately) {
        if (m_RootAnimation)
            m_RootAnimation->ImmediateEnd(START_ANIM);
        onComplete();
        return;
    }
    if (balloonAnimationId.empty()) {
        PlayEpisodeClip(m_RootAnimation, START_ANIM, 0, 1, onComplete);
        return;
    }
    // The loop begins when the opening clip ends, and the caller is told at that moment, because
    // the loop is given no completion of its own.
    PlayEpisodeClip(m_RootAnimation, ClipOf(START_ANIM_FORM, balloonAnimationId), 0, 1,
                    {this, [this, balloonAnimationId, onComplete] {
                         PlayEpisodeClip(m_RootAnimation, ClipOf(LOOP_ANIM_FORM, balloonAnimationId), 0, 1, {});
                         onComplete();
                     }});
}

void UIEpisodeCharaEmoteIcon::Hide(Action<> onComplete, bool isImmediately) {
    if (isImmediately) {
        if (m_RootAnimation)
            m_RootAnimation->ImmediateEnd(END_ANIM);
        onComplete();
        return;
    }
    PlayEpisodeClip(m_RootAnimation, END_ANIM, 0, 1, onComplete);
}

Handle<SceneObject> UIEpisodeCharaEmoteIconController::TakeHolder(const Ptr<SceneObject>& prefab) {
    Handle<SceneObject> holder;
    // A holder is created with its prefab's name, so a matching name means that the right balloon
    // already hangs under it.
    for (const Handle<SceneObject>& cached : m_CachedInstances)
        if (cached && !cached->IsActiveSelf() && cached->Name() == prefab->Name()) {
            holder = cached;
            holder->SetActive(true);
            break;
        }
    if (!holder) {
        holder = SceneObject::Create(prefab->Name(), m_BalloonRoot ? m_BalloonRoot : GetTransform());
        const Handle<RectTransform> rect = holder->AddComponent<RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        rect->SetLocalScale({1, 1, 1});
        Instantiate(Handle<SceneObject>(prefab), holder->GetTransform());
    }
    // Moving the holder to the back keeps the list in order of last use, so the search below meets
    // the longest unused one first. Active holders are passed over: with five in use the list
    // stays at five, above MAX_CACHED. One call drops one holder at most.
    std::erase(m_CachedInstances, holder);
    m_CachedInstances.push_back(holder);
    if (m_CachedInstances.size() > MAX_CACHED) {
        const auto idle = std::find_if(m_CachedInstances.begin(), m_CachedInstances.end(), [&](const auto& cached) {
            return cached != holder && cached && !cached->IsActiveSelf();
        });
        if (idle != m_CachedInstances.end()) {
            Destroy(*idle);
            m_CachedInstances.erase(idle);
        }
    }
    return holder;
}

void UIEpisodeCharaEmoteIconController::Show(const std::string& key, const Ptr<SceneObject>& prefab, Vector2 position,
                                             Vector2 scale, float angle, const std::string& balloonAnimationId,
                                             Action<> onComplete, bool immediately) {
    if (!prefab) {
        onComplete();
        return;
    }
    // Hiding at once releases the old holder before TakeHolder runs, so that same holder can serve
    // the new balloon.
    if (m_BusyIcons.contains(key))
        Hide(key, {}, true);
    const Handle<SceneObject> holder = TakeHolder(prefab);
    const Handle<UIEpisodeCharaEmoteIcon> icon = holder->GetComponentInChildren<UIEpisodeCharaEmoteIcon>();
    if (!icon) {
        onComplete();
        return;
    }
    m_BusyIcons[key] = icon;
    if (const Handle<RectTransform>& rect = icon->Rect()) {
        rect->SetAnchoredPosition(position);
        rect->SetLocalScale({scale.x, scale.y, 0});
        rect->SetLocalRotation(Quaternion::Euler(0, 0, angle));
    }
    icon->Show(std::move(onComplete), balloonAnimationId, immediately);
}

void UIEpisodeCharaEmoteIconController::Hide(const std::string& key, Action<> onComplete, bool immediately) {
    const auto found = m_BusyIcons.find(key);
    if (found == m_BusyIcons.end()) {
        onComplete();
        return;
    }
    const Handle<UIEpisodeCharaEmoteIcon> icon = found->second;
    // The key is free before the closing clip ends, so Show may use it again meanwhile; the
    // closing holder is still active and TakeHolder does not pick it.
    m_BusyIcons.erase(found);
    if (!icon) {
        onComplete();
        return;
    }
    icon->Hide({this,
                [this, icon, onComplete] {
                    // The holder is found as the icon's direct parent, which needs the icon
                    // component to sit on the prefab's root object.
                    if (icon)
                        Release(icon->GetTransform()->Parent()->GetSceneObject());
                    onComplete();
                }},
               immediately);
}

void UIEpisodeCharaEmoteIconController::Release(const Handle<SceneObject>& holder) {
    if (holder)
        holder->SetActive(false);
}

} // namespace Velk
