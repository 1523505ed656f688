/*
 * Pools the widgets that announce picked-up items and runs each one from filling to switching off.
 * The container takes a free widget or makes one, fills and activates it, starts its timed opening
 * and hands back a handler for pausing, resuming or closing it. Inside a widget, control runs from
 * Open through the display timer to Close and then OnClose, which deactivates the object and so
 * frees it for the next notice. During a pause the timer stands still, and the work held back
 * collects in a list that Resume runs in order.
 */
#include "ingame/gimmicks/UIItemGetLogContainer.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "app/transitions/UITransitionAnimationController.h"
#include "assets/ui/ColorSets.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "outgame/thumbnails/ThumbnailWidgets.h"
#include "outgame/thumbnails/UIGeneralItemIcon.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Goes from the item to its companion and on to the monster record; a missing link at either step
// counts as not rare.
bool IsRareOptionMonster(const GeneralItemModel& item) {
    const Ptr<OptionMonsterModel> companion = item.GetOptionMonster();
    const Ptr<MonsterModel> monster = companion ? companion->Monster() : nullptr;
    return monster && monster->Category == MonsterCategory::Rare;
}

// Money takes its name from the fixed coin text, everything else from the item itself.
std::string NameOf(const GeneralItemModel& item) {
    return item.Type == GeneralItemType::Money ? TextHolder::Get(TextIdItem::Coin)
                                               : GeneralItemModelExtensions::GetName(item);
}

} // namespace

VELK_REGISTER(UIItemGetLog) {
    VELK_FIELDS(m_NameText, m_NewImage, m_ChallengeBonusImage, m_MinimonImage, m_Icon, m_AnimationController,
                m_AnimationPlayer, m_ChallengeBonusAnimController, m_MinimonAnimController, m_RareImage,
                m_QuestItemImage, m_DefaultFrameImage, m_MinionFrameImage, m_RareMinionFrameImage,
                m_QuestItemFrameImage, m_LimitBreakStep, m_RareEffect, m_FrameHighlightColorSet, m_FrameColorSet,
                FrameImages);
    VELK_METHODS(SetColor, SetHighlightColor);
}

VELK_REGISTER(UIItemGetLogContainer) {
    VELK_FIELDS(m_ItemRoot, m_LogPrefab, m_CanvasGroup);
}

void UIItemGetLogHandler::Open() {
    if (m_Target)
        m_Target->Open();
}

void UIItemGetLogHandler::Close() {
    if (m_Target)
        m_Target->Close();
}

void UIItemGetLogHandler::Pause() {
    if (m_Target)
        m_Target->Pause();
}

void UIItemGetLogHandler::Resume() {
    if (m_Target)
        m_Target->Resume();
}

void UIItemGetLogHandler::AutoCloseOpen(float duration) {
    if (m_Target)
        m_Target->AutoCloseOpen(duration);
}

// There is one slot for each kind of action, so a later registration replaces the earlier one, and
// refilling the widget does not clear it.
void UIItemGetLogHandler::RegisterOnFinishOpenAction(Action<> action) {
    if (m_Target)
        m_Target->onFinishedOpen = std::move(action);
}

void UIItemGetLogHandler::RegisterOnFinishCloseAction(Action<> action) {
    if (m_Target)
        m_Target->onFinishedClose = std::move(action);
}

// The handler is made on first use and stays with the pooled widget, so one kept from an earlier
// notice acts on whatever the widget shows now.
const Ptr<UIItemGetLogHandler>& UIItemGetLog::GetHandler() {
    if (!m_CachedHandler)
        m_CachedHandler = Make<UIItemGetLogHandler>(this);
    return m_CachedHandler;
}

// The static empty string gives the returned reference something lasting to refer to when there is
// no text component.
const std::string& UIItemGetLog::ShownText() const {
    static const std::string none;
    return m_NameText ? m_NameText->GetText() : none;
}

