#pragma once

#include "app/utility/collections/RingBuffer.h"
#include "app/widgets/layouts/UIGridLayout.h"

namespace Velk {

/// The way a UIListLayout grows.
VELK_ENUM(ListLayoutDirection, Down = 0, Right = 1, Up = 2, Left = 3);

/// Where each element of a list starts along the list's axis, kept in blocks of 127 so that adding or removing at
/// either end, and finding a position by index, cost a constant amount. Block offsets count from the end of the first
/// block, so adding at the front moves no other block.
class UIListLayoutPositionCache final : public Object {
public:
    static constexpr int BLOCK_SIZE = 127;

    /// Measures what the list holds now, and then follows its ends.
    UIListLayoutPositionCache(const Ptr<IUILayoutElementList>& list, float spacing, ListLayoutDirection direction);

    /// Where element `index` starts; below Count only.
    float Get(int index) const;
    /// The summed slots of all elements, each its extent and one spacing.
    float Size() const { return m_Blocks.front().Size() + m_Size; }
    int Count() const { return m_Count; }
    int BlockCount() const { return static_cast<int>(m_Blocks.size()); }

    const float Spacing;
    const ListLayoutDirection Direction;

private:
    /// The boundaries of up to 127 elements: one more than the elements, the first being the block's origin.
    struct Block {
        Block();
        int Count() const { return Positions.Count() - 1; }
        float Size() const { return Positions[Positions.Count() - 1] - Positions[0]; }
        float InnerOffset() const { return -Positions[0]; }
        float Get(int index) const { return Positions[index] + InnerOffset() + Offset; }

        float Offset = 0;
        RingBuffer<float> Positions;
    };

    float SlotOf(const IUILayoutElement& element) const;
    void AddFirst(const Ptr<IUILayoutElement>& element);
    void AddLast(const Ptr<IUILayoutElement>& element);
    void RemoveFirst(const Ptr<IUILayoutElement>& element);
    void RemoveLast(const Ptr<IUILayoutElement>& element);
    void RecomputeOffsets();

    std::deque<Block> m_Blocks;
    /// The summed extent of every block after the first.
    float m_Size = 0;
    int m_Count = 0;
};

} // namespace Velk
