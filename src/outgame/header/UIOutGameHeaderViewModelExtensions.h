/*
 * Offers two sets of free functions: helpers that show one header frame each and can be nested,
 * and compile-time tests on a frame type. The innermost call of a nested expression runs first, so
 * the title in the example is set before the money and the orbs. The helpers add to what is
 * already visible.
 */
#pragma once

#include "outgame/header/UIOutGameHeaderViewModel.h"

/// Shows frames of the header, and returns the view model so that calls nest:
/// `Orb(Money(Title(header, "Shop"), money), orbs)`.
namespace Velk::UIOutGameHeaderViewModelExtensions {

using Header = Ptr<UIOutGameHeaderViewModel>;

Header Title(const Header& header);
// An empty title still shows the Title frame but hides the name plate in it.
Header Title(const Header& header, const std::string& title);
// Shows the counter with the value it already holds; the overload with a number replaces that
// value first.
Header Money(const Header& header);
Header Money(const Header& header, int possesionMoney);
Header Orb(const Header& header);
Header Orb(const Header& header, int possesionOrb);
Header Exp(const Header& header);
Header Exp(const Header& header, int possesionExp);
// Shows the gauge as it was last set up.
Header Rankup(const Header& header);
Header Rankup(const Header& header, int rank, float progressPercentage, QuestState importantQuestState,
              bool isCompleted, bool isHardMode);
/// The dungeon item button.
Header Ticket(const Header& header);
Header MenuButton(const Header& header);
/// Hides every frame.
Header ClearFrame(const Header& header);

} // namespace Velk::UIOutGameHeaderViewModelExtensions

/// The tests of each frame type.
namespace Velk::UIOutGameHeaderFrameTypeExtensions {

using FrameType = UIOutGameHeaderViewModel::FrameType;

// Also serves frame types that have no named test below, such as RankQuestStamp.
constexpr bool Is(FrameType type, FrameType value) {
    return type == value;
}
constexpr bool IsTitle(FrameType type) {
    return type == FrameType::Title;
}
constexpr bool IsMoney(FrameType type) {
    return type == FrameType::Money;
}
constexpr bool IsOrb(FrameType type) {
    return type == FrameType::Orb;
}
constexpr bool IsExp(FrameType type) {
    return type == FrameType::Exp;
}
// This frame's visibility is bound under the name ActiveGachaTicket.
constexpr bool IsAbilityTicket(FrameType type) {
    return type == FrameType::AbilityTicket;
}
constexpr bool IsRankup(FrameType type) {
    return type == FrameType::Rankup;
}
// The frame that the Ticket helper shows.
constexpr bool IsDungeonItem(FrameType type) {
    return type == FrameType::DungeonItem;
}
constexpr bool IsMenuButton(FrameType type) {
    return type == FrameType::MenuButton;
}
constexpr bool IsFreeWalkPoint(FrameType type) {
    return type == FrameType::FreeWalkPoint;
}
constexpr bool IsTradeTicket(FrameType type) {
    return type == FrameType::TradeTicket;
}
constexpr bool IsTradeButton(FrameType type) {
    return type == FrameType::TradeButton;
}
constexpr bool IsTitleInfo(FrameType type) {
    return type == FrameType::TitleInfo;
}
constexpr bool IsTrainingInfo(FrameType type) {
    return type == FrameType::TrainingInfo;
}

} // namespace Velk::UIOutGameHeaderFrameTypeExtensions