// Needs info.Item to be set. Each marker is switched on or off explicitly, because a reused widget
// still carries the state of its last item.
void UIItemGetLog::Setup(const ItemGetInfo& info, bool isNew) {
    const GeneralItemModel& item = *info.Item;
    // A count of 3 of an item named Potion reads "Potion×3".
    const std::string text = Format(COUNT_FORMAT, NameOf(item), item.Count);
    if (m_NameText && m_NameText->GetText() != text)
        m_NameText->SetText(text);
    SetShown(m_NewImage, isNew);
    SetShown(m_ChallengeBonusImage, info.IsChallengeBonus);
    SetShown(m_MinimonImage, info.IsOptionMonster());
    // The companion test comes first and wins. The result also serves as the index into the colour
    // sets, so it must be chosen before the tint below.
    m_FrameType = info.IsOptionMonster()                        ? FrameType::Minion
                  : item.Type == GeneralItemType::QuestOnlyItem ? FrameType::QuestItem
                                                                : FrameType::Normal;
    const bool isRareOptionMonster = info.IsOptionMonster() && IsRareOptionMonster(item);
    // A companion monster gets exactly one of the two minion frames. A quest item keeps the
    // default frame on together with its own.
    SetShown(m_DefaultFrameImage, !info.IsOptionMonster());
    SetShown(m_MinionFrameImage, info.IsOptionMonster() && !isRareOptionMonster);
    SetShown(m_RareMinionFrameImage, isRareOptionMonster);
    SetShown(m_QuestItemFrameImage, m_FrameType == FrameType::QuestItem);
    SetShown(m_QuestItemImage, m_FrameType == FrameType::QuestItem);
    // A duration of 0 paints at once and also kills a colour tween left over from the widget's
    // last use.
    TweenFrameColor(m_FrameColorSet, 0);
    if (m_Icon) {
        // The icon shows once its picture has come, so a reused notice never shows the last item's.
        const Handle<SceneObject> icon = m_Icon->GetSceneObject();
        icon->SetActive(false);
        const IconLoader::TextureLoading loading = m_Icon->Load(item);
        // Stored before the callback is added, because the callback compares its own loading with
        // this newest one. A load begun for an earlier item that finishes late then finds a
        // mismatch and leaves the icon alone.
        m_IconLoading = loading;
        if (loading) {
            loading->AddSucceeded({this, [this, icon, loading](const Ptr<Texture>&) {
                                       if (m_IconLoading == loading && icon)
                                           icon->SetActive(true);
                                   }});
        }
    }
    // A mount monster is shown with step 0, whatever step the item holds.
    if (m_LimitBreakStep)
        m_LimitBreakStep->Set(item.Type == GeneralItemType::MountMonster ? 0 : item.GetLimitBreakStep());
    // Goes by item type alone and decides whether the rare effect plays. The rare mark below is
    // narrower: it needs a companion whose monster is in the rare category.
    m_IsRareItem = item.Type == GeneralItemType::MountMonster || item.Type == GeneralItemType::OptionMonster;
    SetShown(m_RareImage, isRareOptionMonster);
}

// Runs the action now, or during a pause keeps it for Resume, behind those already waiting.
void UIItemGetLog::RunOrStack(Action<> action) {
    if (m_IsPausing)
        m_Stacked.push_back(std::move(action));
    else
        action.Invoke();
}

void UIItemGetLog::Open() {
    if (m_AnimationController) {
        m_AnimationController->ImmediateEnd(ANIMATION_OPEN);
        // OnOpen follows the animation; without a controller it runs directly, so the finish-open
        // action is raised in both cases.
        m_AnimationController->Play(ANIMATION_OPEN, 0, 1, {this, [this] { OnOpen(); }});
    } else {
        OnOpen();
    }
    // These extra animations play only when their object is active in the hierarchy, so the widget
    // itself has to be active before Open is called.
    if (m_ChallengeBonusAnimController && m_ChallengeBonusAnimController->GetSceneObject()->IsActiveInHierarchy())
        m_ChallengeBonusAnimController->Play(ANIMATION_CHALLENGEBONUS_EFFECT);
    if (m_MinimonAnimController && m_MinimonAnimController->GetSceneObject()->IsActiveInHierarchy())
        m_MinimonAnimController->Play(ANIMATION_MINIMON_EFFECT);
    m_IsOpend = true;
}

