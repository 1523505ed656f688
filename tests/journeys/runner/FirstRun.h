#pragma once

#include <string_view>

namespace Journeys {

/// A new player registers in France by mouse, as in the first-quest journey, and stands in the home town.
inline constexpr std::string_view REGISTER_IN_FRANCE = R"steps(
wait scene TitleScene within 180
tap object Tap
wait scene SelectCountryDialogScene
tap object Body/Fr
tap object DialogBase_W920_H626_CountryList(Clone)/Frame/Buttons/Ok
wait scene GlobalStartupConfirmDialogScene
tap object Body/Birth/Open
wait scene GlobalAgeInputPopScene
# Ten years before the blank entry, which stands fifteen years back: an adult.
drag object Pickers/Years 0 -460
drag object Pickers/Months 0 138
wait seconds 2
tap object UIAgeInputPopWindow_TOS(Clone)/Frame/Buttons/Submit
wait scene GlobalStartupConfirmDialogScene
wait object Body/Birth/Check/Mark
tap object Body/Terms/Open
wait scene GlobalTermsConfirmDialogScene
drag object DialogBase_W920_H626_TOS(Clone)/Frame/Body/Message 0 300
drag object DialogBase_W920_H626_TOS(Clone)/Frame/Body/Message 0 300
tap object DialogBase_W920_H626_TOS(Clone)/Frame/Buttons/Submit
wait scene GlobalStartupConfirmDialogScene
tap object Body/PrivacyPolicy/Open
wait scene GlobalPrivacyPolicyConfirmDialogScene
drag object DialogBase_W920_H626_PP(Clone)/Frame/Body/Message 0 300
drag object DialogBase_W920_H626_PP(Clone)/Frame/Body/Message 0 300
tap object DialogBase_W920_H626_PP(Clone)/Frame/Buttons/Submit
wait scene GlobalStartupConfirmDialogScene
tap object Body/Tracking/Open
wait scene AppTrackTransparencyConfirmDialogScene
tap object DialogBase_W920_H626_ATT_Optin(Clone)/Frame/Buttons/Cancel
wait scene GlobalStartupConfirmDialogScene
tap object Body/IpAnalysis/Open
wait scene IpAnalysisConfirmDialogScene
tap object DialogBase_W920_H626_Analysis(Clone)/Frame/Buttons/Submit
wait scene GlobalStartupConfirmDialogScene
tap object DialogBase_W920_H626_CheckList_Global(Clone)/Frame/Buttons/Submit
wait scene HomeTopScene within 120
)steps";

/// The player stands in the home town with its menu shown and the arrival over.
inline constexpr std::string_view AT_HOME = R"steps(
wait scene 10100000001 within 40
wait scene HomeTopScene
wait text "Quest" within 60
wait seconds 1
)steps";

} // namespace Journeys
