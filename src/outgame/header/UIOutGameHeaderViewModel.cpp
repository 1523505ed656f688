/*
 * Holds what the header displays as bindable properties and forwards its clicks. The frame flags
 * live in one list indexed by FrameType, which both the bounds-checked accessors and the stack of
 * saved frame sets rely on. Setup copies the user's balances into the counters, while the rank
 * gauge is a child view model that may need a redraw when its frame appears.
 */
#include "outgame/header/UIOutGameHeaderViewModel.h"

#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/quests/rank/UIRankUpHeaderViewModel.h"

namespace Velk {

namespace {

/// The visibility path of each frame, in the order of FrameType.
constexpr std::array<const char*, UIOutGameHeaderViewModel::FRAME_COUNT> FRAME_PATHS = {
    "ActiveTitleFrame",    "ActiveMoney",          "ActiveOrb",         "ActiveExp",
    "ActiveGachaTicket",   "ActiveRankupHeader",   "ActiveDungeonItem", "ActiveMenuButton",
    "ActiveFreeWalkPoint", "ActiveTradeTicket",    "ActiveTradeButton", "ActiveTitleInfo",
    "ActiveTrainingInfo",  "ActiveRankQuestStamp",
};

} // namespace

UIOutGameHeaderViewModel::UIOutGameHeaderViewModel()
    : m_RankupHeader(this, "RankupHeader", Make<UIRankUpHeaderViewModel>()) {
    // Building the list in path order makes index i belong to FrameType i. Each property is
    // allocated on its own, so its address stays the same while the vector grows.
    for (const char* path : FRAME_PATHS)
        m_Frames.push_back(std::make_unique<Property<bool>>(this, path, false));
}

UIOutGameHeaderViewModel::~UIOutGameHeaderViewModel() = default;

// Gives null for negative values and for End, 14, and beyond; a caller that passes a type it was
// handed has to test the result.
Property<bool>* UIOutGameHeaderViewModel::FrameProperty(FrameType type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < FRAME_COUNT ? m_Frames[index].get() : nullptr;
}

void UIOutGameHeaderViewModel::ActivateFrame(FrameType type, bool isActivate) {
    if (Property<bool>* frame = FrameProperty(type))
        frame->Set(isActivate);
}

bool UIOutGameHeaderViewModel::IsActiveFrame(FrameType type) const {
    const Property<bool>* frame = FrameProperty(type);
    return frame && frame->Get();
}

void UIOutGameHeaderViewModel::SetTitle(const std::string& title) {
    m_Title.Set(title);
    // The name plate follows the text, so an empty title hides it without touching the Title
    // frame.
    m_ActiveTitleNamePlate.Set(!title.empty());
}

void UIOutGameHeaderViewModel::UpdatePossessionTradeTicket(int rare2Count, int rare3Count, int rare4Count) {
    m_PossessionTradeTicketRare2.Set(rare2Count);
    m_PossessionTradeTicketRare3.Set(rare3Count);
    m_PossessionTradeTicketRare4.Set(rare4Count);
}

// The orb counter is fed from the gold record and the money counter from the attribute record. A
// record that is absent leaves its counters at their previous values.
void UIOutGameHeaderViewModel::Setup(const MyUser& user) {
    if (const auto gold = user.CurrentGold())
        UpdatePossessionOrb(gold->Gold);
    if (const auto attribute = user.Attribute()) {
        UpdatePossessionMoney(attribute->Money);
        UpdatePossessionExp(attribute->CharacterExp);
        UpdatePossessionFreeWalkPoint(attribute->FreeWalkPoint);
    }
}

void UIOutGameHeaderViewModel::PushCurrentFrame() {
    FrameSet frames{};
    for (int i = 0; i < FRAME_COUNT; ++i)
        frames[i] = m_Frames[i]->Get();
    m_StackFrames.push_back(frames);
}

void UIOutGameHeaderViewModel::PopCurrentFrame() {
    if (m_StackFrames.empty())
        return;
    // Copied out first, since a reference to the back would dangle after pop_back.
    const FrameSet frames = m_StackFrames.back();
    m_StackFrames.pop_back();
    for (int i = 0; i < FRAME_COUNT; ++i)
        ActivateFrame(static_cast<FrameType>(i), frames[i]);
}

void UIOutGameHeaderViewModel::RankUpHeader(int rank, float progressPercentage, QuestState importantQuestState,
                                            bool isCompleted, bool isHardMode) {
    Action<Value>& activeChanged = FrameProperty(FrameType::Rankup)->OnValueChangedEvent();
    // Removing first means repeated calls leave at most one handler. It is added again only while
    // the frame is hidden, as a visible gauge needs no later redraw.
    activeChanged.Remove(this, &UIOutGameHeaderViewModel::RefreshRankupHeader);
    if (!IsActiveFrame(FrameType::Rankup))
        activeChanged.Add(this, &UIOutGameHeaderViewModel::RefreshRankupHeader);
    m_RankupHeader.Get()->Setup(rank, progressPercentage, importantQuestState, isCompleted, isHardMode);
}

void UIOutGameHeaderViewModel::RefreshRankupHeader(const Value& isActive) {
    const Ptr<UIRankUpHeaderViewModel> rankup = m_RankupHeader.Get();
    // The event also fires when the frame is switched off, which needs no redraw.
    if (rankup && isActive.As<bool>())
        rankup->ForceUpdate();
}

void UIOutGameHeaderViewModel::Dispatch(const char* eventName) {
    // Without a scene manager the click is dropped.
    if (const auto manager = SceneManagement::GameSceneManagerBase::I())
        manager->Dispatch(std::string(eventName));
}

} // namespace Velk
