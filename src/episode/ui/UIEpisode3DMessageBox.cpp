/*
 * Runs one balloon of the 3D episode screen: it types or shows a message, plays the opening and
 * closing clips, and picks, shows and pivots the tail that points at a speaker. PlayMessage sets
 * the tail, stores the text and starts TypeMessage, which opens the balloon if asked and then
 * uncovers characters through a TextQueue. Typing and the narration's opening share
 * m_MessageCoroutine, so starting one stops the other, while closing has its own handle. Text
 * access goes through MessageBox and MessageQueue, which choose between the desktop and the
 * ordinary pair. SetPoint must come before SetupBalloonPointPivot, which reads the tail type it
 * stores.
 */
#include "episode/ui/UIEpisode3DMessageBox.h"

#include "actors/character/Character.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/systemui/UIManager.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "app/widgets/labels/GlyphEffects.h"
#include "engine/core/Clock.h"
#include "engine/core/strings/Regex.h"
#include "engine/core/strings/Unicode.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(UIEpisode3DMessageBox) {
    // The routine handles, m_CurrentMessage and m_CurrentBalloonPointType are not listed, as
    // PlayMessage, SetPoint and CloseMessage set them while the balloon runs.
    VELK_FIELDS(UIType, UISize, m_RectTransform, m_PointTopLeft1, m_PointTopLeft2, m_PointTop, m_PointTopRight1,
                m_PointTopRight2, m_PointLeftTop, m_PointLeft, m_PointLeftBottom, m_PointLeftDummy, m_PointRightTop,
                m_PointRight, m_PointRightBottom, m_PointRightDummy, m_PointBottomLeft1, m_PointBottomLeft2,
                m_PointBottom, m_PointBottomRight1, m_PointBottomRight2, m_VerticalLayoutGroup, m_CharacterName,
                m_Message, m_MessageQueue, m_MessageBoxRoot, m_MessagePc, m_MessageQueuePc, m_MessageBoxRootPc,
                m_MessageLayoutElement, m_Anim, m_ClickAnim, m_CanvasGroup, m_RootTransform, m_AnimationRootTransform);
}

namespace {

constexpr const char* MOUNT_MONSTER_BONE = "c_mouth";
constexpr const char* HUMAN_BONE = "j_head";
// Compared with a squared distance, so two positions match when they are less than 1e-5 units
// apart.
constexpr float SAME_POSITION = 1e-10f;

// Matches colour tags in either letter case. The lazy `.*?` ends at the first `>`, so the text
// between two tags is kept. Other markup is not matched and counts as visible characters.
const Regex& ColorTags() {
    static const Regex tags("(?i)<color=.*?>|</color>");
    return tags;
}

Handle<Camera> UICamera() {
    return UIManager::IsValid() ? UIManager::I()->GetCamera() : nullptr;
}

// Zero in both axes without a UI camera, so callers get a size to compute with but not a
// meaningful one.
Vector2 ScreenSize() {
    const Handle<Camera> camera = UICamera();
    return camera ? Vector2(static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()))
                  : Vector2(0, 0);
}

} // namespace

// A missing controller or clip counts as a clip that has already ended: onEnd runs before this
// returns, and the handle is empty. Routines that wait for onEnd therefore go on instead of
// hanging, but they must be ready for the call to come before their wait begins.
RoutineHandle PlayEpisodeClip(const Handle<SimpleAnimationController>& controller, const std::string& name,
                              float fadeTime, float speed, const Action<>& onEnd) {
    if (!controller || !SimpleAnimationEntry::Find(controller->Entries(), name)) {
        onEnd();
        return {};
    }
    return controller->Play(name, fadeTime, speed, onEnd);
}

// Counts line breaks, not wrapped lines: an empty message is one line and Small, "a\nb" is Middle,
// three lines or more are Large. A break at the very end adds a line too.
UIEpisode3DMessageBox::Size UIEpisode3DMessageBox::GetSizeOnMessage(const std::string& message) {
    const auto lines = std::count(message.begin(), message.end(), '\n') + 1;
    return lines == 1 ? Size::Small : lines == 2 ? Size::Middle : Size::Large;
}

