/*
 * Shows a character's status effects as a row of icons that turns pages when the effects outnumber
 * the slots. The controller first adds the effects already present, then follows the attach and
 * detach events of the status, passing each change to the list. The list keeps all entries in
 * order of arrival and draws only the current page into its fixed slots, so slots are views and
 * hold no entry of their own. Adding and removing redraw at once, while a timed routine turns
 * pages with a fade. Before a controller takes another character, the old events and entries have
 * to be cleared.
 */
#include "combat/enchant/UIEnchantIcons.h"

#include "actors/character/Character.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/GrantEnchant.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

VELK_REGISTER(AdditionalEffectSpriteSet) {}
VELK_REGISTER(UIEnchantIcon::EnchantSetting) {
    VELK_FIELDS(ArrowIcon);
}
VELK_REGISTER(UIEnchantIcon) {
    VELK_FIELDS(m_BuffSetting, m_DebuffSetting, m_Arrow, m_BuffFrame, m_DebuffFrame, m_Icon);
}
VELK_REGISTER(UIEnchantIconList) {
    VELK_FIELDS(m_EnchantIconPrefab, m_IconLength);
}

namespace {

void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

/// Puts the sprite on the image and shows it; without one, hides the image.
void SetSprite(const Handle<Image>& image, const Ptr<Sprite>& sprite) {
    if (!image)
        return;
    image->SetSprite(sprite);
    SetActive(image->GetSceneObject(), static_cast<bool>(sprite));
}

} // namespace

// ---- One slot ----

UIEnchantIcon::Type UIEnchantIcon::GetEffectType(AdditionalEffectType type) {
    using namespace AdditionalEffectTypeExtension;
    if (IsBuff(type))
        return Type::Buff;
    if (IsDebuff(type))
        return Type::Debuff;
    if (IsAbnormal(type))
        return Type::Abnormal;
    // Types in none of the three categories get neither frame nor arrow.
    return Type::Other;
}

void UIEnchantIcon::SetIcon(const Ptr<Sprite>& sprite, AdditionalEffectType type) {
    if (!sprite) {
        SetDefault();
        return;
    }
    m_Type = GetEffectType(type);
    m_AdditionEffectType = type;
    SetSprite(m_Icon, sprite);
    UpdateFrameImage();
    switch (m_Type) {
    case Type::Buff:
        SetSprite(m_Arrow, m_BuffSetting.ArrowIcon);
        break;
    case Type::Debuff:
        SetSprite(m_Arrow, m_DebuffSetting.ArrowIcon);
        break;
    default:
        SetSprite(m_Arrow, nullptr);
        break;
    }
}

void UIEnchantIcon::UpdateFrameImage() {
    SetActive(m_BuffFrame, m_Type == Type::Buff);
    // Abnormal states share the debuff frame, but `SetIcon` gives them no arrow.
    SetActive(m_DebuffFrame, m_Type == Type::Debuff || m_Type == Type::Abnormal);
}

void UIEnchantIcon::SetDefault() {
    for (const Handle<Image>& image : {m_Arrow, m_Icon})
        if (image) {
            image->SetSprite(nullptr);
            SetActive(image->GetSceneObject(), false);
        }
    SetActive(m_BuffFrame, false);
    SetActive(m_DebuffFrame, false);
}

void UIEnchantIcon::SetEnabled(bool enabled) {
    // An image without a sprite stays disabled even when `enabled` is true, so an empty slot draws
    // nothing.
    for (const Handle<Image>& image : {m_Arrow, m_Icon})
        if (image)
            image->SetEnabled(enabled && image->GetSprite());
}

Ptr<Sprite> UIEnchantIcon::IconSprite() const {
    return m_Icon ? m_Icon->GetSprite() : nullptr;
}

bool UIEnchantIcon::IsShown() const {
    return m_Icon && m_Icon->GetSceneObject()->IsActiveSelf() && m_Icon->GetSprite();
}

// ---- The row ----

bool UIEnchantIconList::CheckIgnoreIcon(AdditionalEffectType type) {
    // `AddIcon` and `RemoveIcon` both ask this, so a skipped type never takes up an entry or a
    // place on a page.
    return type == AdditionalEffectType::HateCtrlBuff || type == AdditionalEffectType::HateCtrlDebuff;
}