void UIItemGetLog::OnOpen() {
    onFinishedOpen.Invoke();
    if (!m_RareEffect)
        return;
    if (m_IsRareItem) {
        // Stopped before it is played, so that a reused widget starts the effect afresh.
        m_RareEffect->Stop(true);
        m_RareEffect->Play();
    } else if (m_RareEffect->IsEmitting()) {
        // An ordinary item may get a widget whose effect still emits from a monster shown before.
        m_RareEffect->Stop();
    }
}

void UIItemGetLog::SetColor(float duration) {
    TweenFrameColor(m_FrameColorSet, duration);
}

void UIItemGetLog::SetHighlightColor(float duration) {
    TweenFrameColor(m_FrameHighlightColorSet, duration);
}

void UIItemGetLog::TweenFrameColor(const Ptr<ColorSetAsset>& colors, float duration) {
    if (!colors || FrameImages.empty())
        return;
    // The set is indexed by frame kind, so its colours must be in the order normal, minion, quest
    // item.
    const Color target = colors->ElementAt(static_cast<int>(m_FrameType));
    // The running tween has to end first, or both tweens would write the image colours in the same
    // frames.
    if (m_ColorTween)
        std::exchange(m_ColorTween, nullptr)->Kill();
    const auto paint = [this](const Color& color) {
        for (const Handle<Graphic>& image : FrameImages) {
            if (image)
                image->SetColor(color);
        }
    };
    if (duration <= 0) {
        paint(target);
        return;
    }
    // All images follow one colour that starts from the first image's. If that image is gone, the
    // tween starts at the target and shows no change.
    const Color start = FrameImages.front() ? FrameImages.front()->GetColor() : target;
    m_ColorTween = Tweens::FromTo(this, start, target, duration, paint);
}

void UIItemGetLog::AutoCloseOpen(float duration) {
    Open();
    m_AutoClose = StartRoutine(AutoClose(duration));
}

// Counts only frames outside a pause. The limit itself still counts as shown: with a duration of
// 0.5 and frames of 0.25 the sum goes 0.25, 0.5, 0.75, and the notice closes on the third frame.
Routine UIItemGetLog::AutoClose(float duration) {
    float shown = 0;
    while (shown <= duration) {
        co_await NextFrame();
        if (!m_IsPausing)
            shown += Clock::DeltaTime();
    }
    RunOrStack({this, [this] { Close(); }});
}

void UIItemGetLog::Close() {
    if (!m_IsOpend)
        return;
    // Cleared before the animation begins, so a second Close during it does nothing.
    m_IsOpend = false;
    // If a pause is on when the animation ends, OnClose waits for Resume and the widget stays
    // active until then.
    const auto closed = [this] { RunOrStack({this, [this] { OnClose(); }}); };
    if (m_AnimationController)
        m_AnimationController->Play(ANIMATION_CLOSE, 0, 1, {this, closed});
    else
        closed();
}

void UIItemGetLog::OnClose() {
    // The action runs while the object is still active. IsBusy is therefore still true, and a
    // notice added from within the action gets another widget.
    onFinishedClose.Invoke();
    if (m_RareEffect && (m_IsRareItem || m_RareEffect->IsEmitting()))
        m_RareEffect->Stop();
    GetSceneObject()->SetActive(false);
}

void UIItemGetLog::Pause() {
    m_IsPausing = true;
    const Handle<SimpleAnimationPlayer> player =
        m_AnimationPlayer ? m_AnimationPlayer : (m_AnimationController ? m_AnimationController->Player() : nullptr);
    if (player && player->IsPlaying()) {
        player->Stop();
        // Only a player that was stopped here is set going again. The handle is tested once more
        // on resuming, since the player may be gone by then.
        m_Stacked.push_back({this, [player] {
                                 if (player)
                                     player->Resume();
                             }});
    }
}

void UIItemGetLog::Resume() {
    // The flag falls first, so that an action which calls RunOrStack runs its follow-up at once.
    // The list is emptied before the loop, so actions stacked meanwhile do not disturb it.
    m_IsPausing = false;
    for (const Action<>& action : std::exchange(m_Stacked, {}))
        action.Invoke();
}