// Typing counts by this length, so that tags take no time: "<color=red>Hi</color>!" has 3 visible
// characters.
int UIEpisode3DMessageBox::VisibleLength(const std::string& message) {
    return Unicode::CharacterCount(ColorTags().Replace(message, ""));
}

// Speed is the delay in seconds for a character. When it is shorter than a frame, several
// characters go in one step to keep the pace: a delay of 0.02 at a frame time of 0.05 gives
// ceil(2.5) = 3. A delay of zero or less uncovers the whole message in one step.
int UIEpisode3DMessageBox::CharactersPerStep(float speed, float frameTime, int length) {
    if (speed <= 0)
        return length;
    if (speed < frameTime)
        return static_cast<int>(std::ceil(frameTime / speed));
    return 1;
}

const Engine::Font* UIEpisode3DMessageBox::MessageFont() const {
    return MessageBox() ? &Engine::Font::Packaged() : nullptr;
}

const Engine::Font* UIEpisode3DMessageBox::CharaNameFont() const {
    return m_CharacterName ? &Engine::Font::Packaged() : nullptr;
}

// A mesh keeps the glyphs' places in the font texture, so it has to be built again once that
// texture changes.
void UIEpisode3DMessageBox::OnMessageFontTextureChanged() {
    if (const Handle<Text> text = MessageBox())
        text->SetVerticesDirty();
}

void UIEpisode3DMessageBox::OnCharaNameFontTextureChanged() {
    if (m_CharacterName)
        m_CharacterName->SetVerticesDirty();
}

std::string UIEpisode3DMessageBox::Name() const {
    return m_CharacterName ? m_CharacterName->GetText() : std::string();
}

std::string UIEpisode3DMessageBox::Message() const {
    return m_Message ? m_Message->GetText() : std::string();
}

// The desktop text is used only on PC and only where the balloon has one; otherwise the ordinary
// text serves.
Handle<Text> UIEpisode3DMessageBox::MessageBox() const {
    return IsPc() && m_MessagePc ? m_MessagePc : m_Message;
}

// Tests m_MessagePc rather than the queue itself, so that the queue belongs to the same text that
// MessageBox returns. The result may be null, and callers check it.
Handle<TextQueue> UIEpisode3DMessageBox::MessageQueue() const {
    return IsPc() && m_MessagePc ? m_MessageQueuePc : m_MessageQueue;
}

Vector2 UIEpisode3DMessageBox::Position() const {
    return m_RectTransform ? m_RectTransform->AnchoredPosition() : Vector2(0, 0);
}

void UIEpisode3DMessageBox::SetPosition(Vector2 position) {
    if (m_RectTransform)
        m_RectTransform->SetAnchoredPosition(position);
}

// Both anchors and the pivot take the same point, so the box does not stretch with its parent and
// its anchored position is measured from that point: {0, 1} places its top left corner relative to
// the parent's.
void UIEpisode3DMessageBox::SetAnchor(Vector2 point) {
    if (!m_RectTransform)
        return;
    m_RectTransform->SetAnchors(point, point);
    m_RectTransform->SetPivot(point);
}

void UIEpisode3DMessageBox::SetFontSize(int size) {
    if (const Handle<Text> text = MessageBox())
        text->SetFontSize(size);
}

void UIEpisode3DMessageBox::SetTextAlignment(TextAnchor alignment) {
    if (const Handle<Text> text = MessageBox())
        text->SetAlignment(alignment);
}

void UIEpisode3DMessageBox::SetAlpha(float alpha) {
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(alpha);
}

bool UIEpisode3DMessageBox::IsMatchPosition(Vector2 position) const {
    const Vector2 delta = Position() - position;
    return delta.x * delta.x + delta.y * delta.y < SAME_POSITION;
}

