/*
 * Declares the bindable state behind the menu header, its click events and a stack of saved frame
 * visibilities. Code sets frames, title and counters through plain setters, which write to
 * properties that carry a binding name. Clicks travel the other way: an event method runs a Click
 * function, which either dispatches a named event to the scene manager or raises an action on this
 * object. The saved frames are a last-in, first-out stack, so pushes and pops have to be paired by
 * the caller.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/transitions/UITransitionPlayerViewModel.h"
#include "outgame/quests/rank/UIRankUpHeaderViewModel.h"

namespace Velk {

class MyUser;

/// The state of the one header of the menus: which of its frames show, the title and the counters.
class UIOutGameHeaderViewModel : public VelkViewModel {
public:
    /// The parts of the header that a screen chooses; End closes the list.
    VELK_MEMBER_ENUM(FrameType, Title = 0, Money = 1, Orb = 2, Exp = 3, AbilityTicket = 4, Rankup = 5, DungeonItem = 6,
                     MenuButton = 7, FreeWalkPoint = 8, TradeTicket = 9, TradeButton = 10, TitleInfo = 11,
                     TrainingInfo = 12, RankQuestStamp = 13, End = 14);
    // Has to equal End and the number of entries in FRAME_PATHS, because it bounds the index
    // check, the saved sets and that array. Adding a frame means changing all three: with a path
    // too few, the array would end in a null pointer.
    static constexpr int FRAME_COUNT = 14;
    /// The visibility of each frame, in the order of FrameType.
    using FrameSet = std::array<bool, FRAME_COUNT>;

    // The event names that the Click functions send through Dispatch to the scene manager. They
    // are separate from the binding names of the event methods at the end of the class.
    static constexpr const char* CLICK_BACK = "ClickBack";
    static constexpr const char* CLICK_HOME = "ClickHome";
    static constexpr const char* CLICK_MENU = "ClickMenu";
    static constexpr const char* CLICK_RANK_MAX = "ClickRankMax";
    static constexpr const char* CLICK_ORB = "ClickOrb";
    static constexpr const char* CLICK_TRADE_TICKET = "ClickTradeTicket";
    static constexpr const char* CLICK_TITLE_INFO = "ClickTitleInfo";
    static constexpr const char* CLICK_TRAINING_INFO = "ClickTrainingInfo";
    static constexpr const char* CLICK_RANK_QUEST_STAMP = "ClickRankQuestStamp";

    UIOutGameHeaderViewModel();
    ~UIOutGameHeaderViewModel() override;

    /// End and values out of range change nothing.
    void ActivateFrame(FrameType type, bool isActivate);
    // False for End and for values out of range, as for a hidden frame.
    bool IsActiveFrame(FrameType type) const;
    void SetTitle(const std::string& title);
    std::string Title() const { return m_Title.Get(); }
    // The home button is not a FrameType, so hiding all frames leaves it as it was and it has to
    // be switched separately.
    void SetActiveHome(bool active) { m_HomeButtonActive.Set(active); }
    bool IsActiveHome() const { return m_HomeButtonActive.Get(); }
    // Independent of the Orb frame: the frame can be visible while its button is switched off.
    void SetActiveOrbButton(bool active) { m_ActiveOrbButton.Set(active); }
    void PlayFrameTransitionAnimation(UITransitionPlayerBinderEvent event) { m_FrameTransitionAnimation.Set(event); }
    UITransitionPlayerBinderEvent FrameTransitionAnimation() const { return m_FrameTransitionAnimation.Get(); }

    void UpdatePossessionMoney(int count) { m_PossessionMoney.Set(count); }
    void UpdatePossessionOrb(int count) { m_PossessionOrb.Set(count); }
    void UpdatePossessionExp(int count) { m_PossessionExp.Set(count); }
    void UpdatePossessionFreeWalkPoint(int count) { m_PossessionFreeWalkPoint.Set(count); }
    // Setup does not fill this counter, nor the trade tickets; their owners have to push the
    // counts in.
    void UpdatePossessionGachaTicket(int count) { m_PossessionGachaTicket.Set(count); }
    void UpdatePossessionTradeTicket(int rare2Count, int rare3Count, int rare4Count);
    int PossessionTradeTicketRare2() const { return m_PossessionTradeTicketRare2.Get(); }
    int PossessionTradeTicketRare3() const { return m_PossessionTradeTicketRare3.Get(); }
    int PossessionTradeTicketRare4() const { return m_PossessionTradeTicketRare4.Get(); }
    /// Orbs, money, character experience and free-walk points.
    void Setup(const MyUser& user);

    /// Saves the frames that show; the home button, the title and the counters are not saved.
    void PushCurrentFrame();
    /// Shows the frames that were saved last; nothing when none are.
    void PopCurrentFrame();
    // Forgets the saved sets without changing what shows; a PopCurrentFrame after this does
    // nothing until a new push.
    void ClearStack() { m_StackFrames.clear(); }

    /// A gauge set up while hidden redraws as soon as it shows.
    void RankUpHeader(int rank, float progressPercentage, QuestState importantQuestState, bool isCompleted,
                      bool isHardMode);
    Ptr<UIRankUpHeaderViewModel> RankupHeader() const { return m_RankupHeader.Get(); }

    void ClickBack() { Dispatch(CLICK_BACK); }
    void ClickHome() { Dispatch(CLICK_HOME); }
    void ClickMenu() { Dispatch(CLICK_MENU); }
    // The one click whose event name differs from the function's: it sends ClickRankMax.
    void ClickRank() { Dispatch(CLICK_RANK_MAX); }
    void ClickOrbButton() { Dispatch(CLICK_ORB); }
    void ClickTradeTicketButton() { Dispatch(CLICK_TRADE_TICKET); }
    void ClickTitleInfo() { Dispatch(CLICK_TITLE_INFO); }
    void ClickTrainingInfo() { Dispatch(CLICK_TRAINING_INFO); }
    void ClickRankQuestStamp() { Dispatch(CLICK_RANK_QUEST_STAMP); }
    // This click and the gacha ticket one bypass the scene manager and reach those who subscribed
    // to the actions below.
    void ClickItemButton() { OnClickItemButton(); }
    void ClickGachaTicket() { OnClickGachaTicket(); }

    Action<> OnClickItemButton;
    Action<> OnClickGachaTicket;

private:
    static void Dispatch(const char* eventName);
    // The pointer stays owned by m_Frames; null when the type has no frame.
    Property<bool>* FrameProperty(FrameType type) const;
    // Subscribed by RankUpHeader to the change event of the Rankup frame.
    void RefreshRankupHeader(const Value& isActive);

    Property<std::string> m_Title{this, "Title"};
    // Written by SetTitle alone; it starts off, which matches the empty initial title.
    Property<bool> m_ActiveTitleNamePlate{this, "ActiveTitleNamePlate", false};
    Property<UITransitionPlayerBinderEvent> m_FrameTransitionAnimation{this, "FrameTransitionAnimation",
                                                                       UITransitionPlayerBinderEvent::None};
    // Indexed by the value of FrameType. The constructor fills it with FRAME_COUNT entries, all
    // hidden, and the size does not change afterwards.
    std::vector<std::unique_ptr<Property<bool>>> m_Frames;
    // Starts on, unlike the frames and the home button.
    Property<bool> m_ActiveOrbButton{this, "ActiveOrbButton", true};
    Property<bool> m_HomeButtonActive{this, "HomeButtonActive", false};
    Property<int> m_PossessionMoney{this, "PossessionMoney", 0};
    Property<int> m_PossessionOrb{this, "PossessionOrb", 0};
    Property<int> m_PossessionExp{this, "PossessionExp", 0};
    Property<int> m_PossessionGachaTicket{this, "PossessionGachaTicket", 0};
    Property<int> m_PossessionFreeWalkPoint{this, "PossessionFreeWalkPoint", 0};
    Property<int> m_PossessionTradeTicketRare2{this, "PossessionTradeTicketRare2", 0};
    Property<int> m_PossessionTradeTicketRare3{this, "PossessionTradeTicketRare3", 0};
    Property<int> m_PossessionTradeTicketRare4{this, "PossessionTradeTicketRare4", 0};
    // The child is made once in the constructor; RankUpHeader then updates it in place.
    DisposableProperty<Ptr<UIRankUpHeaderViewModel>> m_RankupHeader;

    // The back is the set saved last. Entries are copies, so later frame changes do not alter
    // them.
    std::vector<FrameSet> m_StackFrames;

    using Self = UIOutGameHeaderViewModel;
    // Each ties a binding name to a Click function. For example, OnClickRank runs ClickRank, which
    // dispatches ClickRankMax.
    EventMethod m_OnClickBackButton{this, "OnClickBackButton", &Self::ClickBack};
    EventMethod m_OnClickHomeButton{this, "OnClickHomeButton", &Self::ClickHome};
    EventMethod m_OnClickMenuButton{this, "OnClickMenuButton", &Self::ClickMenu};
    EventMethod m_OnClickRank{this, "OnClickRank", &Self::ClickRank};
    EventMethod m_OnClickOrbButton{this, "OnClickOrbButton", &Self::ClickOrbButton};
    EventMethod m_OnClickTradeTicketButton{this, "OnClickTradeTicketButton", &Self::ClickTradeTicketButton};
    EventMethod m_OnClickTitleInfo{this, "OnClickTitleInfo", &Self::ClickTitleInfo};
    EventMethod m_OnClickTrainingInfo{this, "OnClickTrainingInfo", &Self::ClickTrainingInfo};
    EventMethod m_OnClickRankQuestStamp{this, "OnClickRankQuestStamp", &Self::ClickRankQuestStamp};
    EventMethod m_OnClickItemButton{this, "OnClickItemButton", &Self::ClickItemButton};
    // Unlike the others, this binding name has no On in front.
    EventMethod m_ClickGachaTicket{this, "ClickGachaTicket", &Self::ClickGachaTicket};
};

} // namespace Velk
