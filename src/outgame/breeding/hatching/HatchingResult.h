#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"

namespace Velk {

class AbilityIconViewModel;
class HatchingResultFrameViewModel;
class MountMonsterInfo;
class ProvidableMountMonsterInfo;
class ThumbnailViewModel;
struct MountMonsterBornResultModel;
struct UserMountMonsterModel;

/// The monsters that one hatching gave, as the result list and its sell screen share them: an entry each, whose
/// selection is the sale's, and the events that keep both screens' rows in step.
class HatchingResult final : public Object {
public:
    using Entry = Ptr<ProvidableMountMonsterInfo>;

    /// A born monster that the registry lacks is left out.
    explicit HatchingResult(const std::vector<Ptr<MountMonsterBornResultModel>>& bornResults);

    std::vector<Entry> MountMonsterSelectList;

    /// New rows of the entries in order; the sell mode leaves favourites out.
    std::vector<Ptr<HatchingResultFrameViewModel>> GetMountMonsters(bool isSellMode);
    void OnClickSellMountMonster(const Entry& entry);
    /// Takes every selected entry out, the last first.
    void RemoveSelectedMountMonster();
    /// Unticks every entry whose monster is now a favourite, the last first; the entries stay.
    void RemoveFavoriteMountMonster();
    void UpdateMountMonsterName() { OnChangeMountMonsterName(); }
    /// Some entry's monster is not a favourite.
    bool IsEnableSell() const;

    Action<Ptr<UserMountMonsterModel>> OnClickChangeNickName;
    Action<Ptr<MountMonsterInfo>> OnClickDetail;
    Action<> OnChangeMountMonsterName;
    Action<Entry> OnRemoveMountMonster;
    Action<> OnRemoveAllSelectMountMonster;
    Action<Entry> OnRemoveSelectMountMonster;
    Action<> OnChangeSelectMountMonster;
};

/// One born monster's row: its thumbnail, name, grade, status bonus and ability badges, in rows by its grade and
/// their number, and in the sell screen whether it is ticked.
class HatchingResultFrameViewModel final : public VelkViewModel {
public:
    /// More skills than this split over two rows.
    static constexpr std::size_t ONE_ROW_SKILLS = 11;
    static constexpr int32_t GRADE4 = 4;

    void Setup(const Ptr<HatchingResult>& model, const HatchingResult::Entry& entry, bool isSellMode);
    void UpdateFavorite();

    const HatchingResult::Entry& MountMonsterSelect() const { return m_Entry; }
    std::string Name() const { return m_Name.Get(); }
    bool IsSell() const { return m_IsSell.Get(); }
    /// The badges of the rows: up to grade 3, grade 4, and the top and bottom rows of many skills.
    std::array<int, 4> BadgeCounts() const;

    Action<Ptr<UserMountMonsterModel>> OnClickChangeNickName;
    Action<Ptr<MountMonsterInfo>> OnClickDetail;
    Action<HatchingResult::Entry> OnClickSell;

private:
    VELK_REFLECT(HatchingResultFrameViewModel);
    VELK_EVENT(ClickChangeNickName);
    VELK_EVENT(ClickDetail);
    VELK_EVENT(ClickSell);

    void ReadName();

    HatchingResult::Entry m_Entry;
    Property<std::string> m_Name{this, "Name"};
    Property<StatusBonusRatioEvaluation> m_StatusBonusRatio{this, "StatusBonusRatio"};
    /// A ThumbnailViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_Thumbnail{this, "Thumbnail"};
    Ptr<ThumbnailViewModel> m_ThumbnailViewModel;
    Property<int32_t> m_Grade{this, "Grade"};
    DisposableCollection<AbilityIconViewModel> m_BadgesGrade3Lequal{this, "BadgesGrade3Lequal"};
    DisposableCollection<AbilityIconViewModel> m_BadgesGrade4{this, "BadgesGrade4"};
    DisposableCollection<AbilityIconViewModel> m_BadgesGrade5top{this, "BadgesGrade5top"};
    DisposableCollection<AbilityIconViewModel> m_BadgesGrade5bottom{this, "BadgesGrade5bottom"};
    Property<bool> m_IsSellMode{this, "IsSellMode"};
    Property<bool> m_IsSell{this, "IsSell"};
};

/// The hatching's list of born monsters, with the way to sell some and back.
class HatchingResultViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<HatchingResult>& model);
    void UpdateFavorite();

    const DisposableCollection<HatchingResultFrameViewModel>& Frames() const { return m_MountMonsterList; }
    bool IsEnableSell() const { return m_IsEnableSell.Get(); }

    Action<> OnClickSell;
    Action<> OnClickReturnHome;

private:
    VELK_REFLECT(HatchingResultViewModel);
    VELK_EVENT(ClickSell) { OnClickSell(); }
    VELK_EVENT(ClickReturnHome) { OnClickReturnHome(); }

    Ptr<HatchingResult> m_Model;
    DisposableCollection<HatchingResultFrameViewModel> m_MountMonsterList{this, "MountMonsterList"};
    Property<bool> m_IsEnableSell{this, "IsEnableSell", true};
};

/// Removes the first row of the entry from the rows.
void RemoveFrameOf(Collection<HatchingResultFrameViewModel>& frames, const HatchingResult::Entry& entry);

} // namespace Velk
