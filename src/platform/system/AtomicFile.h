#pragma once
// Whole-file reads and durable writes: a write goes to a temporary file beside the target, is
// flushed to the disk, renamed over the target, and the directory is flushed too, so a crash or a
// power cut at any point leaves either the old file or the new one whole.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace atomic_file {

std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes = 64u << 20);
bool Write(const std::string& path, const void* data, size_t size);
inline bool Write(const std::string& path, const std::string& text) { return Write(path, text.data(), text.size()); }
bool Exists(const std::string& path);
// What tells one version of a regular file from another: its identity, size and last change. A
// write through this module renames a new file in, so it always changes the stamp.
struct Stamp {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t changedNs = 0;
    bool operator==(const Stamp&) const = default;
};
std::optional<Stamp> StampOf(const std::string& path);  // nullopt: missing or not a regular file
// The temporary file a write of `path` goes through.
std::string TempPath(const std::string& path);
// Removes temporary files a write left behind in `dir` (a process killed mid-write); how many.
int RemoveLeftovers(const std::string& dir);

// The steps of a write, in order. Tests stop a process after one to check what a kill leaves.
enum class Step { Opened, Written, Flushed, Closed, Renamed, DirectoryFlushed };
void SetStepHook(std::function<void(Step)> hook);
// A tool that writes only into a throwaway directory (the screen audit's temporary saves) may skip
// the flushes to the disk: a write then still leaves the old file or the new one whole when the
// process is killed, not after a power cut. On by default.
void SetFlushToDisk(bool flush);
bool Remove(const std::string& path);
// Renames a damaged file aside (path + suffix, numbered when taken) and returns the new name.
std::string KeepAside(const std::string& path, const std::string& suffix);

}  // namespace atomic_file
