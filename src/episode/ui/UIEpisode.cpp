/*
 * Runs the episode player's screen UI: a base with the menu, skip, log and auto buttons, a 3D
 * screen with pooled speech balloons, narration, place names, emote icons and layered effects, and
 * a 2D screen with one message box, canvas groups and emotion slots. Button presses leave as
 * events through the scene manager, while the episode drives the screens through routines and
 * completion callbacks. Setup must run first, since it activates the object and lets DoSetup fill
 * the balloon pool or reset the message box. Balloons then circulate between the pool and the list
 * of those in use.
 */
#include "episode/ui/UIEpisode.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/widgets/layouts/UISyncRectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "episode/EmotionPlayer.h"
#include "episode/EpisodeScene.h"
#include "episode/text/EpisodeTextController.h"
#include "episode/ui/BaseColorImageFrontFitter.h"
#include "episode/ui/CanvasGroupController.h"
#include "episode/ui/EpisodeTalkView.h"
#include "episode/ui/EpisodeTalkViews.h"
#include "episode/ui/UIEpisodeCharaEmoteIcon.h"
#include "episode/ui/UIEpisodeFadeController.h"
#include "episode/ui/UIEpisodeItemPresenter.h"
#include "episode/ui/UIEpisodeLayeredRenderer.h"
#include "episode/ui/UIEpisodeMessageBox.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

// The talk icon and message controllers are registered on the base, although here only the 2D
// screen plays them. OnClick is in the method list but not among the handlers that WhenStarted
// attaches.
VELK_REGISTER(UIEpisode) {
    VELK_FIELDS(m_FadeController, m_MenuButton, m_SkipButton, m_LogButton, m_AutoButton, m_MenuButtonController,
                m_TalkIconController, m_MessageController);
    VELK_METHODS(OnClick, OnClickSkip, OnClickMenu, OnClickAuto, OnClickLog);
}
VELK_REGISTER(UIEpisode3D) {
    VELK_FIELDS(m_MessageBoxRoot, m_MessageBalloonLarge, m_MessageBalloonMiddle, m_MessageBalloonSmall,
                m_MessageBalloonMindLarge, m_MessageBalloonMindMiddle, m_MessageBalloonMindSmall,
                m_MessageBalloonSurpriseLarge, m_MessageBalloonSurpriseMiddle, m_MessageBalloonSurpriseSmall,
                m_NarrationBox, m_PlaceBox, m_BgAnim, m_LayeredRenderer, m_LayeredEffectCanvasGroup,
                m_LayeredEffectFrontRoot, m_LayeredEffectBackRoot, m_FrontLayeredEffect, m_BackLayeredEffect,
                m_AdditiveMat, m_IconController);
}
VELK_REGISTER(UIEpisode2D::EmotionHolder) {
    VELK_FIELDS(EmotionRoot);
}
VELK_REGISTER(UIEpisode2D) {
    VELK_FIELDS(m_ViewImage, m_MessageBox, m_CanvasGroupController, m_AnimationController, m_BGSyncRectTransform,
                m_EmotionHolders, m_Fitter, m_EffectTopNode, m_ItemNode);
}

// The base.

void UIEpisode::WhenStarted() {
    // Pairs each button with its handler so one loop can attach them all; a layout that lacks a
    // button leaves that handle null and it is skipped. Running this twice would add a second
    // listener, and one press would then call the handler twice.
    const std::pair<Handle<Button>, void (UIEpisode::*)()> buttons[] = {{m_MenuButton, &UIEpisode::OnClickMenu},
                                                                        {m_SkipButton, &UIEpisode::OnClickSkip},
                                                                        {m_LogButton, &UIEpisode::OnClickLog},
                                                                        {m_AutoButton, &UIEpisode::OnClickAuto}};
    for (const auto& [button, handler] : buttons)
        if (button)
            button->onClick.Add(this, [this, handler] { (this->*handler)(); });
}

// Activation comes before DoSetup because the 3D version tests whether its background is active in
// the hierarchy, which would fail if that background sat under a still inactive screen. canSkip
// can only take the skip button away: passing true does not bring back a button hidden by an
// earlier call.
void UIEpisode::Setup(bool canSkip) {
    GetSceneObject()->SetActive(true);
    if (m_SkipButton && !canSkip)
        DisableSkipButton();
    DoSetup();
}

void UIEpisode::DisableSkipButton() {
    if (m_SkipButton)
        m_SkipButton->GetSceneObject()->SetActive(false);
}

// With no scene manager available the event is dropped without notice, so a click during teardown
// has no effect.
void UIEpisode::Dispatch(const Value& eventValue, const Value& parameter) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(eventValue, parameter);
}

// Taps are ignored while the menu animation runs, so a press that lands mid-slide does not also
// advance the episode. Taps go through in both resting states, On and Off.
void UIEpisode::OnClick() {
    if (m_Condition != MenuCondition::Pushing)
        Dispatch(EpisodeScene::EventName(EpisodeScene::Event::OnClick));
}

void UIEpisode::OnClickSkip() {
    Dispatch(EpisodeScene::EventName(EpisodeScene::Event::OnSkip));
}

void UIEpisode::SetButtonsInteractable(bool interactable) {
    for (const Handle<Button>& button : {m_MenuButton, m_SkipButton, m_AutoButton, m_LogButton})
        if (button)
            button->SetInteractable(interactable);
}