// Also updates UISize from the message, which PlayMessage does not do. The visible count is left
// to the caller.
void UIEpisode3DMessageBox::SetMessage(const std::string& name, const std::string& message) {
    if (m_CharacterName)
        m_CharacterName->SetText(name);
    if (const Handle<Text> text = MessageBox())
        text->SetText(message);
    UISize = GetSizeOnMessage(message);
}

// Typing.

void UIEpisode3DMessageBox::StopMessage() {
    // The member is emptied before the stop, so no stale handle stays behind; calling it with
    // nothing running is allowed.
    std::exchange(m_MessageCoroutine, {}).Stop();
}

void UIEpisode3DMessageBox::ShowDesktopText() {
    if (!m_MessagePc)
        return;
    const bool desktop = IsPc();
    // Must run before the desktop root changes below, since it reads whether that root is still
    // active. On leaving the desktop layout, the ordinary root comes back only because the desktop
    // one is still on at this point. When neither condition holds, the ordinary root keeps the
    // state it has.
    if (m_MessageBoxRoot && (desktop || (m_MessageBoxRootPc && m_MessageBoxRootPc->IsActiveSelf())))
        m_MessageBoxRoot->SetActive(!desktop);
    if (m_MessageBoxRootPc && (desktop || m_MessageBoxRootPc->IsActiveSelf()))
        m_MessageBoxRootPc->SetActive(desktop);
}

// doRefresh plays the opening clip before typing; without it the message is typed straight into a
// balloon that is already open. The text is kept in m_CurrentMessage so that ImmediateShowMessage
// can show it whole later.
void UIEpisode3DMessageBox::PlayMessage(const std::string& name, const std::string& message, BalloonPointType pointType,
                                        float speed, Action<> onComplete, bool doRefresh) {
    ShowDesktopText();
    SetPoint(pointType);
    if (m_CharacterName)
        m_CharacterName->SetText(name);
    if (const Handle<Text> text = MessageBox())
        text->SetText("");
    m_CurrentMessage = message;
    StopMessage();
    m_MessageCoroutine = StartRoutine(TypeMessage(message, speed, doRefresh, {this, [this, onComplete] {
                                                                                  // Cleared before the callback, as onComplete may
                                                                                  // start the next message: clearing afterwards would
                                                                                  // lose the new routine's handle.
                                                                                  m_MessageCoroutine = {};
                                                                                  onComplete();
                                                                              }}));
}

Routine UIEpisode3DMessageBox::TypeMessage(std::string message, float speed, bool doRefresh, Action<> onComplete) {
    const int length = VisibleLength(message);
    const Handle<TextQueue> queue = MessageQueue();
    if (queue)
        queue->UpdateVisibleCount(length);
    if (const Handle<Text> text = MessageBox())
        text->SetText(message);
    if (!doRefresh) {
        // Hides the new text for a frame before the first characters appear.
        if (queue)
            queue->UpdateVisibleCount(0);
        co_await NextFrame();
    } else {
        // The pivot has to be at the tail before the clip starts, so that a clip scaling this
        // rectangle grows it out of the tail.
        SetupBalloonPointPivot();
        // Shared with the callback, which may run before the wait begins or after this routine was
        // stopped and its locals are gone.
        const auto opening = std::make_shared<bool>(true);
        PlayEpisodeClip(m_Anim, START_ANIM, -1, 1, {this, [opening] { *opening = false; }});
        co_await WaitUntil([opening] { return !*opening; });
    }
    // The frame time is sampled once, so the step stays the same for the whole message even if the
    // frame rate changes.
    const int step = CharactersPerStep(speed, Clock::DeltaTime(), length);
    for (int index = 0; index < length;) {
        // Clamped so that the last step ends exactly on the length: 10 characters in steps of 3
        // give 3, 6, 9, 10. An empty message skips the loop and completes at once.
        index = std::min(index + step, length);
        if (queue)
            queue->UpdateVisibleCount(index);
        // Waits after the last step too, so completion comes one delay after the final character
        // appears.
        co_await WaitSeconds(speed);
    }
    onComplete();
}

