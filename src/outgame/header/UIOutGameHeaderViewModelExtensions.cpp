/*
 * Implements the nestable helpers that show header frames. Each overload that takes values stores
 * them in the view model first and then calls its plain counterpart, so a frame appears with its
 * new content already in place. Nothing here hides the other frames; call ClearFrame first for a
 * clean start.
 */
#include "outgame/header/UIOutGameHeaderViewModelExtensions.h"

namespace Velk::UIOutGameHeaderViewModelExtensions {

using FrameType = UIOutGameHeaderViewModel::FrameType;

namespace {

// Returns a pointer to the same view model, not a new header, which is what lets calls nest.
Header Show(const Header& header, FrameType type) {
    header->ActivateFrame(type, true);
    return header;
}

} // namespace

Header Title(const Header& header) {
    return Show(header, FrameType::Title);
}

Header Title(const Header& header, const std::string& title) {
    header->SetTitle(title);
    return Title(header);
}

Header Money(const Header& header) {
    return Show(header, FrameType::Money);
}

Header Money(const Header& header, int possesionMoney) {
    header->UpdatePossessionMoney(possesionMoney);
    return Money(header);
}

Header Orb(const Header& header) {
    return Show(header, FrameType::Orb);
}

Header Orb(const Header& header, int possesionOrb) {
    header->UpdatePossessionOrb(possesionOrb);
    return Orb(header);
}

Header Exp(const Header& header) {
    return Show(header, FrameType::Exp);
}

Header Exp(const Header& header, int possesionExp) {
    header->UpdatePossessionExp(possesionExp);
    return Exp(header);
}

Header Rankup(const Header& header) {
    return Show(header, FrameType::Rankup);
}

Header Rankup(const Header& header, int rank, float progressPercentage, QuestState importantQuestState,
              bool isCompleted, bool isHardMode) {
    // Has to come before the frame is shown: a hidden gauge subscribes to the change here, and
    // showing it next triggers the redraw.
    header->RankUpHeader(rank, progressPercentage, importantQuestState, isCompleted, isHardMode);
    return Rankup(header);
}

Header Ticket(const Header& header) {
    // Shows DungeonItem, not AbilityTicket or TradeTicket.
    return Show(header, FrameType::DungeonItem);
}

Header MenuButton(const Header& header) {
    return Show(header, FrameType::MenuButton);
}

Header ClearFrame(const Header& header) {
    // Stops before End, so each of the 14 frames is switched off once.
    for (int i = 0; i < UIOutGameHeaderViewModel::FRAME_COUNT; ++i)
        header->ActivateFrame(static_cast<FrameType>(i), false);
    return header;
}

} // namespace Velk::UIOutGameHeaderViewModelExtensions