// Toggles the menu through three states. From Off, a press goes to Pushing, plays the clip at
// speed 1 and ends at On; from On, it goes to Pushing, plays the same clip at speed -1 and ends at
// Off. Presses during Pushing return at once, so the clip is never restarted halfway.
void UIEpisode::OnClickMenu() {
    if (m_Condition == MenuCondition::Pushing)
        return;
    // Read before m_Condition is overwritten with Pushing; the sound, the clip direction and the
    // final state in the callback all depend on this saved value.
    const bool opening = m_Condition == MenuCondition::Off;
    SoundManager::PlaySEforUX(opening ? SE_ID::OPEN_EPISODE_MENU : SE_ID::CLOSE_EPISODE_MENU);
    m_Condition = MenuCondition::Pushing;
    SetButtonsInteractable(false);
    PlayEpisodeClip(m_MenuButtonController, OPEN_MENU_ANIMATION, 0, opening ? 1.f : -1.f,
                    {this, [this, opening] {
                         // The buttons and the state are released together, and only here. If this
                         // callback did not run, m_Condition would stay at Pushing and both the
                         // menu and screen taps would remain blocked.
                         SetButtonsInteractable(true);
                         m_Condition = opening ? MenuCondition::On : MenuCondition::Off;
                     }});
}

// The 3D screen's balloons.

Handle<UIEpisode3DMessageBox> UIEpisode3D::Create(const Handle<UIEpisode3DMessageBox>& prefab, BalloonType type,
                                                  Size size) {
    // A missing prefab gives a null box, which callers have to check for; DoSetup simply leaves it
    // out of the pool.
    if (!prefab)
        return nullptr;
    const Handle<UIEpisode3DMessageBox> box = Instantiate(prefab, m_MessageBoxRoot);
    // New boxes start inactive because GetMessageBox takes only inactive boxes from the pool. Type
    // and size are set here too, since the pool search matches on both.
    box->GetSceneObject()->SetActive(false);
    box->GetTransform()->SetLocalScale({1, 1, 1});
    box->SetType(type);
    box->ForceSetSize(size);
    return box;
}

void UIEpisode3D::DoSetup() {
    // Preloads POOLED_BALLOONS boxes for each of the three sizes, of the Normal type only. Mind
    // and Surprise balloons are created on first demand and join the pool when they are returned.
    for (const Size size : {Size::Large, Size::Middle, Size::Small})
        for (int count = 0; count < POOLED_BALLOONS; ++count)
            if (const auto box = Create(GetPrefab(BalloonType::Normal, size), BalloonType::Normal, size))
                m_MessageBalloonPool.push_back(box);
    // The narration and place boxes are held in their own fields and never enter the pool or the
    // current list, so ReturnAllMessageBox leaves them alone. Their type and size are nominal, as
    // no search looks at them.
    m_CurrentNarrationBox = Create(m_NarrationBox, BalloonType::Normal, Size::Small);
    m_CurrentPlaceBox = Create(m_PlaceBox, BalloonType::Normal, Size::Small);
    // Puts the background into the final pose of its closing clip before hiding it, so the next
    // opening starts from the closed state. The clip is touched only when the animator is enabled
    // and active in the hierarchy.
    if (m_BgAnim && m_BgAnim->GetSceneObject()->IsActiveInHierarchy() && m_BgAnim->IsEnabled()) {
        m_BgAnim->ImmediateEnd(BG_ANIM_END);
        m_BgAnim->GetSceneObject()->SetActive(false);
    }
    // The atlas holds the packaged font's glyphs, so its rebuild is that font's texture rebuilt.
    m_FontTextureRebuilt =
        Engine::GlyphAtlas::I().onRebuilt.Subscribe(this, [this] { OnFontTextureRebuilt(Engine::Font::Packaged()); });
    m_IsSetup = true;
}

void UIEpisode3D::Dispose() {
    // The exchange clears the flag as it reads it, so a second Dispose, or one without a prior
    // DoSetup, does nothing and the subscription is released once per setup.
    if (std::exchange(m_IsSetup, false)) {
        m_FontTextureRebuilt.Dispose();
    }
}

// Refreshes the balloons on display whose text uses the rebuilt font. Fonts are compared by
// address, so the argument must be the very object the boxes refer to, not an equal copy. The
// message and the name are tested separately because a box may use a different font for each.
void UIEpisode3D::OnFontTextureRebuilt(const Engine::Font& font) {
    for (auto box = m_CurrentMessageBalloonList.rbegin(); box != m_CurrentMessageBalloonList.rend(); ++box) {
        if (!*box || !(*box)->GetSceneObject()->IsActiveSelf()) {
            continue;
        }
        if ((*box)->MessageFont() == &font) {
            (*box)->OnMessageFontTextureChanged();
        }
        if ((*box)->CharaNameFont() == &font) {
            (*box)->OnCharaNameFontTextureChanged();
        }
    }
}

// Picks the prefab for a type and size. For Normal, whatever is neither Small nor Middle counts as
// Large. Mind and Surprise accept just the three named sizes, and any other value leaves the
// switch and gets the normal large balloon, as does an unknown type.
Handle<UIEpisode3DMessageBox> UIEpisode3D::GetPrefab(BalloonType type, Size size) const {
    switch (type) {
    case BalloonType::Normal:
        return size == Size::Small    ? m_MessageBalloonSmall
               : size == Size::Middle ? m_MessageBalloonMiddle
                                      : m_MessageBalloonLarge;
    case BalloonType::Mind:
        if (size == Size::Small || size == Size::Middle || size == Size::Large)
            return size == Size::Small    ? m_MessageBalloonMindSmall
                   : size == Size::Middle ? m_MessageBalloonMindMiddle
                                          : m_MessageBalloonMindLarge;
        break;
    case BalloonType::Surprise:
        if (size == Size::Small || size == Size::Middle || size == Size::Large)
            return size == Size::Small    ? m_MessageBalloonSurpriseSmall
                   : size == Size::Middle ? m_MessageBalloonSurpriseMiddle
                                          : m_MessageBalloonSurpriseLarge;
        break;
    }
    return m_MessageBalloonLarge;
}

