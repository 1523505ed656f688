/*
 * Keeps running totals of the elements' slots, so that a start is found by one lookup and the
 * total size by one sum. The list's events drive the four add and remove methods, which work on
 * the block at their own end; RecomputeOffsets runs when a block is opened or the front one
 * dropped. Blocks between the first and the last are full, and Get relies on that.
 */
#include "app/widgets/layouts/UIListLayoutPositionCache.h"

namespace Velk {

UIListLayoutPositionCache::Block::Block() : Positions(BLOCK_SIZE + 1) {
    Positions.AddLast(0);
}

UIListLayoutPositionCache::UIListLayoutPositionCache(const Ptr<IUILayoutElementList>& list, float spacing,
                                                     ListLayoutDirection direction)
    : Spacing(spacing), Direction(direction) {
    m_Blocks.emplace_back();
    list->OnAddFirst.Add(this, &UIListLayoutPositionCache::AddFirst);
    list->OnAddLast.Add(this, &UIListLayoutPositionCache::AddLast);
    list->OnRemoveFirst.Add(this, &UIListLayoutPositionCache::RemoveFirst);
    list->OnRemoveLast.Add(this, &UIListLayoutPositionCache::RemoveLast);
    for (int i = 0; i < list->Count(); ++i) {
        AddLast(list->Get(i));
    }
}

float UIListLayoutPositionCache::SlotOf(const IUILayoutElement& element) const {
    const bool vertical = Direction == ListLayoutDirection::Down || Direction == ListLayoutDirection::Up;
    return (vertical ? element.Height() : element.Width()) + Spacing;
}

void UIListLayoutPositionCache::AddLast(const Ptr<IUILayoutElement>& element) {
    if (m_Blocks.back().Count() == BLOCK_SIZE) {
        m_Blocks.emplace_back();
        RecomputeOffsets();
    }
    Block& last = m_Blocks.back();
    const float slot = SlotOf(*element);
    last.Positions.AddLast(last.Positions[last.Positions.Count() - 1] + slot);
    // A lone block is the first block, whose extent Size reads directly; m_Size would count it
    // twice.
    if (m_Blocks.size() > 1) {
        m_Size += slot;
    }
    ++m_Count;
}

void UIListLayoutPositionCache::AddFirst(const Ptr<IUILayoutElement>& element) {
    if (m_Blocks.front().Count() == BLOCK_SIZE) {
        m_Blocks.emplace_front();
        RecomputeOffsets();
    }
    Block& first = m_Blocks.front();
    // Boundaries may fall below zero, as only differences matter: a slot of 50 before 0, 110 gives
    // -50, 0, 110, and Get(1) is 50.
    first.Positions.AddFirst(first.Positions[0] - SlotOf(*element));
    ++m_Count;
}

void UIListLayoutPositionCache::RemoveFirst(const Ptr<IUILayoutElement>& /*element*/) {
    Block& first = m_Blocks.front();
    first.Positions.RemoveFirst();
    if (first.Count() == 0 && m_Blocks.size() > 1) {
        m_Blocks.pop_front();
        RecomputeOffsets();
    }
    --m_Count;
}

void UIListLayoutPositionCache::RemoveLast(const Ptr<IUILayoutElement>& /*element*/) {
    Block& last = m_Blocks.back();
    // The slot comes from the boundaries, so it matches what was added even if the element has
    // changed size.
    const float removedEnd = last.Positions.RemoveLast();
    if (m_Blocks.size() > 1) {
        m_Size -= removedEnd - last.Positions[last.Positions.Count() - 1];
    }
    if (last.Count() == 0 && m_Blocks.size() > 1) {
        // No other block's offset depends on the last one, so nothing is recomputed.
        m_Blocks.pop_back();
    }
    --m_Count;
}

// Extents of 500, 1270 and 300 give the second block offset 0, the third 1270, and m_Size 1570.
void UIListLayoutPositionCache::RecomputeOffsets() {
    float sum = 0;
    m_Blocks.front().Offset = 0;
    for (auto block = std::next(m_Blocks.begin()); block != m_Blocks.end(); ++block) {
        block->Offset = sum;
        sum += block->Size();
    }
    m_Size = sum;
}

float UIListLayoutPositionCache::Get(int index) const {
    const Block& first = m_Blocks.front();
    if (index < first.Count()) {
        return first.Get(index);
    }
    // Counts the gap in the first block as if it were filled: with 100 elements there, index 130
    // becomes 157, which is block 1, place 30.
    if (first.Count() < BLOCK_SIZE) {
        index += BLOCK_SIZE - first.Count();
    }
    return m_Blocks.at(index / BLOCK_SIZE).Get(index % BLOCK_SIZE) + first.Size();
}

} // namespace Velk