// Ends typing early with the full text. It does not call the completion given to PlayMessage, so
// the caller that cut the typing short has to carry on by itself.
void UIEpisode3DMessageBox::ImmediateShowMessage() {
    StopMessage();
    if (const Handle<Text> text = MessageBox())
        text->SetText(m_CurrentMessage);
    if (const Handle<TextQueue> queue = MessageQueue())
        queue->UpdateVisibleCount(Unicode::CharacterCount(m_CurrentMessage));
}

void UIEpisode3DMessageBox::Refresh() {
    StopMessage();
}

Routine UIEpisode3DMessageBox::PlayOpen(std::string clip, Action<> onComplete) {
    const auto playing = std::make_shared<bool>(true);
    PlayEpisodeClip(m_Anim, clip, -1, 1, {this, [playing] { *playing = false; }});
    co_await WaitUntil([playing] { return !*playing; });
    onComplete();
}

// Narration is not typed: the text is uncovered whole, the speed is ignored, and completion
// follows the opening clip. The clip runs in m_MessageCoroutine, so StopMessage and Refresh end it
// as they end typing.
void UIEpisode3DMessageBox::PlayNarration(const std::string& name, const std::string& message, float,
                                          Action<> onComplete) {
    SetMessage(name, message);
    if (const Handle<TextQueue> queue = MessageQueue())
        queue->UpdateVisibleCount(Unicode::CharacterCount(message));
    StopMessage();
    m_MessageCoroutine = StartRoutine(PlayOpen(START_ANIM, {this, [this, onComplete] {
                                                                m_MessageCoroutine = {};
                                                                onComplete();
                                                            }}));
}

void UIEpisode3DMessageBox::PlayClickAnimation() {
    // Played only while the object and its parents are active.
    if (m_ClickAnim && m_ClickAnim->GetSceneObject()->IsActiveInHierarchy())
        m_ClickAnim->Play(CLICK_START_ANIM);
}

// A second close restarts the clip and replaces the first. The separate handle keeps StopMessage
// from cutting the closing short. Nothing here hides the balloon or returns it to a pool.
void UIEpisode3DMessageBox::CloseMessage(Action<> onComplete) {
    std::exchange(m_CloseCoroutine, {}).Stop();
    m_CloseCoroutine = StartRoutine(PlayOpen(END_ANIM, {this, [this, onComplete] {
                                                            m_CloseCoroutine = {};
                                                            onComplete();
                                                        }}));
}

// The tail.

std::vector<UIEpisode3DMessageBox::Tail> UIEpisode3DMessageBox::Tails() const {
    using Point = BalloonPointType;
    // Pairs each tail object with its type, for SetPoint and for the search by character. The
    // types ending in 3 are the upper and lower tails on the left and right sides, not on the top
    // or bottom edge. Objects may be null, so users check them.
    return {{m_PointTopLeft1, Point::UpperLeft1},
            {m_PointTopLeft2, Point::UpperLeft2},
            {m_PointTop, Point::Top},
            {m_PointTopRight1, Point::UpperRight1},
            {m_PointTopRight2, Point::UpperRight2},
            {m_PointLeftTop, Point::UpperLeft3},
            {m_PointLeft, Point::Left},
            {m_PointLeftBottom, Point::LowerLeft3},
            {m_PointRightTop, Point::UpperRight3},
            {m_PointRight, Point::Right},
            {m_PointRightBottom, Point::LowerRight3},
            {m_PointBottomLeft1, Point::LowerLeft1},
            {m_PointBottomLeft2, Point::LowerLeft2},
            {m_PointBottom, Point::Bottom},
            {m_PointBottomRight1, Point::LowerRight1},
            {m_PointBottomRight2, Point::LowerRight2}};
}