// Takes a free box of the right type and size out of the pool, looking from the back so that the
// most recently returned one is reused first. On a miss it creates a new box, which enters the
// pool later through ReturnAllMessageBox, so the pool grows to the peak demand. The box comes back
// inactive, and it can be null if the prefab is missing.
Handle<UIEpisode3DMessageBox> UIEpisode3D::GetMessageBox(BalloonType type, const std::string&, Size size) {
    for (auto it = m_MessageBalloonPool.rbegin(); it != m_MessageBalloonPool.rend(); ++it) {
        const Handle<UIEpisode3DMessageBox> box = *it;
        if (box && !box->GetSceneObject()->IsActiveSelf() && box->UIType == type && box->UISize == size) {
            // The base of a reverse iterator lies one past its element, so the iterator is
            // advanced before converting. With three boxes and a match at index 2, it.base() is
            // position 3 while std::next(it).base() is position 2, the one to erase. The handle
            // was copied beforehand, so it outlives the erase.
            m_MessageBalloonPool.erase(std::next(it).base());
            return box;
        }
    }
    return Create(GetPrefab(type, size), type, size);
}

Handle<UIEpisode3DMessageBox> UIEpisode3D::GetMessageBox(BalloonType type, const std::string& message) {
    return GetMessageBox(type, message, UIEpisode3DMessageBox::GetSizeOnMessage(message));
}

Handle<UIEpisode3DMessageBox> UIEpisode3D::ActivateMessageBox(Vector2, const std::string&, const std::string& message,
                                                              BalloonType type,
                                                              const std::vector<std::string>& continousMessage) {
    // The size is the greatest Size value over the first message and all its continuations,
    // because one box shows the whole run and is chosen once.
    Size size = UIEpisode3DMessageBox::GetSizeOnMessage(message);
    for (const std::string& next : continousMessage)
        size = std::max(size, UIEpisode3DMessageBox::GetSizeOnMessage(next));
    const Handle<UIEpisode3DMessageBox> box = GetMessageBox(type, message, size);
    if (!box)
        return nullptr;
    box->GetSceneObject()->SetActive(true);
    // From here the box belongs to the current list, which is where the reuse lookup, font
    // refresh, closing and returning all find it. GetMessageBox has already removed it from the
    // pool, so it is in one container at a time.
    m_CurrentMessageBalloonList.push_back(box);
    return box;
}

// Returns the first match in list order, so when several balloons share a name and type the one
// activated earliest wins. The result is null if none matches.
Handle<UIEpisode3DMessageBox> UIEpisode3D::CheckActivedMessageBox(const std::string& name, BalloonType type) const {
    for (const Handle<UIEpisode3DMessageBox>& box : m_CurrentMessageBalloonList)
        if (box && box->IsMatchName(name) && box->UIType == type)
            return box;
    return nullptr;
}

Handle<UIEpisode3DMessageBox> UIEpisode3D::CheckActivedMessageBox(const std::string& name, Vector2 position,
                                                                  BalloonType type) const {
    for (const Handle<UIEpisode3DMessageBox>& box : m_CurrentMessageBalloonList)
        if (box && box->IsMatchName(name) && box->IsMatchPosition(position) && box->UIType == type)
            return box;
    return nullptr;
}

// Empties the current list from the back and puts the boxes into the pool at once, with no closing
// animation. Each is made inactive before it is pooled, as GetMessageBox would pass over an active
// one for good. Null handles are dropped.
void UIEpisode3D::ReturnAllMessageBox() {
    while (!m_CurrentMessageBalloonList.empty()) {
        const Handle<UIEpisode3DMessageBox> box = m_CurrentMessageBalloonList.back();
        m_CurrentMessageBalloonList.pop_back();
        if (!box)
            continue;
        box->Refresh();
        box->GetSceneObject()->SetActive(false);
        m_MessageBalloonPool.push_back(box);
    }
}

