/*
 * Shows the characters and background of a 2D episode and lets a caller move, shake, fade and
 * animate them. Character infos come in through SetShowCharacter, which spreads them over the
 * fixed places; each place turns its info into a handler and forwards its operations to it. m_Info
 * says whether a place is taken, m_Handler whether it has something to draw, and the two may
 * differ. Initialize has to come first, since it points the cameras at the picture. Operations
 * that take a completion still call it when there is nothing to move, so a waiting caller goes on.
 */
#include "episode/ui/EpisodeTalkView.h"

#include "app/systemui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "episode/stage/EpisodeGraphicsController.h"
#include "episode/ui/EpisodeModelRenderers.h"
#include "episode/ui/EpisodeRendererHandlers.h"
#include "episode/ui/EpisodeTalkViews.h"
#include "episode/ui/EpisodeTweenControllers.h"

namespace Velk {

// m_Cameras is not listed here, because Initialize collects it from the view's children.
VELK_REGISTER(EpisodeTalkView) {
    VELK_FIELDS(m_BackGround, m_CharacterViews, m_GraphicsController, m_EffectBGToCharaNode, m_EffectCharaToUINode);
}
VELK_REGISTER(EpisodeBackGroundView) {
    VELK_FIELDS(m_ScreenEffect, m_BG);
}
VELK_REGISTER(EpisodeCharacterView) {
    VELK_FIELDS(m_EffectCamera, m_ModelRendererController);
}

void EpisodeBackGroundView::WhenStarted() {
    m_ScreenEffectShader = Shader::Find(ScreenEffectName);
    Tween();
}

// Makes the controller on first use and then keeps it, so successive shakes share one tween list
// and a new one ends the one before. The result is null as long as there is no m_BG, which callers
// must test.
const Ptr<EpisodeTweenControllerImage<RawImage>>& EpisodeBackGroundView::Tween() {
    if (!m_Tween && m_BG)
        m_Tween = Make<EpisodeTweenControllerImage<RawImage>>(RectTransform::Of(*m_BG->GetSceneObject()), m_BG);
    return m_Tween;
}

void EpisodeBackGroundView::Set(const Ptr<Texture>& texture) {
    if (m_BG)
        m_BG->SetTexture(texture);
}

void EpisodeBackGroundView::SetEnabled(bool enabled) {
    if (m_BG)
        m_BG->SetEnabled(enabled);
}

// The frequency is cut to a whole number of swings, so 10.9 becomes 10. Without a picture the
// callback still runs, as the episode may be waiting for it.
void EpisodeBackGroundView::PunchPosition(const UIEpisodeParam::Chara::ShakeParam& param) {
    using Shake = UIEpisodeParam::Chara::ShakeParam;
    if (!Tween()) {
        param.Callback();
        return;
    }
    Tween()->DoPunchPosition(
        Shake::CovertTimeToFloat(param.Time, param.ManualInputTime),
        Shake::ConvertAmountToVector3(param.Amount, param.Axis, param.ManualInputAmount),
        static_cast<int>(Shake::CovertFrequencyToFloat(param.Frequency, param.ManualInputFrequency)), param.Snapping,
        param.EaseType, param.Callback);
}

// The texture is taken by value because the routine lives on across frames, when a caller's
// reference could be gone. Without m_ScreenEffect there is no material, so the picture changes
// without waiting, whatever the duration.
Routine EpisodeBackGroundView::Fade(Ptr<Texture> texture, float duration) {
    static const PropertyId progress("_Progress");
    Ptr<Material> material;
    if (m_ScreenEffect) {
        if (!m_ScreenEffectShader)
            m_ScreenEffectShader = Shader::Find(ScreenEffectName);
        // Each fade gets a material of its own, so its progress and keyword touch nothing else
        // that uses the shader.
        material = Make<Material>(m_ScreenEffectShader);
        material->SetMainColor(Color::White());
        material->EnableKeyword("NORMAL_FADE");
        material->SetMainTexture(texture);
        m_ScreenEffect->SetTexture(texture);
        m_ScreenEffect->SetMaterial(material);
        m_ScreenEffect->SetEnabled(true);
    }
    if (material && duration > 0) {
        material->SetFloat(progress, 0);
        // With a duration of 0.5 and frames of 0.2 the progress runs 0.4, 0.8, then 1, because 0.6
        // / 0.5 is capped.
        for (float elapsed = 0; elapsed < duration;) {
            co_await NextFrame();
            elapsed += Clock::DeltaTime();
            material->SetFloat(progress, std::min(elapsed / duration, 1.f));
        }
    }
    if (material)
        material->SetFloat(progress, 1);
    // The background takes the new picture while the overlay still covers it; hiding the overlay
    // first could let the old picture show again.
    Set(texture);
    if (m_ScreenEffect) {
        m_ScreenEffect->SetTexture(Texture::Black());
        m_ScreenEffect->SetEnabled(false);
    }
}

void EpisodeTalkView::Initialize(const Handle<Component>& manager, const Ptr<RenderTexture>& picture,
                                 const Ptr<EpisodeResource>& resource) {
    // Inactive cameras are included, so one that is switched on later draws into the picture too.
    m_Cameras = GetSceneObject()->GetComponentsInChildren<Camera>(Inactive::Include);
    for (const Handle<Camera>& camera : m_Cameras)
        camera->targetTexture = picture;
    if (manager)
        GetTransform()->SetParent(manager->GetTransform());
    // Scale and position are set after the change of parent, so that they hold under the new one.
    // With the scene UI root at x = 3 the view stands at x = 53; without a root it stays where it
    // is.
    GetTransform()->SetLocalScale({1, 1, 1});
    if (UIManager::IsValid())
        if (const Handle<RectTransform>& root = UIManager::I()->SceneUIRoot())
            GetTransform()->SetPosition(root->Position() + Vector3(VIEW_OFFSET, 0, 0));
    if (m_GraphicsController)
        m_GraphicsController->Initialize(resource);
    if (m_BackGround)
        m_BackGround->SetEnabled(true);
}

void EpisodeTalkView::SetCanvasScale() {
    if (m_GraphicsController)
        m_GraphicsController->SetCanvasScale();
}

void EpisodeTalkView::Dispose() {
    for (const Handle<EpisodeCharacterView>& view : m_CharacterViews)
        if (view)
            view->Reset();
}

Handle<EpisodeCharacterView> EpisodeTalkView::GetCharaView(int32_t charaId, int32_t subId,
                                                           Episode::Attribute attribute) const {
    // The test for an active view must come before Matches, since an empty place has a null Info.
    for (const Handle<EpisodeCharacterView>& view : m_CharacterViews)
        if (view && view->IsActiveView() && view->Info()->Matches(charaId, subId, attribute))
            return view;
    return nullptr;
}

void EpisodeTalkView::SetShowCharacter(Episode::TalkLayoutType layout,
                                       const std::vector<Ptr<EpisodeTalkCharacterInfo>>& infos) {
    // The layout is stored first because SetCharacterInfos hands it to each place it fills.
    CharacterPositionType = layout;
    SetCharacterInfos(infos);
}

// Works in three passes: match, update or empty, then fill. With places showing A, B and nothing,
// and infos C and B, the second place keeps B, the first and third are emptied, and C goes to the
// first.
void EpisodeTalkView::SetCharacterInfos(const std::vector<Ptr<EpisodeTalkCharacterInfo>>& infos) {
    std::vector<Ptr<EpisodeTalkCharacterInfo>> unassigned;
    for (const Ptr<EpisodeTalkCharacterInfo>& info : infos)
        if (info)
            unassigned.push_back(info);
    std::vector<CharaViewUpdate> updates;
    for (const Handle<EpisodeCharacterView>& view : m_CharacterViews) {
        if (!view)
            continue;
        CharaViewUpdate update{view};
        if (const Ptr<EpisodeTalkCharacterInfo>& shown = view->Info()) {
            const auto match = std::ranges::find_if(
                unassigned, [&](const Ptr<EpisodeTalkCharacterInfo>& info) { return shown->Equals(*info); });
            if (match != unassigned.end()) {
                // The info is copied out before the erase, which invalidates the iterator. Erasing
                // it also means that of two equal infos each needs its own place.
                update.IsUpdate = true;
                update.UpdateInfo = *match;
                unassigned.erase(match);
            }
        }
        updates.push_back(std::move(update));
    }
    // Places without a match are emptied before any newcomer is placed, so their handlers are
    // released before new ones are asked for.
    for (const CharaViewUpdate& update : updates)
        update.IsUpdate ? update.View->SetCharacterInfo(update.UpdateInfo, CharacterPositionType)
                        : update.View->Reset();
    auto free = updates.begin();
    // The search goes on from the last place filled; marking that place as updated makes the next
    // search step past it.
    for (const Ptr<EpisodeTalkCharacterInfo>& info : unassigned) {
        free = std::find_if(free, updates.end(), [](const CharaViewUpdate& update) { return !update.IsUpdate; });
        if (free == updates.end()) {
            EngineLog::Error("The talk view has no free place for character " + std::to_string(info->CharaId));
            return;
        }
        free->View->SetCharacterInfo(info, CharacterPositionType);
        free->IsUpdate = true;
    }
}

void EpisodeTalkView::ResetAllCharaPosition(float time, TweenEase easing, Action<> onComplete) {
    std::vector<Handle<EpisodeCharacterView>> moving;
    for (const Handle<EpisodeCharacterView>& view : m_CharacterViews)
        if (view && view->IsActiveView())
            moving.push_back(view);
    if (moving.empty()) {
        onComplete();
        return;
    }
    // The count is complete before the first move starts, because a place without a handler calls
    // back inside DoLocalMove. With three places, one of them finishing at once, it goes 3, 2, 1,
    // 0 and onComplete runs once. It is shared because the moves outlive this call.
    const auto remaining = std::make_shared<std::size_t>(moving.size());
    for (const Handle<EpisodeCharacterView>& view : moving)
        view->DoLocalMove(time, {0, 0, 0}, easing, {this, [remaining, onComplete] {
                                                        if (--*remaining == 0)
                                                            onComplete();
                                                    }});
}

// A character place.

void EpisodeCharacterView::SetCharacterInfo(const Ptr<EpisodeTalkCharacterInfo>& info, Episode::TalkLayoutType layout) {
    // Equal infos keep the handler, so the model is not fetched again and only its offset follows
    // the layout.
    if (m_Info && info && m_Info->Equals(*info)) {
        if (m_Handler)
            m_Handler->CalculateOffsetPosition(layout);
    } else {
        // The old handler is released before a new one is requested. A null info, or a model
        // character without m_ModelRendererController, leaves the place without a handler.
        ReleaseModelRendererController();
        if (info && info->IsOnlyNamePlate)
            m_Handler = Make<EpisodeCharacterNamePlate>();
        else if (info && m_ModelRendererController)
            m_Handler = m_ModelRendererController->GetModelRendererController(info, GetTransform(), layout);
    }
    // Stored in both cases, so a place can count as active while it has no handler; its operations
    // then complete at once.
    m_Info = info;
}

void EpisodeCharacterView::Reset() {
    ReleaseModelRendererController();
    m_Info = nullptr;
}

// Leaves m_Info alone, so the place still counts as taken; Reset clears both.
void EpisodeCharacterView::ReleaseModelRendererController() {
    if (m_Handler)
        m_Handler->Release();
    m_Handler = nullptr;
}

void EpisodeCharacterView::SetFace(CharacterFaceType face) {
    if (m_Handler)
        m_Handler->SetFace(face);
}

void EpisodeCharacterView::SetMulColor(const Color& color) {
    if (m_Handler)
        m_Handler->SetMainMulColor(color);
}

Ptr<IEpisodeTweenContext> EpisodeCharacterView::Fade(bool fadeIn, float time, TweenEase easing, Action<> onComplete) {
    // The completion passes to the handler here, and is called directly only when there is none. A
    // null result means that there is no tween to abort.
    if (m_Handler)
        return m_Handler->DoFade(fadeIn, time, easing, std::move(onComplete));
    onComplete();
    return nullptr;
}

Ptr<IEpisodeTweenContext> EpisodeCharacterView::DoLocalMove(float time, Vector3 position, TweenEase easing,
                                                            Action<> onComplete) {
    if (m_Handler)
        return m_Handler->DoLocalMove(time, position, easing, std::move(onComplete));
    onComplete();
    return nullptr;
}

Ptr<IEpisodeTweenContext> EpisodeCharacterView::DoPunchPosition(float duration, Vector3 strength, int vibrato,
                                                                bool snapping, TweenEase easing, Action<> onComplete) {
    if (m_Handler)
        return m_Handler->DoPunchPosition(duration, strength, vibrato, snapping, easing, std::move(onComplete));
    onComplete();
    return nullptr;
}

void EpisodeCharacterView::ApplyAnimation(const Ptr<AnimationClip>& clip, bool immediate, Action<> onComplete) {
    m_Handler ? m_Handler->ApplyAnimation(clip, immediate, std::move(onComplete)) : onComplete();
}

void EpisodeCharacterView::ApplyAnimation(Episode::MotionType motion, bool immediate, Action<> onComplete) {
    m_Handler ? m_Handler->ApplyAnimation(motion, immediate, std::move(onComplete)) : onComplete();
}

Vector2 EpisodeCharacterView::EmotionPosition() const {
    if (!m_Handler)
        return {0, 0};
    // The point goes from the character's world position to the viewport, then through the UI
    // camera to the screen, and from there into the root's local space. The viewport links the two
    // because the character and the UI are seen by different cameras.
    const Vector2 viewport = m_Handler->WorldToViewportPoint(m_Handler->GetEmotionPosition());
    if (!UIManager::IsValid())
        return viewport;
    const Handle<Camera>& camera = UIManager::I()->GetCamera();
    const Handle<RectTransform>& root = UIManager::I()->SceneUIRoot();
    if (!camera || !root)
        return viewport;
    const Vector3 screen = camera->ViewportToScreenPoint({viewport.x, viewport.y, 0});
    return root->ScreenToLocal({screen.x, screen.y}, camera).value_or(Vector2(0, 0));
}

Vector3 EpisodeCharacterView::EffectPosition() const {
    if (!m_Handler)
        return {0, 0, 0};
    // The viewport point is projected again through the effect camera at depth 1, so an effect
    // lines up with the feet in the picture although another camera draws it.
    const Vector2 viewport = m_Handler->WorldToViewportPoint(m_Handler->GetCharacterFootPosition());
    return m_EffectCamera ? m_EffectCamera->ViewportToWorldPoint({viewport.x, viewport.y, 1})
                          : Vector3(viewport.x, viewport.y, 1);
}

} // namespace Velk
