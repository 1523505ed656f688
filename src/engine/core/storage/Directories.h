#pragma once

#include <filesystem>

/// Where the game keeps its files. Any thread may call.
namespace Engine::Directories {

/// What must last: preferences, downloads. Made on first use, like Temporary.
std::filesystem::path Data();
/// What can be fetched again. Neither directory lies inside the other.
std::filesystem::path Temporary();
/// The built content, beside the folder of the running program.
std::filesystem::path Content();

/// Puts Data and Temporary under one folder (--data-dir) in place of the XDG directories, until the process is reset.
void SetRoot(const std::filesystem::path& root);
/// For tests: unless a root is set, use a fresh folder that the next reset of the process deletes.
void UseScratchRoots();

} // namespace Engine::Directories