// Plays one message in a balloon, from choosing the box to the tap that ends it. The text and the
// vectors are taken by value because the routine is suspended across frames and would otherwise
// refer to arguments its caller has already destroyed. The balloon stays on screen afterwards;
// CloseAllMessageBox and ReturnAllMessageBox deal with it.
Routine UIEpisode3D::PlayMessage(Ptr<ExecuteParameter> param, bool autoMessage, Vector2 position, std::string name,
                                 std::string message, BalloonType balloonType, BalloonPointType balloonPointType,
                                 Action<> onComplete, float speed, Handle<Character> autoPointCharacter,
                                 bool isMountMonster, bool screenFit, bool isReuseMessageBox,
                                 std::vector<std::string> continuousMessages) {
    // The flag lives on the heap and is shared with the callback, so a callback that fires after
    // this routine has ended still writes to valid memory. The other routines here use the same
    // pattern.
    const auto isComplete = std::make_shared<bool>(false);
    Handle<UIEpisode3DMessageBox> box = isReuseMessageBox ? CheckActivedMessageBox(name, balloonType) : nullptr;
    const bool reused = static_cast<bool>(box);
    if (!box)
        box = ActivateMessageBox(position, name, message, balloonType, continuousMessages);
    if (!box)
        co_return;
    box->SetPosition(position);
    int32_t tapCount = param->TapCount();
    BalloonPointType pointType = balloonPointType;
    // A reused balloon keeps its pointer style, pivot and screen adjustment, so a follow-up line
    // from the same speaker does not make it jump. Only a new box goes through the placement
    // below.
    if (reused) {
        pointType = box->CurrentBalloonPointType();
    } else {
        if (autoPointCharacter) {
            // The box is invisible while the routine waits a frame for the pointer choice, so it
            // is not seen with the wrong pointer. If the character gives no answer, value_or keeps
            // the style the caller asked for.
            box->SetAlpha(0);
            co_await NextFrame();
            pointType = box->GetBalloonPointTypeOnCharacter(autoPointCharacter, isMountMonster).value_or(pointType);
            box->SetAlpha(1);
        }
        screenFit ? box->AdjustScreen(m_MessageBoxRoot.As<Engine::RectTransform>()) : box->ResetPivot();
    }
    // With continuations, every text is measured up front, even in a reused box, so that one size
    // serves the whole run. The first call passes false and the later ones true. A reused box
    // without continuations keeps the size it has.
    if (!continuousMessages.empty()) {
        box->SetupMessageTextSize(message, false);
        for (const std::string& next : continuousMessages)
            box->SetupMessageTextSize(next, true);
    } else if (!reused) {
        box->SetupMessageTextSize(message, false);
    }
    box->PlayMessage(name, message, pointType, speed, {this, [isComplete] { *isComplete = true; }}, !isReuseMessageBox);
    // Ends when the text has finished or the player taps. ImmediateShowMessage then shows the full
    // text, which matters in the tap case, where typing was still under way.
    co_await WaitUntil([&] { return *isComplete || param->CheckChangeTapCount(tapCount); });
    box->ImmediateShowMessage();
    // The count is read again so that the tap that cut the typing short is not also taken as the
    // tap that dismisses the message. For example, a count of 4 that rises to 5 during typing
    // becomes the new baseline, and only a further change passes the next wait.
    tapCount = param->TapCount();
    // Auto mode skips this wait, so the message completes as soon as its text is fully shown.
    if (!autoMessage)
        co_await WaitUntil([&] { return param->CheckChangeTapCount(tapCount); });
    SoundManager::PlaySEforUX(SE_ID::EPISODE_TAP_MESSAGE);
    onComplete();
}

Routine UIEpisode3D::CloseAllMessageBox() {
    if (m_CurrentMessageBalloonList.empty())
        co_return;
    // One flag is shared by all the boxes, so the wait ends when the first of them reports that it
    // has closed. The boxes remain in the current list until ReturnAllMessageBox collects them.
    const auto closed = std::make_shared<bool>(false);
    for (auto it = m_CurrentMessageBalloonList.rbegin(); it != m_CurrentMessageBalloonList.rend(); ++it)
        if (*it)
            (*it)->CloseMessage({this, [closed] { *closed = true; }});
    co_await WaitUntil([closed] { return *closed; });
}

// Narration and place names.

bool UIEpisode3D::IsNarrationBgShown() const {
    // This stays true while the closing clip plays, because the background object is deactivated
    // only when that clip ends.
    return m_BgAnim && m_BgAnim->GetSceneObject()->IsActiveSelf();
}

Routine UIEpisode3D::PlayNarration(Ptr<ExecuteParameter> param, std::string message, Action<> onComplete,
                                   Vector2 position, std::optional<Vector2> anchor, TextAnchor textAnchor, int fontSize,
                                   float speed, bool autoMessage, Episode::EpisodeNarrationBgType bgType) {
    // Set only when a background clip is started below, so a background already in the wanted
    // state adds no delay. Pattern opens a hidden background and None closes a visible one; the
    // other combinations leave it as it is.
    const auto bgPlaying = std::make_shared<bool>(false);
    if (m_BgAnim) {
        const Handle<SceneObject> bg = m_BgAnim->GetSceneObject();
        if (bgType == Episode::EpisodeNarrationBgType::Pattern && !bg->IsActiveSelf()) {
            *bgPlaying = true;
            bg->SetActive(true);
            PlayEpisodeClip(m_BgAnim, BG_ANIM_START, -1, 1, {this, [bgPlaying] { *bgPlaying = false; }});
        } else if (bgType == Episode::EpisodeNarrationBgType::None && bg->IsActiveSelf()) {
            *bgPlaying = true;
            PlayEpisodeClip(m_BgAnim, BG_ANIM_END, -1, 1, {this, [bgPlaying, bg] {
                                                               *bgPlaying = false;
                                                               // Hiding waits for the end of the clip, since
                                                               // deactivating the object earlier would cut the
                                                               // closing animation off.
                                                               bg->SetActive(false);
                                                           }});
        }
    }
    const Handle<UIEpisode3DMessageBox> box = m_CurrentNarrationBox;
    // Completion is still reported when there is no box, so an episode waiting on the narration
    // can carry on.
    if (!box) {
        onComplete();
        co_return;
    }
    box->GetSceneObject()->SetActive(true);
    box->SetAnchor(anchor.value_or(Vector2(0, 0)));
    box->SetPosition(position);
    box->SetTextAlignment(textAnchor);
    box->SetFontSize(fontSize);
    const auto isComplete = std::make_shared<bool>(false);
    // Taken before the text starts and not renewed, unlike in PlayMessage. A tap made while the
    // text is still typing therefore counts, and the narration ends once the text and the
    // background are done.
    const int32_t tapCount = param->TapCount();
    box->PlayNarration(GetSceneObject()->Name(), message, speed, {this, [isComplete] { *isComplete = true; }});
    // In auto mode the condition holds on the first check, so neither the text, the background nor
    // a tap is waited for.
    co_await WaitUntil(
        [&] { return (!*bgPlaying && *isComplete && param->CheckChangeTapCount(tapCount)) || autoMessage; });
    box->PlayClickAnimation();
    onComplete();
}

