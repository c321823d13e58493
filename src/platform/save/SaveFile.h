#pragma once
// One save file holding one record: the shared steps of every save class.
//
//   Load: while the file is missing, log the creation texts and write the defaults; then log the
//   loading text and read the record. A file that exists but does not decode is kept aside as
//   <name>.corrupt and replaced by the defaults, so damage never silently wipes the only copy.
//   Save: writes the whole record crash-safely, also when the file was deleted meanwhile.
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/nrbf/Schema.h"
#include "platform/save/SaveStore.h"

template <class R>
class SaveFile {
public:
    explicit SaveFile(std::string fileName) : store_(std::move(fileName)) {}

    const SaveStore& store() const { return store_; }
    const std::string& fileName() const { return store_.fileName(); }
    bool Exists() const { return store_.Exists(); }

    // Decodes the file without creating or repairing anything; false when missing or damaged.
    bool TryRead(R& out, std::string* error = nullptr) const {
        std::string e;
        auto bytes = store_.Read();
        if (!bytes) {
            e = store_.Exists() ? "unreadable" : "missing";
        } else if (nrbf::Decode(*bytes, out, e)) {
            return true;
        }
        if (error) *error = e;
        return false;
    }

    // The save-file Load: returns the record in the file, creating or repairing the file first.
    R Load(const std::vector<std::string>& creationTexts, const std::string& loadingText, const R& defaults) const {
        if (!store_.Exists()) {
            for (const auto& t : creationTexts) Log::Info(t);
            Write(defaults);
        }
        Log::Info(loadingText);
        R out = defaults;
        std::string error;
        if (TryRead(out, &error)) return out;
        store_.KeepAside(error);
        Write(defaults);
        return defaults;
    }

    bool Save(const R& record) const { return Write(record); }
    void Delete() const { store_.Delete(); }

private:
    bool Write(const R& record) const {
        std::vector<uint8_t> bytes;
        std::string error;
        if (!nrbf::Encode(record, bytes, error)) {
            Log::Error("Save record of ", store_.path(), " cannot be encoded: ", error);
            return false;
        }
        return store_.Write(bytes);
    }

    SaveStore store_;
};
