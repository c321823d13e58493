#pragma once
// The byte side of a save file: where it lives, reading it whole, writing it crash-safely, keeping
// a damaged file aside, and the in-memory stand-in used when the data directory cannot be written.
// The bytes last read or written are kept: a file is read again only when its stamp on the disk
// changed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SaveStore {
public:
    // `fileName` begins with '/' ("/diamondsdata.dat"); the file lives in the data directory.
    explicit SaveStore(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& fileName() const { return fileName_; }
    std::string path() const;
    // On disk, or held in memory after the disk refused it.
    bool Exists() const;
    // The bytes last written, even when the disk refused them and still holds an older copy.
    std::optional<std::vector<uint8_t>> Read() const;
    // Writes through a temporary file renamed over the old one. When the disk refuses, the bytes
    // are kept in memory for the rest of the app run and the failure is logged once per file.
    bool Write(const std::vector<uint8_t>& bytes) const;
    // Renames a damaged file to <name>.corrupt (numbered when taken) and logs it.
    void KeepAside(const std::string& reason) const;
    void Delete() const;

    static constexpr size_t kMaxBytes = 16u << 20;

private:
    std::string fileName_;
};