// Closes the narration box and, if forceHideBg is set, the background along with it, and waits for
// both. The box object is deactivated last, so its closing animation can play out.
Routine UIEpisode3D::CloseNarrationMessageBox(bool forceHideBg) {
    const auto bgPlaying = std::make_shared<bool>(false);
    if (forceHideBg && m_BgAnim && m_BgAnim->GetSceneObject()->IsActiveSelf()) {
        *bgPlaying = true;
        const Handle<SceneObject> bg = m_BgAnim->GetSceneObject();
        PlayEpisodeClip(m_BgAnim, BG_ANIM_END, -1, 1, {this, [bgPlaying, bg] {
                                                           *bgPlaying = false;
                                                           bg->SetActive(false);
                                                       }});
    }
    // Starts as true when there is no box, because no callback would then arrive to set it and the
    // wait would not end.
    const auto isComplete = std::make_shared<bool>(!m_CurrentNarrationBox);
    if (m_CurrentNarrationBox)
        m_CurrentNarrationBox->CloseMessage({this, [isComplete] { *isComplete = true; }});
    co_await WaitUntil([&] { return *isComplete && !*bgPlaying; });
    if (m_CurrentNarrationBox)
        m_CurrentNarrationBox->GetSceneObject()->SetActive(false);
}

// Works like PlayNarration without the background: the box is placed at the origin, and the wait
// needs finished text plus a tap, or ends at once in auto mode.
Routine UIEpisode3D::PlayPlaceName(Ptr<ExecuteParameter> param, std::string message, Action<> onComplete, float speed,
                                   bool autoMessage) {
    const Handle<UIEpisode3DMessageBox> box = m_CurrentPlaceBox;
    if (!box) {
        onComplete();
        co_return;
    }
    box->GetSceneObject()->SetActive(true);
    box->SetPosition({0, 0});
    const auto isComplete = std::make_shared<bool>(false);
    const int32_t tapCount = param->TapCount();
    box->PlayNarration(GetSceneObject()->Name(), message, speed, {this, [isComplete] { *isComplete = true; }});
    co_await WaitUntil([&] { return (*isComplete && param->CheckChangeTapCount(tapCount)) || autoMessage; });
    onComplete();
}

// The box is deactivated only after its closing animation has reported back; a missing box ends
// the routine right away.
Routine UIEpisode3D::ClosePlaneName() {
    if (!m_CurrentPlaceBox)
        co_return;
    const auto isComplete = std::make_shared<bool>(false);
    m_CurrentPlaceBox->CloseMessage({this, [isComplete] { *isComplete = true; }});
    co_await WaitUntil([isComplete] { return *isComplete; });
    m_CurrentPlaceBox->GetSceneObject()->SetActive(false);
}

// Emote balloons.

Routine UIEpisode3D::ShowEmoteIcon(std::string key, Ptr<SceneObject> prefab, Vector2 position, Vector2 scale,
                                   float angle, std::string balloonAnimationId) {
    if (!m_IconController)
        co_return;
    // Starts true and is cleared by the controller's callback. It has to be set before Show is
    // called, because a callback made inside Show would otherwise be overwritten and the wait
    // would hang.
    const auto showing = std::make_shared<bool>(true);
    m_IconController->Show(
        key, prefab, position, scale, angle, balloonAnimationId, [showing] { *showing = false; }, false);
    co_await WaitUntil([showing] { return !*showing; });
}

void UIEpisode3D::ShowEmoteIconImmediately(const std::string& key, const Ptr<SceneObject>& prefab, Vector2 position,
                                           Vector2 scale, float angle, const std::string& balloonAnimationId) {
    if (m_IconController)
        m_IconController->Show(key, prefab, position, scale, angle, balloonAnimationId, {}, true);
}

Routine UIEpisode3D::HideEmoteIcon(std::string key, bool immediately) {
    if (!m_IconController)
        co_return;
    const auto hiding = std::make_shared<bool>(true);
    m_IconController->Hide(key, [hiding] { *hiding = false; }, immediately);
    co_await WaitUntil([hiding] { return !*hiding; });
}

void UIEpisode3D::HideEmoteIconImmediately(const std::string& key) {
    if (m_IconController)
        m_IconController->Hide(key, {}, true);
}

// The layered effect.

Handle<UIEpisodeLayeredRenderer> UIEpisode3D::Layer(EffectLayer layer) const {
    switch (layer) {
    case EffectLayer::Back:
        return m_BackLayeredEffect;
    case EffectLayer::Player:
        return m_LayeredRenderer;
    case EffectLayer::Front:
        return m_FrontLayeredEffect;
    }
    return nullptr;
}

void UIEpisode3D::SetupLayeredEffect() {
    // The camera is null when no camera manager exists. Only the player layer receives the main
    // camera; the back and front layers are set up without one.
    const Handle<Camera> main = CameraManager::IsValid() ? CameraManager::I()->MainCamera() : nullptr;
    if (m_LayeredRenderer) {
        m_LayeredRenderer->SetMaterial(nullptr);
        m_LayeredRenderer->Setup(main);
    }
    for (const Handle<UIEpisodeLayeredRenderer>& layer : {m_BackLayeredEffect, m_FrontLayeredEffect})
        if (layer) {
            layer->SetMaterial(nullptr);
            layer->Setup();
        }
}

// Null stands for the default look: each style other than Additive maps to it, and
// SetupLayeredEffect resets the layers with the same value.
Ptr<Material> UIEpisode3D::GetLayerStyleMaterial(Episode::EpisodeEffectLayerStyle style) const {
    return style == Episode::EpisodeEffectLayerStyle::Additive ? m_AdditiveMat : nullptr;
}

