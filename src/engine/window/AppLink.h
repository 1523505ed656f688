#pragma once

/// The link that the application was opened with, from its command line, or was sent while it runs.
namespace Engine::AppLink {

/// Empty if there has been none.
const std::string& Url();
Action<std::string>& OnActivated();
void Activate(std::string url);

} // namespace Engine::AppLink