// The finish-close action is raised here too, so whoever waits for the notice to end is still
// told; clearing the open flag lets the pool reuse the widget.
void UIItemGetLog::WhenDisabled() {
    // A widget switched off while its timer runs closes at once.
    if (m_AutoClose.IsRunning()) {
        m_AutoClose.Stop();
        m_IsOpend = false;
        onFinishedClose.Invoke();
    }
}

// A challenge bonus lasts 1.5 + 1 = 2.5 with nothing queued and 1.2 + 1 = 2.2 with more waiting.
// An item that is both a bonus and a companion gets the extra time once.
float UIItemGetLogContainer::LifetimeOf(const ItemGetInfo& info, bool hasQueue) {
    const float lifetime = hasQueue ? CONTINUOUS_LOGITEM_LIFETIME : LOGITEM_LIFETIME;
    return info.IsChallengeBonus || info.IsOptionMonster() ? lifetime + EXTRA_LIFETIME : lifetime;
}

Handle<UIItemGetLog> UIItemGetLogContainer::AddLogObject() {
    if (!m_LogPrefab)
        return nullptr;
    const Handle<SceneObject> copy = Instantiate(m_LogPrefab.Get(), m_ItemRoot ? m_ItemRoot : GetTransform());
    // Inactive from the start, so that IsBusy reports the new copy as free.
    copy->SetActive(false);
    const Handle<UIItemGetLog> log = copy->GetComponent<UIItemGetLog>();
    if (log)
        m_ItemObjectList.push_back(log);
    return log;
}

void UIItemGetLogContainer::Setup() {
    m_ItemObjectList.reserve(MAX_LOG_OBJECT_COUNT);
    for (int count = 0; count < MAX_LOG_OBJECT_COUNT; ++count)
        AddLogObject();
    m_Visible = true;
}

Ptr<UIItemGetLogHandler> UIItemGetLogContainer::Add(const ItemGetInfo& info, bool isNew, bool hasQueue) {
    m_CanQueueingTime = Clock::Time() + AVAILABLE_INTERVAL;
    Handle<UIItemGetLog> log;
    for (const Handle<UIItemGetLog>& pooled : m_ItemObjectList) {
        if (pooled && !pooled->IsBusy()) {
            log = pooled;
            break;
        }
    }
    // With all pooled widgets busy the pool grows, and the new widget stays in it for later
    // notices.
    if (!log)
        log = AddLogObject();
    // The caller gets a handler without a target instead of null. Its calls do nothing, and
    // actions registered on it are never raised.
    if (!log)
        return Make<UIItemGetLogHandler>(nullptr);
    // Filled while still inactive, so the previous item's content does not show, and activated
    // before the timed opening, which checks for active objects.
    log->Setup(info, isNew);
    log->GetSceneObject()->SetActive(true);
    log->GetTransform()->SetAsLastSibling();
    const Ptr<UIItemGetLogHandler>& handler = log->GetHandler();
    handler->AutoCloseOpen(LifetimeOf(info, hasQueue));
    return handler;
}

// Only the alpha changes: the notices stay active and their timers run on.
void UIItemGetLogContainer::HideList() {
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(0);
    m_Visible = false;
}

void UIItemGetLogContainer::ShowList() {
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(1);
    m_Visible = true;
}

Routine UIItemGetLogContainer::Hide() {
    if (const Handle<UITransitionAnimationController> animation = WindowAnimation())
        co_await animation->PlayHide();
    co_await UIWindowBase::Hide();
    // Changed after both waits, so Visible stays true while the window is still hiding.
    m_Visible = false;
}

Routine UIItemGetLogContainer::Show() {
    if (const Handle<UITransitionAnimationController> animation = WindowAnimation())
        co_await animation->PlayShow();
    co_await UIWindowBase::Show();
    m_Visible = true;
}

Routine UIItemGetLogContainer::LoadEffect() {
    std::vector<Handle<SceneObject>> roots{GetSceneObject()};
    if (m_LogPrefab)
        roots.emplace_back(m_LogPrefab.Get());
    co_await UIWindowBase::LoadEffect(std::move(roots));
}

// After a notice added at time 10, this stays false up to and including 10.05.
bool UIItemGetLogContainer::CanQueueing() const {
    return Clock::Time() > m_CanQueueingTime;
}

} // namespace Velk
