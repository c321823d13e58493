#pragma once
// Whole-file reads and crash-safe writes: a write goes to a temporary file beside the target and is
// renamed over it, so a crash mid-write leaves the old file whole.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace atomic_file {

std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes = 64u << 20);
bool Write(const std::string& path, const void* data, size_t size);
inline bool Write(const std::string& path, const std::string& text) { return Write(path, text.data(), text.size()); }
bool Exists(const std::string& path);
bool Remove(const std::string& path);
// Renames a damaged file aside (path + suffix, numbered when taken) and returns the new name.
std::string KeepAside(const std::string& path, const std::string& suffix);

}  // namespace atomic_file
