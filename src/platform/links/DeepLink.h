#pragma once

namespace Velk {

VELK_ENUM(DeepLinkType, None = 0, BreedingInvitation = 1);

namespace DeepLinkPathString {
constexpr std::string_view Breeding = "breeding";
constexpr std::string_view Invitation = "invitation";
} // namespace DeepLinkPathString

namespace DeepLinkParamString {
constexpr std::string_view Code = "code";
}

/// The last link that the application was opened with or sent: "https://host/dl/breeding/invitation?code=X".
namespace DeepLink {

DeepLinkType Type();
/// The value, still escaped, of the first query part that begins with the name.
std::optional<std::string> GetParam(std::string_view name);
void Clear();
/// After every link, whatever its form.
Action<>& OnChangeDeepLink();

} // namespace DeepLink
} // namespace Velk
