#include "platform/links/DeepLink.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/strings/Regex.h"
#include "engine/core/strings/Strings.h"
#include "engine/window/AppLink.h"

namespace Velk::DeepLink {
namespace {

struct Link final : Object {
    Link() {
        AppLink::OnActivated().Add(this, &Link::Receive);
        Parse(AppLink::Url());
    }

    void Receive(const std::string& url) {
        Parse(url);
        OnChange();
    }

    void Parse(const std::string& url) {
        // Scheme, authority, path, query, fragment.
        static const Regex absoluteUri(R"(^[A-Za-z][A-Za-z0-9+.\-]*://[^/?#\s]*(/[^?#]*)?(?:\?([^#]*))?(?:#.*)?$)");
        const std::optional<RegexMatch> uri = absoluteUri.Match(url);
        const std::vector<std::string> path =
            Strings::Split(uri ? uri->groups.at(1) : "", '/', Strings::EmptyParts::Drop);
        const bool isGameLink = path.size() >= 2 && path[0] == "dl";
        const bool isBreeding = isGameLink && path[1] == DeepLinkPathString::Breeding;
        if (!isGameLink || (isBreeding && path.size() < 3)) {
            return ResetProperties();
        }
        if (isBreeding && path[2] == DeepLinkPathString::Invitation) {
            Type = DeepLinkType::BreedingInvitation;
        }
        Params = Strings::Split(uri->groups.at(2), '&', Strings::EmptyParts::Drop);
    }

    void ResetProperties() {
        Type = DeepLinkType::None;
        Params.clear();
    }

    DeepLinkType Type = DeepLinkType::None;
    std::vector<std::string> Params;
    Action<> OnChange;
};

Ptr<Link> instance;
const ProcessReset reset([] { instance = nullptr; });

Link& Instance() {
    return *(instance ? instance : instance = Make<Link>());
}

} // namespace

DeepLinkType Type() {
    return Instance().Type;
}

std::optional<std::string> GetParam(std::string_view name) {
    for (const std::string& part : Instance().Params) {
        if (part.starts_with(name)) {
            return part.substr(part.find('=') + 1); // the whole part if it has no "="
        }
    }
    return std::nullopt;
}

void Clear() {
    Instance().ResetProperties();
}

Action<>& OnChangeDeepLink() {
    return Instance().OnChange;
}

} // namespace Velk::DeepLink