// The place of each tail on the box as a pivot, with x from left to right and y from bottom to
// top: UpperLeft2 is a quarter along the top edge. None falls to the default, the middle.
Vector2 UIEpisode3DMessageBox::PivotOf(BalloonPointType pointType) {
    using Point = BalloonPointType;
    switch (pointType) {
    case Point::UpperLeft1:
        return {0.4f, 1};
    case Point::UpperLeft2:
        return {0.25f, 1};
    case Point::Top:
        return {0.5f, 1};
    case Point::UpperRight1:
        return {0.6f, 1};
    case Point::UpperRight2:
        return {0.75f, 1};
    case Point::UpperLeft3:
        return {0, 1};
    case Point::Left:
        return {0, 0.5f};
    case Point::LowerLeft3:
        return {0, 0};
    case Point::UpperRight3:
        return {1, 1};
    case Point::Right:
        return {1, 0.5f};
    case Point::LowerRight3:
        return {1, 0};
    case Point::LowerLeft1:
        return {0.4f, 0};
    case Point::LowerLeft2:
        return {0.25f, 0};
    case Point::Bottom:
        return {0.5f, 0};
    case Point::LowerRight1:
        return {0.6f, 0};
    case Point::LowerRight2:
        return {0.75f, 0};
    default:
        return {0.5f, 0.5f};
    }
}

void UIEpisode3DMessageBox::SetPoint(BalloonPointType pointType) {
    using Point = BalloonPointType;
    m_CurrentBalloonPointType = pointType;
    for (const Tail& tail : Tails())
        if (tail.Object)
            tail.Object->SetActive(tail.Type == pointType);
    // The dummies stand in for the side tails: the left one shows unless one of the three left
    // tails does, and the right one likewise. With Point::Left the left dummy is off and the right
    // one is on.
    if (m_PointLeftDummy)
        m_PointLeftDummy->SetActive(pointType != Point::UpperLeft3 && pointType != Point::Left &&
                                    pointType != Point::LowerLeft3);
    if (m_PointRightDummy)
        m_PointRightDummy->SetActive(pointType != Point::UpperRight3 && pointType != Point::Right &&
                                     pointType != Point::LowerRight3);
}

void UIEpisode3DMessageBox::SetupBalloonPointPivot() {
    if (m_AnimationRootTransform)
        m_AnimationRootTransform->SetPivot(PivotOf(m_CurrentBalloonPointType));
}

// Fits the text's width to the message, but not below the layout's minimum. With applyMaxWidth the
// width only grows, so calls for several messages leave room for the widest: a preferred 180 with
// a minimum of 200 gives 200, yet a current 240 stays. Without it the width would become 200.
void UIEpisode3DMessageBox::SetupMessageTextSize(const std::string& message, bool applyMaxWidth) {
    const Handle<Text> text = MessageBox();
    if (!text)
        return;
    if (text->GetText() != message)
        text->SetText(message);
    float width = text->PreferredWidth();
    if (m_MessageLayoutElement)
        width = std::max(width, m_MessageLayoutElement->MinWidth());
    const Handle<Engine::RectTransform> rect = text->GetComponent<Engine::RectTransform>();
    if (!rect || (applyMaxWidth && width < rect->Size().x))
        return;
    rect->SetSize(0, width);
}

void UIEpisode3DMessageBox::SetupTextBox() {
    ShowDesktopText();
}

// Centres horizontally and keeps the vertical pivot.
void UIEpisode3DMessageBox::ResetPivot() {
    if (m_RootTransform)
        m_RootTransform->SetPivot({0.5f, m_RootTransform->Pivot().y});
}

// Sets the root's pivot so that it extends from the balloon's position towards the middle of the
// target, or of the screen without one. A root narrower than the balloon is simply centred.
void UIEpisode3DMessageBox::AdjustScreen(const Handle<Engine::RectTransform>& target) {
    if (!m_RootTransform || !m_RectTransform)
        return;
    if (m_RootTransform->Size().x < m_RectTransform->Size().x) {
        ResetPivot();
        return;
    }
    const float width = target ? target->Size().x : ScreenSize().x;
    // The middle expressed from the balloon's anchor, to be comparable with its anchored position.
    // With a width of 1000 and an anchor at 0 the middle is 500, so a balloon at 200 gets pivot 0
    // and extends right, and one at 800 gets pivot 1 and extends left.
    const float centre = width * (0.5f - m_RectTransform->AnchorMin().x);
    const float at = m_RectTransform->AnchoredPosition().x;
    const float pivotX = centre < at ? 1.f : centre > at ? 0.f : 0.5f;
    m_RootTransform->SetPivot({pivotX, m_RootTransform->Pivot().y});
}

