#pragma once
// The simulated store's record of owned products, one id per line in "services-owned.txt" in the
// data directory, so purchases outlive the app run. Unreadable lines are dropped with a warning.
#include <set>
#include <string>

class OwnedProducts {
public:
    // Loads from the data directory (nothing when it is not writable).
    void Load();
    bool Has(const std::string& id) const { return ids_.contains(id); }
    void Add(const std::string& id);
    const std::set<std::string>& ids() const { return ids_; }

private:
    void Save() const;
    std::set<std::string> ids_;
};
