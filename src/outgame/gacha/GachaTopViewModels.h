#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "app/transitions/UITransitionPlayerViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "engine/core/time/DateTime.h"
#include "outgame/gacha/Gacha.h"

namespace Velk {

struct GachaShowcaseItemModel;
struct UserCharacterModel;

/// One gacha of the list.
class GachaSelectorItemViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<Velk::Gacha>& gacha);

    bool IsSelected() const { return m_IsSelected.Get(); }
    void SetSelected(bool selected) { m_IsSelected.Set(selected); }
    std::string Name() const { return m_Name.Get(); }

    Ptr<Velk::Gacha> Gacha;

private:
    VELK_REFLECT(GachaSelectorItemViewModel);

    Property<bool> m_IsSelected{this, "IsSelected"};
    Property<std::string> m_Name{this, "Name"};
};

/// The shown gacha's name and end.
class GachaOverviewViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<Velk::Gacha>& gacha);

    std::string Name() const { return m_Name.Get(); }
    DateTime EndAt() const { return m_EndAt.Get(); }
    bool HasEnd() const { return m_HasEnd.Get(); }
    bool IsShowTerm() const { return m_IsShowTerm.Get(); }

    Ptr<Velk::Gacha> Gacha;

private:
    VELK_REFLECT(GachaOverviewViewModel);

    Property<std::string> m_Name{this, "Name"};
    /// The server sends no description; it stays empty.
    Property<std::string> m_Description{this, "Description"};
    Property<DateTime> m_EndAt{this, "EndAt"};
    /// A gacha without an end counts none down.
    Property<bool> m_HasEnd{this, "HasEnd"};
    Property<bool> m_IsShowTerm{this, "IsShowTerm"};
};

/// A draw button: its cost, whether it is paid in tickets, and whether the balance covers it when it was set up.
class GachaButtonViewModel final : public ViewModel {
public:
    /// None hides nothing: the button keeps what it showed.
    void Setup(const Ptr<GachaHandle>& handle);

    bool IsUseTicket() const { return m_IsUseTicket.Get(); }
    bool IsEnough() const { return m_IsEnough.Get(); }
    int32_t Cost() const { return m_Cost.Get(); }
    bool HasHandle() const { return m_HasHandle.Get(); }

    Ptr<GachaHandle> Handle;

private:
    VELK_REFLECT(GachaButtonViewModel);

    Property<bool> m_IsUseTicket{this, "IsUseTicket"};
    Property<bool> m_IsEnough{this, "IsEnough"};
    Property<int32_t> m_Cost{this, "Cost"};
    /// Whether the gacha has this handle at all; a button without one is not shown.
    Property<bool> m_HasHandle{this, "HasHandle"};
};

/// The featured characters of the shown gacha, one at a time. A new one is applied once the hide transition of the
/// last has ended.
class GachaShowcaseViewModel final : public VelkViewModel {
public:
    void Setup(const std::vector<Ptr<GachaShowcaseItemModel>>& items);
    /// Applies item `index` and plays the show transition.
    void Show(int32_t index);

    VELK_EVENT(Next);
    VELK_EVENT(Prev);
    VELK_EVENT(EndAnimation);
    VELK_EVENT(EndMovie) { Next(); }

    const Ptr<GachaShowcaseItemModel>& CurrentModel() const { return m_CurrentModel; }
    int32_t Index() const { return m_Index; }
    std::string Name() const { return m_Name.Get(); }
    std::string AliasName() const { return m_AliasName.Get(); }
    Velk::Rarity Rarity() const { return m_Rarity.Get(); }
    UITransitionPlayerBinderEvent Animation() const { return m_Animation.Get(); }
    AssetPath::AssetPathData ImageFront() const { return m_ImageFront.Get(); }
    Velk::MountType MountType() const { return m_MountType.Get(); }
    std::string CharacterVoice() const { return m_CharacterVoice.Get(); }
    std::string MovieId() const { return m_MovieId.Get(); }
    bool HasItems() const { return m_HasItems.Get(); }

    /// The user character of a showcase item: the registry's, or else the one the gacha sent beside its showcase.
    static Ptr<UserCharacterModel> UserCharacterOf(const GachaShowcaseItemModel& item,
                                                   const Ptr<UserGeneralItemDataSetModel>& dataSet);
    /// The character record's name without the person's name and without "・".
    static std::string AliasOf(const std::string& characterName, const std::string& profileName);