void UIEnchantIconList::Initalized() {
    // Slots are made once. A later call only blanks them and leaves the entries alone, which
    // `Dispose` clears.
    if (m_EnchantIconList.empty() && m_EnchantIconPrefab)
        for (int i = 0; i < m_IconLength; ++i) {
            const Handle<SceneObject> copy = Instantiate(m_EnchantIconPrefab->GetSceneObject(), GetTransform());
            copy->SetActive(true);
            m_EnchantIconList.push_back(copy->GetComponent<UIEnchantIcon>());
        }
    for (const Handle<UIEnchantIcon>& slot : m_EnchantIconList)
        slot->SetDefault();
    m_CanvasGroup = GetSceneObject()->GetOrAddComponent<CanvasGroup>();
}

void UIEnchantIconList::AddIcon(const Ptr<Sprite>& sprite, AdditionalEffectType type) {
    // Turning away a length of 0 or less also protects the remainder below and the division in
    // `BackPage`, as no entry is ever stored then.
    if (CheckIgnoreIcon(type) || m_IconLength <= 0)
        return;
    const int count = static_cast<int>(m_IconInfoList.size());
    // `count` is the number before this entry, so with 4 slots the fifth effect starts the paging.
    // The running check prevents a second loop.
    if (count >= m_IconLength && !m_PageAutoUpdate.IsRunning())
        m_PageAutoUpdate = StartRoutine(AutoPageUpdateLoop(PAGE_CYCLE));
    m_IconInfoList.push_back({sprite, type});
    // An entry that opens a new page turns the view one page on without a fade: with 4 slots, the
    // fifth entry moves the row from page 0 to page 1.
    if (count > 0 && count % m_IconLength == 0) {
        ForwardPage(false);
        return;
    }
    RefreshIconsView(m_CurrentPageIndex);
    OnIconUpdate();
}

void UIEnchantIconList::RemoveIcon(AdditionalEffectType type) {
    if (CheckIgnoreIcon(type))
        return;
    // Only the first entry of the type goes; if the same type was added twice, the other icon
    // stays. Later entries move up one place.
    const auto found = std::ranges::find_if(m_IconInfoList, [type](const IconInfo& info) { return info.Type == type; });
    if (found == m_IconInfoList.end())
        return;
    m_IconInfoList.erase(found);
    const bool shows = RefreshIconsView(m_CurrentPageIndex);
    OnIconUpdate();
    if (m_IconInfoList.empty()) {
        // Paging stops only when the list is empty. With a single page left the loop keeps
        // running, but `ForwardPage` finds no other page to show.
        StopPaging();
        return;
    }
    // The removal emptied the page in view: with 4 slots on page 1, going from 5 entries to 4
    // leaves nothing there.
    if (!shows)
        BackPage();
}

void UIEnchantIconList::Dispose() {
    StopPaging();
    m_IconInfoList.clear();
    m_CurrentPageIndex = 0;
    for (const Handle<UIEnchantIcon>& slot : m_EnchantIconList)
        slot->SetDefault();
}

void UIEnchantIconList::StopPaging() {
    m_PageAutoUpdate.Stop();
    m_PageAutoUpdate = nullptr;
}

bool UIEnchantIconList::RefreshIconsView(int page) {
    const size_t first = static_cast<size_t>(page) * static_cast<size_t>(m_IconLength);
    // A page that starts beyond the end leaves the slots untouched. One that starts exactly at the
    // end, such as page 1 with 4 entries and 4 slots, blanks them and returns false.
    if (first > m_IconInfoList.size())
        return false;
    bool shows = false;
    for (size_t i = 0; i < m_EnchantIconList.size(); ++i) {
        const Handle<UIEnchantIcon>& slot = m_EnchantIconList[i];
        if (first + i < m_IconInfoList.size()) {
            const IconInfo& info = m_IconInfoList[first + i];
            slot->SetIcon(info.IconSprite, info.Type);
            // An entry without a sprite counts as shown too, though its slot stays blank.
            shows = true;
        } else {
            slot->SetDefault();
        }
    }
    return shows;
}

