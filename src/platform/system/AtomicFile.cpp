/*
 * Reads whole files and replaces them through a temporary file and a rename. A write reports each
 * finished step to an optional hook, and a failure up to and including the rename removes the
 * temporary file and leaves the target untouched. The hook and the flush switch are shared by all
 * writes of the process. RemoveLeftovers belongs before writing starts, because it would also
 * delete the temporary file of a write in progress.
 */
#include "platform/system/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace atomic_file {

std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> out;
    uint8_t buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // Checked before appending, so the result never grows past the limit; a file of exactly
        // maxBytes is accepted.
        if (out.size() + n > maxBytes) {
            std::fclose(f);
            return std::nullopt;
        }
        out.insert(out.end(), buf, buf + n);
    }
    // fread returns 0 both at the end and on an error; without this test a half-read file would
    // pass for a whole one.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return out;
}

namespace {

std::function<void(Step)>& Hook() {
    // Built on first use, so a call during static initialisation finds it ready.
    static std::function<void(Step)> hook;
    return hook;
}

void Done(Step s) {
    if (Hook()) Hook()(s);
}

bool& FlushToDisk() {
    static bool flush = true;
    return flush;
}

constexpr const char* kTempSuffix = ".tmp";

std::string DirectoryOf(const std::string& path) {
    // "save.dat" gives ".", "/save.dat" gives "/" and "/a/save.dat" gives "/a".
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename is only on the disk once the directory is: flush it too. Some file systems refuse to
// flush a directory; the rename has still happened, so that is not a failed write.
void FlushDirectory(const std::string& dir) {
    if (!FlushToDisk()) return;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SetStepHook(std::function<void(Step)> hook) { Hook() = std::move(hook); }
void SetFlushToDisk(bool flush) { FlushToDisk() = flush; }

std::string TempPath(const std::string& path) { return path + kTempSuffix; }

bool Write(const std::string& path, const void* data, size_t size) {
    // The temporary name depends only on the path, so two writes of one path must not overlap. It
    // shares the target's directory because a rename cannot cross file systems.
    const std::string tmp = TempPath(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    Done(Step::Opened);
    const auto fail = [&tmp](int open) {
        if (open >= 0) ::close(open);
        ::unlink(tmp.c_str());
        return false;
    };
    const auto* p = static_cast<const uint8_t*>(data);
    size_t left = size;
    // write may take only part of the data or be interrupted by a signal, so the loop goes on from
    // where it stopped. A size of 0 skips it and gives an empty file.
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return fail(fd);
        p += w;
        left -= static_cast<size_t>(w);
    }
    Done(Step::Written);
    // Flushed before the rename: otherwise the new name could reach the disk ahead of its
    // contents, and a power cut could leave a partial file.
    if (FlushToDisk() && ::fsync(fd) != 0) return fail(fd);
    Done(Step::Flushed);
    // The -1 keeps fail from closing the same descriptor a second time.
    if (::close(fd) != 0) return fail(-1);
    Done(Step::Closed);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return fail(-1);
    Done(Step::Renamed);
    FlushDirectory(DirectoryOf(path));
    Done(Step::DirectoryFlushed);
    return true;
}

int RemoveLeftovers(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    int removed = 0;
    const size_t n = std::strlen(kTempSuffix);
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() <= n || name.compare(name.size() - n, n, kTempSuffix) != 0) continue;
        const std::string full = dir + "/" + name;
        struct stat st;
        // lstat does not follow links, so a symbolic link ending in the suffix is left alone, as
        // is a directory.
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<Stamp> StampOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Stamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<uint64_t>(st.st_size),
                 static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

bool Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::string KeepAside(const std::string& path, const std::string& suffix) {
    std::string target = path + suffix;
    // With suffix ".damaged" the tries are x.damaged, x.damaged.1 and so on to x.damaged.999; a
    // file already holding that last name is replaced.
    for (int i = 1; Exists(target) && i < 1000; ++i) target = path + suffix + "." + std::to_string(i);
    if (std::rename(path.c_str(), target.c_str()) != 0) return {};
    return target;
}

}  // namespace atomic_file