    /// What the gacha sent with its showcase, for characters that the registry does not hold.
    Ptr<UserGeneralItemDataSetModel> DataSet;

private:
    VELK_REFLECT(GachaShowcaseViewModel);

    void Apply(const Ptr<GachaShowcaseItemModel>& item);

    std::vector<Ptr<GachaShowcaseItemModel>> m_Items;
    int32_t m_Index = 0;
    Ptr<GachaShowcaseItemModel> m_CurrentModel;
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_AliasName{this, "AliasName"};
    Property<Velk::Rarity> m_Rarity{this, "Rarity"};
    Property<Velk::MountType> m_MountType{this, "MountType"};
    Property<ElementalType> m_Element{this, "Element"};
    Property<std::string> m_CharacterVoice{this, "CharacterVoice"};
    Property<std::string> m_MovieId{this, "MovieId"};
    Property<AssetPath::AssetPathData> m_ImageFront{this, "ImageFront"};
    Property<AssetPath::AssetPathData> m_ImageBackTop{this, "ImageBackTop"};
    Property<AssetPath::AssetPathData> m_ImageBackBottom{this, "ImageBackBottom"};
    Property<UITransitionPlayerBinderEvent> m_Animation{this, "Animation", UITransitionPlayerBinderEvent::None};
    /// Whether a character is on show at all.
    Property<bool> m_HasItems{this, "HasItems"};
};

/// The gacha top: the list, the shown gacha, its showcase and its two draw buttons, and the orbs and tickets held.
class GachaTopViewModel final : public VelkViewModel {
public:
    using GachaSetProvider = SimpleModel<Ptr<GachaSet>>;

    /// Selects `gachaId` (the first gacha below 1, or when it is not listed) now and after every new set.
    void Setup(const Ptr<GachaSetProvider>& provider, int32_t gachaId);
    void UpdateOrb(int32_t orb) { m_Orb.Set(orb); }
    void Select(int32_t gachaId);

    VELK_EVENT(ClickTicketInfo) { OnClickTicketInfo(); }
    VELK_EVENT(ClickSingleGacha);
    VELK_EVENT(Click10TimesGacha);
    VELK_EVENT(ClickCharacterDetail);
    VELK_EVENT(ClickGachaDescription);
    VELK_EVENT(ClickTermsOfService) { OnClickTermsOfService(); }
    VELK_EVENT(ClickGacha, const Ptr<GachaSelectorItemViewModel>& item);

    std::vector<Ptr<GachaSelectorItemViewModel>> List() const { return m_List.ToArray(); }
    const Ptr<Gacha>& SelectedGacha() const { return m_SelectedGacha; }
    int32_t SelectedGachaId() const { return m_SelectedGachaId; }
    int32_t Orb() const { return m_Orb.Get(); }
    int32_t Ticket() const { return m_Ticket.Get(); }
    Ptr<GachaOverviewViewModel> Overview() const { return m_Overview.Get(); }
    Ptr<GachaButtonViewModel> SingleCost() const { return m_SingleCost.Get(); }
    Ptr<GachaButtonViewModel> TenTimesCost() const { return m_10TimesCost.Get(); }
    Ptr<GachaShowcaseViewModel> Showcase() const { return m_Showcase.Get(); }

    Action<> OnClickTicketInfo;
    Action<Ptr<GachaShowcaseItemModel>> OnClickCharacterDetail;
    Action<Ptr<GachaHandle>> OnClickGacha;
    Action<Ptr<GachaModel>> OnClickGachaDescription;
    Action<> OnClickTermsOfService;

private:
    VELK_REFLECT(GachaTopViewModel);

    void Rebuild(Ptr<GachaSet> set);
    void SetupGacha(const Ptr<Gacha>& gacha);

    int32_t m_SelectedGachaId = -1;
    Ptr<Gacha> m_SelectedGacha;
    Collection<GachaSelectorItemViewModel> m_List{this, "List"};
    Property<Ptr<GachaOverviewViewModel>> m_Overview{this, "Overview", Make<GachaOverviewViewModel>()};
    Property<int32_t> m_Orb{this, "Orb"};
    Property<int32_t> m_Ticket{this, "Ticket"};
    Property<Ptr<GachaButtonViewModel>> m_SingleCost{this, "SingleCost", Make<GachaButtonViewModel>()};
    Property<Ptr<GachaButtonViewModel>> m_10TimesCost{this, "10TimesCost", Make<GachaButtonViewModel>()};
    Property<Ptr<GachaShowcaseViewModel>> m_Showcase{this, "Showcase", Make<GachaShowcaseViewModel>()};
};

} // namespace Velk
