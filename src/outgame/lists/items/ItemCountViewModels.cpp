/*
 * Sums up obtained items for display, and follows a count so that its text can be coloured. Setup
 * sorts the items into two totals and a thumbnail list, then publishes all three. Separately, an
 * ItemCounter raises OnChangeCount after a change; the colour changer listens from construction
 * until Dispose and passes the event on, and GetColor works from the counter's state when called.
 */
#include "outgame/lists/items/ItemCountViewModels.h"

#include "data/items/GeneralItemModel.h"
#include "engine/render/Material.h"
#include "ingame/popups/DropItemGetters.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(ObtainItemViewModel) {}
VELK_REGISTER(ItemCounter) {}
VELK_REGISTER(ItemCounterTextColorChangerBase) {}
VELK_REGISTER(ModelMaterialSet) {
    VELK_FIELDS(m_Materials);
}

void ObtainItemViewModel::Setup(const IDropItemGetter& obtain) {
    int32_t coins = 0;
    int32_t experience = 0;
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    for (const Ptr<GeneralItemModel>& item : IDropItemGetterExtension::GetPackedItems(obtain)) {
        if (item->Type == GeneralItemType::Money) {
            coins += item->Count;
        } else if (item->Type == GeneralItemType::CharacterExp) {
            experience += item->Count;
        } else {
            const auto thumbnail = Make<ThumbnailViewModel>();
            thumbnail->Setup(item, false);
            thumbnails.push_back(thumbnail);
        }
    }
    m_CoinNum.Set(coins);
    m_ExpNum.Set(experience);
    // Emptied first so that a second Setup replaces the earlier thumbnails instead of adding to
    // them.
    m_GetItems.Clear();
    m_GetItems.AddRange(thumbnails);
}

void ItemCounter::AddCount(int32_t num) {
    m_Count += num;
    OnChangeCount(Ptr<ItemCounter>(this));
}

void ItemCounter::SubCount(int32_t num) {
    // Moves only the offset, with no lower bound: from an OriginalCount of 5, SubCount(6) leaves
    // m_Count at -6 and CurrentCount() at -1.
    m_Count -= num;
    OnChangeCount(Ptr<ItemCounter>(this));
}

ItemCounterTextColorChangerBase::ItemCounterTextColorChangerBase(Ptr<ItemCounter> counter)
    : m_Counter(std::move(counter)) {
    if (m_Counter)
        m_Counter->OnChangeCount.Add(this, &ItemCounterTextColorChangerBase::OnCounterChanged);
}

ItemCounterTextColorChangerBase::~ItemCounterTextColorChangerBase() = default;

void ItemCounterTextColorChangerBase::Dispose() {
    if (m_Counter)
        m_Counter->OnChangeCount.Remove(this, &ItemCounterTextColorChangerBase::OnCounterChanged);
}

void ItemCounterTextColorChangerBase::OnCounterChanged(const Ptr<ItemCounter>& /*counter*/) {
    OnChangeCount(Ptr<ItemCounterTextColorChangerBase>(this));
}

ColorDefine ItemCounterTextColorChangerBase::GetColor() const {
    // Equality is tested first, so a count moved away and back is plain again. From 5, a fall to 0
    // gives TEXT_WEAK_ENHANCE and a fall to -1 gives TEXT_DOWN.
    if (!m_Counter || m_Counter->CurrentCount() == m_Counter->OriginalCount)
        return ColorDefine::TEXT_DEFAULT_WHITE;
    return m_Counter->GreaterThanZero() ? ColorDefine::TEXT_WEAK_ENHANCE : ColorDefine::TEXT_DOWN;
}

} // namespace Velk
