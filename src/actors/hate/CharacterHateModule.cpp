#include "actors/hate/CharacterHateModule.h"

#include "actors/character/Character.h"
#include "data/battle/BattleRecords.h"
#include "engine/core/Clock.h"

namespace Velk {

namespace {

bool IsLiveOpponent(const Handle<Character>& character) {
    if (!character || !character->IsActiveAndEnabled())
        return false;
    // Read through the character's own, which a copy would count up and down again.
    const Ptr<HateModule>& hate = character->Hate();
    return hate && hate->IsActive();
}

/// Highest hate first, ties in their order. In place: the table is short and sorted every frame, and a stable sort
/// of the library would allocate its buffer each time.
template <class Rows>
void SortByHate(Rows& rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::unique_ptr<HateModule::Param> row = std::move(rows[i]);
        const int hate = row->NowHatePoint();
        std::size_t j = i;
        for (; j > 0 && rows[j - 1]->NowHatePoint() < hate; --j)
            rows[j] = std::move(rows[j - 1]);
        rows[j] = std::move(row);
    }
}

} // namespace

void CharacterHateModule::Update() {
    if (!m_Character) {
        SetActive(false);
        return;
    }
    const float dt = Clock::DeltaTime();
    // The decay clock takes the frame's time twice, so that hate decays about every half second; added twice
    // rather than doubled, as the same sums give the same ticks.
    m_VolatilizationTime += dt;
    m_VolatilizationTime += dt;
    bool decay = false;
    if (m_VolatilizationTime > 1) {
        m_VolatilizationTime = 0;
        MarkDirty();
        decay = true;
    }
    if (Param* target = TargetParam(); target && IsLiveOpponent(target->Chara)) {
        if (!m_DirtyFlag)
            return;
        SubHate(target->Chara, m_HateParameter->TargetDown);
    } else {
        MarkDirty();
        SetTarget(nullptr);
    }
    const Vector3 origin = m_Character->GetTransform()->Position();
    for (const auto& row : m_TargetableCharacters) {
        if (decay)
            row->HatePoint = std::max(row->HatePoint - m_HateParameter->TimeDown, row->BaseHatePoint());
        if (!IsLiveOpponent(row->Chara))
            continue;
        SetSqrMagnitude(*row, (row->Chara->GetPosition() - origin).SqrMagnitude());
        if (row->SqrMagnitude >= m_Renge * m_Renge)
            continue;
        const Param* target = TargetParam();
        if (!target || row->NowHatePoint() > target->NowHatePoint())
            SetTarget(row.get());
    }
    SortByHate(m_TargetableCharacters);
    m_DirtyFlag = false;
}

} // namespace Velk
