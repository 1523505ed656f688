#pragma once

#include "engine/crypto/Bytes.h"

#include <filesystem>

/// Whole files. Failures throw IoException, naming the path. Any thread may call.
namespace Engine::Files {

/// False for a folder too. Never throws.
bool Exists(const std::filesystem::path& path);
Bytes ReadBytes(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);

/// Even after a crash or on a full disk, the path has either its old contents or all of the new ones.
/// Makes missing folders. Only the user can read the file.
void WriteAtomically(const std::filesystem::path& path, ByteView contents);
void WriteAtomically(const std::filesystem::path& path, std::string_view contents);

/// The files in and below a folder as "a/b.txt", sorted. Empty when there is no such folder.
std::vector<std::string> List(const std::filesystem::path& folder);

/// Whether joining it to a folder names something inside that folder: relative, with no empty, "." or ".." step.
bool IsSafeRelativePath(std::string_view path);

} // namespace Engine::Files