void UIEpisode3D::ChangeEffectBgLayerStyle(EffectLayer layer, Episode::EpisodeEffectLayerStyle style) {
    if (const Handle<UIEpisodeLayeredRenderer> renderer = Layer(layer))
        renderer->SetMaterial(GetLayerStyleMaterial(style));
}

void UIEpisode3D::EnableLayer(EffectLayer layer, bool enabled) {
    if (const Handle<UIEpisodeLayeredRenderer> renderer = Layer(layer))
        renderer->SetEnable(enabled);
}

// Fades the whole effect group in. Tweens are tagged with this object as target, so the Kill first
// stops a fade begun earlier by this method or by HideLayeredEffect, and two fades do not pull the
// alpha in opposite directions. With no group, completion is reported immediately.
void UIEpisode3D::ShowLayeredEffect(float duration, Action<> onComplete) {
    Tweens::Kill(this);
    if (!m_LayeredEffectCanvasGroup) {
        onComplete();
        return;
    }
    Tweens::Fade(m_LayeredEffectCanvasGroup, 1, duration)->SetTarget(this)->OnComplete(std::move(onComplete));
}

void UIEpisode3D::HideLayeredEffect(float duration, Action<> onComplete) {
    Tweens::Kill(this);
    if (!m_LayeredEffectCanvasGroup) {
        onComplete();
        return;
    }
    Tweens::Fade(m_LayeredEffectCanvasGroup, 0, duration)->SetTarget(this)->OnComplete(std::move(onComplete));
}

void UIEpisode3D::DisposeLayeredEffect() {
    for (const Handle<UIEpisodeLayeredRenderer>& layer : {m_LayeredRenderer, m_BackLayeredEffect, m_FrontLayeredEffect})
        if (layer)
            layer->Dispose();
}

void UIEpisode3D::SetLayeredEffectAlpha(float alpha) {
    if (m_LayeredEffectCanvasGroup)
        m_LayeredEffectCanvasGroup->SetAlpha(alpha);
}

// A missing group reads as 0, that is, fully transparent.
float UIEpisode3D::LayeredEffectAlpha() const {
    return m_LayeredEffectCanvasGroup ? m_LayeredEffectCanvasGroup->Alpha() : 0;
}

Handle<Camera> UIEpisode3D::FrontLayeredEffectCamera() const {
    return m_FrontLayeredEffect ? m_FrontLayeredEffect->Camera() : nullptr;
}

Handle<Camera> UIEpisode3D::BackLayeredEffectCamera() const {
    return m_BackLayeredEffect ? m_BackLayeredEffect->Camera() : nullptr;
}

// The 2D screen.

void UIEpisode2D::ShowView(const Handle<EpisodeTalkView>& view, const Ptr<RenderTexture>& picture) {
    // The background node is resized only if the view has one. The picture is assigned either way,
    // so a null view can still change the image.
    if (const Handle<EpisodeBackGroundView> background = view ? view->BackGround() : nullptr)
        ResizeBGNode(RectTransform::Of(*background->GetSceneObject()));
    if (m_ViewImage)
        m_ViewImage->SetTexture(picture);
}

void UIEpisode2D::ResizeBGNode(const Handle<RectTransform>& rect) {
    if (m_BGSyncRectTransform && rect)
        m_BGSyncRectTransform->Sync(rect);
    // Fitting comes after the sync so that it works from the new rectangle, and it runs even when
    // there was nothing to sync.
    if (m_Fitter)
        m_Fitter->Fitting();
}

void UIEpisode2D::PlayEpisodeStartAnimation(const Action<>& onComplete) {
    // Brings back the menu buttons that SetupCanvasAlpha made transparent, with a zero-length
    // fade. Only the opening clip drives onComplete.
    StartRoutine(FadeCanvas(0, 1, {}, {CanvasType::MenuButtonGroup}));
    PlayEpisodeClip(m_AnimationController, OPEN_TALK, -1, 1, onComplete);
}

void UIEpisode2D::DoSetup() {
    SetupMessage();
    SetupCanvasAlpha();
}

void UIEpisode2D::SetupMessage() {
    if (!m_MessageBox)
        return;
    if (const Handle<Image>& icon = m_MessageBox->TalkIcon())
        icon->SetEnabled(false);
    m_MessageBox->SaveFullScreenDefaultColor();
    if (const Handle<EpisodeTextController>& texts = m_MessageBox->TextPlayer())
        texts->ResetAllText();
    m_MessageBox->SetNpcCharacter(nullptr);
    m_MessageBox->HideFullScreenMessage(0, {});
}

void UIEpisode2D::SetupCanvasAlpha() {
    StartRoutine(
        FadeCanvas(0, 0, {}, {CanvasType::MessageBaseNormal, CanvasType::MenuButtonGroup, CanvasType::Message}));
}

// Awaits the fade and hands onComplete to the group controller. With no controller it calls
// onComplete directly, so sequences chained on the fade, such as ShowNarration, still move on.
Routine UIEpisode2D::FadeCanvas(float duration, float endAlpha, Action<> onComplete, std::vector<CanvasType> types) {
    if (m_CanvasGroupController)
        co_await m_CanvasGroupController->FadeCanvas(duration, endAlpha, std::move(onComplete), std::move(types));
    else
        onComplete();
}

// The 2D screen's texts.

void UIEpisode2D::SetTextValue(const std::string& text) {
    if (m_MessageBox && m_MessageBox->TextPlayer())
        m_MessageBox->TextPlayer()->SetTextValue(text);
}

