#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/character/CharacterParameter.h"
#include "engine/scene/Transform.h"

namespace Velk {

struct HateModel;

/// The hate a fighting character holds toward each opponent it knows, and the one it prefers: its hate target.
/// Hate rises when an opponent hits the owner, heals or buffs one of the owner's opponents, and falls over time,
/// while the opponent stays the target, and when the opponent is hit.
/// Aligned to a line, which then begins with what a tick reads: the owner, the target and the decay clock.
class alignas(64) HateModule : public CharacterModule,
                               public ITickModule,
                               public IDamageHandleModule,
                               public IHealHandleModule,
                               public IEnchantHandleModule {
public:
    struct Param {
        int32_t UniqueId = 0;
        int HatePoint = 0;
        Handle<Character> Chara;
        /// Written through HateModule::SetSqrMagnitude, which keeps the index's copy of it.
        float SqrMagnitude = std::numeric_limits<float>::max();
        std::vector<Subscription> subscriptions;

        int BaseHatePoint() const;
        int NowHatePoint() const;
    };
    enum class HateEvent : int32_t {
        VisualizeTargetOneShot = 0
    };
    static constexpr std::size_t TABLE_CAPACITY = 32;

    /// None gives an empty record, all 0.
    explicit HateModule(Ptr<HateModel> model);

    void RegisterTargetableCharacter(const Handle<Character>& character);
    void UnRegisterTargetableCharacter(const Handle<Character>& character);
    /// A character without a row gets none, and a warning is written.
    void AddHate(const Handle<Character>& character, int value);
    /// Not below the row's base hate; a character without a row is registered instead.
    void SubHate(const Handle<Character>& character, int value);
    Param* GetParam(const Character& character);
    /// The same by the character's unique id, which a caller that asks for several rows of one character reads once.
    Param* GetParam(int32_t uniqueId) const { return RowOf(uniqueId); }
    /// The squared distance that the row of that unique id holds, none without a row. A module whose index keeps a
    /// copy of it answers from the index alone, without reading the row: every enemy's search asks the player's.
    std::optional<float> SqrMagnitudeOf(int32_t uniqueId) const {
        const void* slot = nullptr;
        return SqrMagnitudeOf(uniqueId, slot);
    }
    /// The same, which also tells where the index keeps the row, none without a row: for a caller that asks the memory
    /// for that line ahead of its next look.
    std::optional<float> SqrMagnitudeOf(int32_t uniqueId, const void*& slotAddress) const {
        const RowIndex::Slot* const slot = m_RowsById.FindSlot(uniqueId);
        slotAddress = slot;
        if (!slot) {
            return std::nullopt;
        }
        return m_IndexKeepsDistances ? slot->SqrMagnitude : slot->Row->SqrMagnitude;
    }
    /// Sets the row's squared distance, and the index's copy of it where it keeps one.
    void SetSqrMagnitude(Param& row, float sqrMagnitude) {
        row.SqrMagnitude = sqrMagnitude;
        if (m_IndexKeepsDistances) {
            m_RowsById.SetSqrMagnitude(row.UniqueId, sqrMagnitude);
        }
    }
    bool ChangeTargetToHigherTarget(const Handle<Character>& character);
    void Broadcast(HateEvent event);
    void ClearTarget() { SetTarget(nullptr); }
    /// The target's transform; none without a target.
    Handle<Transform> HighestHateTarget() const;
    const Param* Target() const;
    /// Sorted by current hate, highest first, after each choice.
    const auto& TargetableCharacters() const { return m_TargetableCharacters; }
    void PlayTargetLine();
    const HateModel& Parameter() const { return *m_HateParameter; }
    /// The owner's unique id and group as its character holds them, which the character keeps up to date: a target
    /// list that measures its candidates from the owner reads them here, beside the rows it has just walked.
    int32_t OwnerUniqueId() const { return m_OwnerUniqueId; }
    CharacterGroup OwnerGroup() const { return m_OwnerGroup; }
    void SetOwnerIdentity(int32_t uniqueId, CharacterGroup group) {
        m_OwnerUniqueId = uniqueId;
        m_OwnerGroup = group;
    }

    // Handlers.
    int Priority() const override { return 50; }
    bool IsEnableHandle() const override { return IsActive(); }
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamage(const DamageValue& /*damageValue*/) override {}
    void OnHeal(const HealInfo& info) override;
    void OnEnchant(const EnchantInfo& info) override;

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnDied() override;
    void OnReset() override;
    void Update() override {}

    void MarkDirty() { m_DirtyFlag = true; }
    int IndexOf(int32_t uniqueId) const;
    /// The row of an opponent, found without walking the table: the target lists ask for it of every candidate.
    Param* RowOf(int32_t uniqueId) const { return m_RowsById.Find(uniqueId); }
    Param* TargetParam() { return m_TargetRow; }
    /// Null for none.
    void SetTarget(Param* row) {
        m_TargetRow = row;
        m_Target = row ? row->UniqueId : -1;
    }

    /// The rows by unique id, in open addressing with linear probing over a table at most half full: a lookup mostly
    /// reads one line of it, where a map of nodes reads its bucket, the node before the one found and that node. The
    /// player's table holds a row for every enemy around, and each enemy's search asks it for the enemy's own.
    class RowIndex {
    public:
        struct Slot {
            int32_t UniqueId = 0;
            /// A copy of the row's, in what would be the slot's padding, for a module that keeps one (see
            /// SqrMagnitudeOf).
            float SqrMagnitude = std::numeric_limits<float>::max();
            Param* Row = nullptr;
        };

        explicit RowIndex(std::size_t capacity);
        Param* Find(int32_t uniqueId) const {
            const Slot* const slot = FindSlot(uniqueId);
            return slot ? slot->Row : nullptr;
        }
        /// The slot of the id's row, or none.
        const Slot* FindSlot(int32_t uniqueId) const {
            for (std::size_t i = Home(uniqueId);; i = Next(i)) {
                const Slot& slot = m_Slots[i];
                if (!slot.Row)
                    return nullptr;
                if (slot.UniqueId == uniqueId)
                    return &slot;
            }
        }
        /// For an id that has no row yet; the slot copies the row's squared distance.
        void Insert(int32_t uniqueId, Param* row);
        void Erase(int32_t uniqueId);
        void Clear();
        /// For an id that has a row.
        void SetSqrMagnitude(int32_t uniqueId, float sqrMagnitude) {
            if (const Slot* const slot = FindSlot(uniqueId))
                const_cast<Slot*>(slot)->SqrMagnitude = sqrMagnitude;
        }

    private:
        std::size_t Home(int32_t uniqueId) const {
            // Fibonacci hashing: ids that differ in their low bits, as those of one spawn point do, spread apart.
            return (static_cast<uint32_t>(uniqueId) * 0x9E3779B9u) >> m_Shift;
        }
        std::size_t Next(std::size_t index) const { return (index + 1) & (m_Slots.size() - 1); }
        void Grow();

        /// Made with each enemy, about a kilobyte: from the recycled lists.
        using SlotList = std::vector<Slot, RecycledAllocator<Slot>>;
        SlotList m_Slots;
        std::size_t m_Count = 0;
        int m_Shift = 32;
    };

    Handle<Character> m_Character;
    /// The target's row, which stays where it is while the row is in the table; null for none.
    Param* m_TargetRow = nullptr;
    /// The target's unique id, -1 for none.
    int32_t m_Target = -1;
    /// The decay clock of an enemy's module, kept here beside the target, which its tick reads too.
    float m_VolatilizationTime = 0;
    bool m_DirtyFlag = true;
    /// Before the rows, so that a target list that walks them and then measures its candidates from the owner reads
    /// both on this line, where the row list's start and end lie too.
    int32_t m_OwnerUniqueId = 0;
    CharacterGroup m_OwnerGroup = CharacterGroup::Player;
    /// Reserved for the table's capacity as the module is made, from the recycled lists.
    std::vector<std::unique_ptr<Param>, RecycledAllocator<std::unique_ptr<Param>>> m_TargetableCharacters;
    /// The same rows by unique id; the table's sorts move the rows but not what they point to.
    RowIndex m_RowsById;
    /// Whether the index keeps a copy of each row's squared distance, which the module then sets through
    /// SetSqrMagnitude.
    bool m_IndexKeepsDistances = false;
    Ptr<HateModel> m_HateParameter;

public:
    Action<Handle<Character>> Reseted;
    Action<Handle<Character>> Damaged;
    Action<Handle<Character>, const HealInfo*> Healed;
    Action<Handle<Character>, const EnchantInfo*> Enchanted;

private:
    void OnRevive();
    void ResetTable();
    void OnOpponentDamaged(const Handle<Character>& opponent);
    void OnOpponentHealed(const Handle<Character>& opponent, const HealInfo* info);
    void OnOpponentEnchanted(const Handle<Character>& opponent, const EnchantInfo* info);
};

} // namespace Velk