void UIEnchantIconList::ForwardPage(bool fade) {
    if (m_IconInfoList.empty() || m_EnchantIconList.empty())
        return;
    const int count = static_cast<int>(m_IconInfoList.size());
    const int pageEnd = (m_CurrentPageIndex + 1) * m_IconLength;
    const bool isLast = pageEnd >= count;
    // Wraps after the last page: 9 entries in 4 slots go 0, 1, 2, 0, since page 2 ends at 12.
    const int next = count == pageEnd || isLast ? 0 : m_CurrentPageIndex + 1;
    // With a single page the next one is the current one, and returning here spares the row a
    // needless fade.
    if (next == m_CurrentPageIndex)
        return;
    m_CurrentPageIndex = next;
    if (!fade) {
        RefreshIconsView(next);
        return;
    }
    // Ends a fade still under way, so its page swap cannot follow the new one.
    m_Fade.Stop();
    m_Fade = StartRoutine(FadeToPage(next));
}

Routine UIEnchantIconList::FadeToPage(int page) {
    // The tweens capture this local handle rather than the list itself.
    const Handle<CanvasGroup> group = m_CanvasGroup;
    if (group)
        Tweens::To(
            group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 0.0f,
            PAGE_FADE);
    co_await WaitSeconds(PAGE_FADE);
    // The icons change halfway, after the 0.1 s fade-out, so the swap is hidden; the whole turn
    // takes 0.2 s. Without a canvas group the page still changes after the same wait.
    RefreshIconsView(page);
    if (group)
        Tweens::To(
            group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.0f,
            PAGE_FADE);
    co_await WaitSeconds(PAGE_FADE);
}

void UIEnchantIconList::BackPage() {
    while (!m_IconInfoList.empty()) {
        --m_CurrentPageIndex;
        // Stepping back from page 0 wraps to the end. With 8 entries and 4 slots this gives page
        // 2, which is empty, so the loop steps on to page 1.
        if (m_CurrentPageIndex < 0)
            m_CurrentPageIndex = static_cast<int>(m_IconInfoList.size()) / m_IconLength;
        if (RefreshIconsView(m_CurrentPageIndex))
            return;
    }
}

Routine UIEnchantIconList::AutoPageUpdateLoop(float cycle) {
    while (true) {
        // Waits first, so the page in view gets a full cycle before the first turn. The loop ends
        // only when `StopPaging` stops it.
        co_await WaitSeconds(cycle);
        ForwardPage(true);
    }
}

// ---- A character's row ----

UIEnchantIconController::UIEnchantIconController(const Handle<Character>& character,
                                                 const Handle<UIEnchantIconList>& list,
                                                 const Ptr<AdditionalEffectSpriteSet>& spriteSet)
    : m_IconList(list), m_TargetStatus(character ? character->GetEnchantStatus() : nullptr), m_SpriteSet(spriteSet) {
    Bind();
}

void UIEnchantIconController::SetTarget(const Handle<Character>& character) {
    // Must run before the status is replaced: it unhooks this controller from the old character,
    // whose effects would otherwise still reach the row, and clears the old entries.
    Dispose();
    m_TargetStatus = character ? character->GetEnchantStatus() : nullptr;
    Bind();
}

void UIEnchantIconController::Bind() {
    if (!m_IconList)
        return;
    m_IconList->Initalized();
    if (!m_TargetStatus)
        return;
    // Effects attached before the binding raise no further event, so they are added by hand; later
    // ones come through the handlers below.
    for (const Ptr<EnchantEffectModule>& module : m_TargetStatus->GetEnchant())
        if (module)
            AddPlayerEffectIcon(module->EffectType());
    m_TargetStatus->onAttach.Add(this, &UIEnchantIconController::AddPlayerEffectIcon);
    m_TargetStatus->onDetach.Add(this, &UIEnchantIconController::RemovePlayerEffectIcon);
}

void UIEnchantIconController::AddPlayerEffectIcon(AdditionalEffectType type) {
    // Without a sprite set the entry is still added, so that the later removal finds its match.
    if (m_IconList)
        m_IconList->AddIcon(m_SpriteSet ? m_SpriteSet->Get(type) : nullptr, type);
}

void UIEnchantIconController::RemovePlayerEffectIcon(AdditionalEffectType type) {
    if (m_IconList)
        m_IconList->RemoveIcon(type);
}

void UIEnchantIconController::Dispose() {
    if (m_IconList)
        m_IconList->Dispose();
    // The status is kept after unhooking; calling this again removes nothing more.
    if (m_TargetStatus) {
        m_TargetStatus->onAttach.RemoveAll(this);
        m_TargetStatus->onDetach.RemoveAll(this);
    }
}

} // namespace Velk
