/*
 * Keeps a small pool of banners and gives each notified skill one that is free. A banner's active
 * flag is its busy state: Pop switches it on, and the end of the animation or Hide switches it
 * off. m_PeekInfo remembers the banner used last.
 */
#include "ingame/combo/UIOpmonSkillCutinController.h"

#include "engine/scene/Instantiate.h"
#include "ingame/combo/UIOpmonSkillCutIn.h"

namespace Velk {

VELK_REGISTER(UIOpmonSkillCutinController) {
    VELK_FIELDS(m_StackCount, m_Prefab);
}

bool UIOpmonSkillCutinController::ItemInfo::IsBusy() const {
    // A missing banner counts as busy, so it is never picked for a pop.
    return !m_Item || m_Item->GetSceneObject()->IsActiveSelf();
}

void UIOpmonSkillCutinController::ItemInfo::Pop(const LogParam& param, Action<> onEnd) const {
    if (!m_Item)
        return;
    m_Item->Set(param.SkillName, param.Role);
    m_Item->GetTransform()->SetSiblingIndex(0);
    // Has to precede OnPop, which may run the callback at once; activating afterwards would leave
    // the banner on.
    m_Item->GetSceneObject()->SetActive(true);
    const Handle<UIOpmonSkillCutIn> item = m_Item;
    m_Item->OnPop({item.Get(), [item, onEnd] {
                       item->GetSceneObject()->SetActive(false);
                       onEnd();
                   }});
}

void UIOpmonSkillCutinController::Hide(const ItemInfo& info) {
    if (info.m_Item)
        info.m_Item->GetSceneObject()->SetActive(false);
}

void UIOpmonSkillCutinController::CreateItems() {
    if (!m_LogInfos.empty() || !m_Prefab)
        return;
    // A negative count would turn into a huge size when cast, hence the floor of 0.
    m_LogInfos.reserve(static_cast<std::size_t>(std::max(m_StackCount, 0)));
    for (int i = 0; i < m_StackCount; ++i) {
        ItemInfo& info = m_LogInfos.emplace_back();
        info.m_Item = Instantiate(m_Prefab, GetTransform());
        Hide(info);
    }
}

void UIOpmonSkillCutinController::Initialize(const Ptr<Subject>& subject) {
    CreateItems();
    if (subject)
        subject->AddObserver(
            Make<Observer>(Action<LogParam>{this, &UIOpmonSkillCutinController::Add}, Notify::Activate));
}

void UIOpmonSkillCutinController::Add(const LogParam& param) {
    CreateItems();
    const ItemInfo* free = GetActiveItemInfo();
    // With three banners all busy and index 2 used last, banner 2 is switched off, and the second
    // search finds it.
    if (!free && m_PeekInfo && *m_PeekInfo < m_LogInfos.size()) {
        Hide(m_LogInfos[*m_PeekInfo]);
        free = GetActiveItemInfo();
    }
    if (!free)
        return;
    m_PeekInfo = static_cast<std::size_t>(free - m_LogInfos.data());
    free->Pop(param, {});
}

const UIOpmonSkillCutinController::ItemInfo* UIOpmonSkillCutinController::GetActiveItemInfo() const {
    for (const ItemInfo& info : m_LogInfos)
        if (!info.IsBusy())
            return &info;
    return nullptr;
}

int UIOpmonSkillCutinController::GetActiveItemInfoCount() const {
    // Counts busy banners, missing ones included, whereas GetActiveItemInfo looks for one that is
    // not busy.
    return static_cast<int>(std::ranges::count_if(m_LogInfos, [](const ItemInfo& info) { return info.IsBusy(); }));
}

} // namespace Velk
