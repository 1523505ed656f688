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

/// For tests: from the `nth` write into the folder on (1 is the next), WriteAtomically fails as on a full disk, with
/// "No space left on device", until FreeDisk; writes elsewhere are not counted. The disk is free again after a reset
/// of the process.
void FillDiskFromWrite(std::size_t nth, const std::filesystem::path& folder);
void FreeDisk();
/// Whether the text of a failure says that the disk was full.
bool SaysNoSpace(std::string_view failure);

/// Counts a write into the file against a disk that a test has filled, for writers other than WriteAtomically:
/// false when it is full.
bool HasSpaceToWrite(const std::filesystem::path& file);

} // namespace Engine::Files