// Finds the tail whose tip is nearest the character's bone on screen. No value means that a
// camera, the character, the rectangle or the bone is missing; None means that no tail qualifies,
// as when the bone lies within the box.
std::optional<BalloonPointType> UIEpisode3DMessageBox::GetBalloonPointTypeOnCharacter(
    const Handle<Character>& character, bool isMountMonster) const {
    const Handle<Camera> mainCamera = CameraManager::IsValid() ? CameraManager::I()->MainCamera() : nullptr;
    const Handle<Camera> uiCamera = UICamera();
    if (!character || !mainCamera || !uiCamera || !m_RectTransform)
        return std::nullopt;
    const Handle<Transform> bone = TransformExtension::FindChildByName(
        character->GetTransform(), isMountMonster ? MOUNT_MONSTER_BONE : HUMAN_BONE);
    if (!bone)
        return std::nullopt;
    const Vector2 screen = ScreenSize();
    const Vector2 centre = screen * 0.5f;
    const Vector3 onScreen = mainCamera->WorldToScreenPoint(bone->Position());
    const Vector2 target = Vector2(onScreen.x, onScreen.y) - centre;
    // Two cameras are involved: the bone is projected by the main one and the balloon by the UI
    // one. Both points are then taken from the screen's centre, which makes them comparable.
    const Vector2 box = Engine::RectTransform::WorldToScreen(m_RectTransform->Position(), uiCamera) - centre;
    // The horizontal scale is applied to both axes, so the balloon is expected to be scaled
    // evenly.
    const Vector2 size = m_RectTransform->Size() * (m_RectTransform->LocalScale().x);
    const float halfHeight = size.y / 2;
    const float halfWidth = size.x / 2;
    std::vector<Handle<SceneObject>> candidates;
    // Above and below are tested first, so a diagonal bone takes the top or bottom set, which
    // includes the nearest side tails. With a box at (0, 0) and halves of 100 and 50, a bone at
    // (300, 200) picks among the top tails, while one at (150, 20) gets the right tail.
    if (box.y + halfHeight < target.y)
        candidates = {m_PointTopLeft1,  m_PointTopLeft2, m_PointTop,     m_PointTopRight1,
                      m_PointTopRight2, m_PointLeftTop,  m_PointRightTop};
    else if (target.y < box.y - halfHeight)
        candidates = {m_PointLeftBottom, m_PointRightBottom,  m_PointBottomLeft1, m_PointBottomLeft2,
                      m_PointBottom,     m_PointBottomRight1, m_PointBottomRight2};
    else if (target.x < box.x - halfWidth)
        candidates = {m_PointLeft};
    else if (box.x + halfWidth < target.x)
        candidates = {m_PointRight};
    BalloonPointType best = BalloonPointType::None;
    float bestDistance = std::numeric_limits<float>::infinity();
    const std::vector<Tail> tails = Tails();
    for (const Handle<SceneObject>& candidate : candidates) {
        if (!candidate)
            continue;
        const Handle<Transform> tail = candidate->GetTransform();
        // A tail's first child marks the point to measure from; a tail without children is
        // measured at its own position.
        const Handle<Transform> marker = tail->ChildCount() > 0 ? tail->GetChild(0) : tail;
        const Vector2 at = Engine::RectTransform::WorldToScreen(marker->Position(), uiCamera) - centre;
        const Vector2 delta = at - target;
        // The squared distance is enough for comparing. On a tie the earlier candidate stays.
        const float distance = delta.x * delta.x + delta.y * delta.y;
        if (distance < bestDistance) {
            bestDistance = distance;
            for (const Tail& known : tails)
                if (known.Object == candidate)
                    best = known.Type;
        }
    }
    return best;
}

} // namespace Velk