// The slot must be switched before the text is given, because the text goes to whichever slot is
// current. The slot stays selected afterwards, so the order in which these setters are called
// matters to later text calls.
void UIEpisode2D::ShowTextIn(const char* slot, const std::string& text) {
    if (!m_MessageBox || !m_MessageBox->TextPlayer())
        return;
    m_MessageBox->TextPlayer()->ChangeEpisodeText(slot);
    m_MessageBox->TextPlayer()->SelectDisplayText(text);
}

void UIEpisode2D::SetNormalSentence(const std::string& text) {
    ShowTextIn(Episode::NORMAL_SENTENCE, text);
}

void UIEpisode2D::SetFullScreenMessage(const std::string& text) {
    ShowTextIn(Episode::FULL_MESSAGE, text);
}

void UIEpisode2D::SetNarrationText(const std::string& text) {
    ShowTextIn(Episode::NARRATION_SENTENCE, text);
}

void UIEpisode2D::InitNarrationText() {
    if (!m_MessageBox || !m_MessageBox->TextPlayer())
        return;
    const Handle<EpisodeTextController>& texts = m_MessageBox->TextPlayer();
    // ResetText is called on both sides of the switch: first for the slot being left, then for the
    // narration slot now selected. InitFullScreenMessage does the same for its own slot.
    texts->ResetText();
    texts->ChangeEpisodeText(Episode::NARRATION_SENTENCE);
    texts->ResetText();
}

void UIEpisode2D::InitFullScreenMessage() {
    if (!m_MessageBox || !m_MessageBox->TextPlayer())
        return;
    const Handle<EpisodeTextController>& texts = m_MessageBox->TextPlayer();
    texts->ResetText();
    texts->ChangeEpisodeText(Episode::FULL_MESSAGE);
    texts->ResetText();
}

void UIEpisode2D::SetTextAlpha(float alpha) {
    if (m_MessageBox && m_MessageBox->TextPlayer())
        m_MessageBox->TextPlayer()->SetFontAlpha(alpha);
}

void UIEpisode2D::ResetTextAlpha() {
    if (m_MessageBox && m_MessageBox->TextPlayer())
        m_MessageBox->TextPlayer()->ResetFontAlpha();
}

void UIEpisode2D::SetTextColor(const Color& color) {
    if (m_MessageBox && m_MessageBox->TextPlayer())
        m_MessageBox->TextPlayer()->SetFontColor(color);
}

void UIEpisode2D::ResetTextColor() {
    if (m_MessageBox && m_MessageBox->TextPlayer())
        m_MessageBox->TextPlayer()->ResetFontColor();
}

void UIEpisode2D::SetAnimationParam(float speed) {
    if (m_MessageBox && m_MessageBox->TextPlayer())
        m_MessageBox->TextPlayer()->SetAnimationParam(speed);
}

// Without a text player there is nothing to play, so completion is reported at once and the caller
// does not wait forever.
void UIEpisode2D::PlayMessage(const Action<>& onComplete) {
    if (m_MessageBox && m_MessageBox->TextPlayer())
        m_MessageBox->TextPlayer()->PlayText(onComplete);
    else
        onComplete();
}

void UIEpisode2D::ForceTerminationMessage() {
    if (m_MessageBox && m_MessageBox->TextPlayer())
        m_MessageBox->TextPlayer()->ForcedTermination();
}

void UIEpisode2D::SetTextType(Episode::TextType type) {
    if (m_MessageBox)
        m_MessageBox->SetTextType(type);
}

void UIEpisode2D::ClearNameAndBalloon() {
    if (m_MessageBox)
        m_MessageBox->ClearNameAndPointed();
}

// Maps layout and position to a name frame and its text slot. Layout One uses the centre for each
// position but None; in layout Two, position One is left and position Two is right. For instance,
// layout Two with position Two writes to the right-hand slot. Other combinations change nothing.
void UIEpisode2D::SetNamePlate(Episode::TalkPosition position, Episode::TalkLayoutType layout, const std::string& name,
                               bool isFocus, bool isOnlyNamePlate) {
    using Frame = UIEpisodeMessageBox::ActiveNameFrame;
    if (position == Episode::TalkPosition::None || !m_MessageBox)
        return;
    std::optional<std::pair<Frame, const char*>> plate;
    if (layout == Episode::TalkLayoutType::One)
        plate = {Frame::Center, Episode::CHARACTER_NAME_CENTER};
    else if (layout == Episode::TalkLayoutType::Two && position == Episode::TalkPosition::Two)
        plate = {Frame::Right, Episode::CHARACTER_NAME_RIGHT};
    else if (layout == Episode::TalkLayoutType::Two && position == Episode::TalkPosition::One)
        plate = {Frame::Left, Episode::CHARACTER_NAME_LEFT};
    if (!plate)
        return;
    ShowTextIn(plate->second, name);
    m_MessageBox->ChangeDisplayNameAndPointed(plate->first, isFocus, isOnlyNamePlate);
}

void UIEpisode2D::SetNpcName(const std::string& name, bool isUseNpc) {
    if (!m_MessageBox)
        return;
    // The frame is updated even when isUseNpc is false, so the plate reflects that the NPC is not
    // in use; the name text is written only when it is.
    m_MessageBox->ChangeDisplayNameAndPointed(UIEpisodeMessageBox::ActiveNameFrame::Npc, isUseNpc, false);
    if (isUseNpc)
        ShowTextIn(Episode::CHARACTER_NAME_NPC, name);
}

