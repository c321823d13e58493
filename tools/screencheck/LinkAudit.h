#pragma once
// The links check: every component of the scene, active or not, lists the links it needs
// (Component::DeclareLinks); a required link left empty on a screen is a finding, once per
// component type and link.
#include <functional>
#include <set>
#include <string>

#include "KnownList.h"

class LinkAudit {
public:
    // Findings are reported with the save's name as their screen.
    explicit LinkAudit(std::string save) : save_(std::move(save)) {}
    void Check(const std::function<void(Violation)>& report);
    int components() const { return static_cast<int>(declaring_.size()); }

private:
    std::string save_;
    std::set<std::string> reported_, declaring_;
};