void UIEpisode2D::SetNpcCharacter(const Ptr<Texture>& texture) {
    if (m_MessageBox)
        m_MessageBox->SetNpcCharacter(texture);
}

void UIEpisode2D::ShowFullScreenMessage(float duration, Action<> onComplete) {
    // The callback is moved only in the branch that has a message box, so the other branch can
    // still call it.
    m_MessageBox ? m_MessageBox->ShowFullScreenMessage(duration, std::move(onComplete)) : onComplete();
}

void UIEpisode2D::HideFullScreenMessage(float duration, Action<> onComplete) {
    m_MessageBox ? m_MessageBox->HideFullScreenMessage(duration, std::move(onComplete)) : onComplete();
}

// The image is enabled before the loop starts, since SetupMessage switched it off.
// EndTalkIconLoopAnimation undoes both steps.
void UIEpisode2D::StartTalkIconLoopAnimation() {
    if (m_MessageBox && m_MessageBox->TalkIcon())
        m_MessageBox->TalkIcon()->SetEnabled(true);
    if (m_TalkIconController)
        m_TalkIconController->Play(TALK_ICON_LOOP);
}

void UIEpisode2D::EndTalkIconLoopAnimation() {
    if (m_MessageBox && m_MessageBox->TalkIcon())
        m_MessageBox->TalkIcon()->SetEnabled(false);
    if (m_TalkIconController)
        m_TalkIconController->ImmediateEnd(TALK_ICON_LOOP, false);
}

// The 2D screen's narration and emotions.

void UIEpisode2D::ShowNarration(Action<> onComplete) {
    // The Message group becomes visible at once while the normal message base fades out over
    // NARRATION_BASE_FADE. The narration frame and its opening clip wait for that fade to end, so
    // the two frames do not overlap.
    StartRoutine(FadeCanvas(0, 1, {}, {CanvasType::Message}));
    StartRoutine(FadeCanvas(NARRATION_BASE_FADE, 0,
                            {this,
                             [this, onComplete] {
                                 if (m_MessageBox)
                                     m_MessageBox->SetActiveNarrationFrame(true);
                                 PlayEpisodeClip(m_MessageController, OPEN_NARRATION, 0, 1, onComplete);
                             }},
                            {CanvasType::MessageBaseNormal}));
}

// Plays the opening clip backwards, then makes the Message group transparent and turns the
// narration frame off before reporting completion. The MessageBaseNormal group that ShowNarration
// faded out is left as it is.
void UIEpisode2D::HideNarration(Action<> onComplete) {
    PlayEpisodeClip(m_MessageController, OPEN_NARRATION, 0, -1,
                    {this, [this, onComplete] {
                         StartRoutine(FadeCanvas(0, 0, {}, {CanvasType::Message}));
                         if (m_MessageBox)
                             m_MessageBox->SetActiveNarrationFrame(false);
                         onComplete();
                     }});
}

UIEpisode2D::EmotionHolder* UIEpisode2D::HolderOf(Episode::TalkPosition position) {
    // A negative index turns into a huge value when cast to an unsigned type, so a single
    // comparison rejects positions below zero as well as those past the end.
    const auto index = static_cast<std::size_t>(ConvertToEmotionObjectIndex(position));
    return index < m_EmotionHolders.size() ? &m_EmotionHolders[index] : nullptr;
}

// Stops the slot's player, hides its root and marks the slot free. Each part tolerates being
// absent, so releasing an empty slot changes nothing beyond keeping it hidden.
void UIEpisode2D::EmotionHolder::Release() {
    if (CurrentPlayer)
        CurrentPlayer->Release();
    CurrentPlayer = nullptr;
    if (EmotionRoot)
        EmotionRoot->GetSceneObject()->SetActive(false);
    IsHolding = false;
}

// Plays an emotion in the slot for a position, replacing the one already there, and frees the slot
// when the clip ends. An unknown position or a null player completes at once.
void UIEpisode2D::PlayEmotion(Episode::TalkPosition position, const Ptr<EmotionPlayer>& player,
                              Vector2 anchoredPosition, const std::string& clipName, Action<> onComplete) {
    EmotionHolder* holder = HolderOf(position);
    if (!holder || !player) {
        onComplete();
        return;
    }
    if (holder->IsHolding)
        holder->Release();
    // The player is stored before Play is called, so that a completion arriving during that call
    // already finds it in the slot.
    holder->CurrentPlayer = player;
    holder->IsHolding = true;
    if (holder->EmotionRoot) {
        holder->EmotionRoot->SetAnchoredPosition(anchoredPosition);
        holder->EmotionRoot->GetSceneObject()->SetActive(true);
    }
    // The callback keeps the index, not the holder pointer, and looks the slot up again, so it
    // does not depend on the vector's elements staying at the same address.
    const int index = ConvertToEmotionObjectIndex(position);
    // A weak reference keeps the callback, which the player is given, from holding that same
    // player alive.
    const Weak<EmotionPlayer> played = player;
    player->Play(clipName, holder->EmotionRoot, 1, {this, [this, index, played, onComplete] {
                                                        EmotionHolder& held =
                                                            m_EmotionHolders.at(static_cast<std::size_t>(index));
                                                        // Releases the slot only if it still holds the
                                                        // player that finished. If B has replaced A in the
                                                        // slot, a late completion from A leaves B running,
                                                        // yet A's onComplete is still called.
                                                        if (held.CurrentPlayer && held.CurrentPlayer == played)
                                                            held.Release();
                                                        onComplete();
                                                    }});
}

void UIEpisode2D::ReleaseEmotion(Episode::TalkPosition position) {
    if (EmotionHolder* holder = HolderOf(position))
        holder->Release();
}

} // namespace Velk
