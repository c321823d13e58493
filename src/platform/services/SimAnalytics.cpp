/*
 * Keeps each reported event in memory and writes it as one JSON line to the data directory. The
 * event methods push a Record and pass it to Append, which builds the line with JsonQuote. Count
 * reads the records in memory, so it works even when nothing can be written.
 */
#include "platform/services/SimAnalytics.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/system/DataDir.h"

std::string JsonQuote(const std::string& s) {
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up do not turn negative and pass the test for control
    // characters; UTF-8 text goes through unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

void SimAnalytics::Initialize() {
    records.push_back({"init", "", {}});
    Append(records.back());
}

void SimAnalytics::DesignEvent(const std::string& name) {
    records.push_back({"design", name, {}});
    Append(records.back());
}

void SimAnalytics::DesignEvent(const std::string& name, float value) {
    records.push_back({"design", name, {{"value", text::Concat(value)}}});
    Append(records.back());
}

void SimAnalytics::AttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    records.push_back({"attribution", name, values});
    Append(records.back());
}

int SimAnalytics::Count(const std::string& name) const {
    int n = 0;
    // The comparison adds 1 or 0. Init records have an empty name and are left out, even when the
    // name asked for is empty.
    for (const auto& r : records) n += r.name == name && r.kind != "init";
    return n;
}

void SimAnalytics::Append(const Record& r) {
    if (!DataDir::writable()) return;
    std::string line = text::Concat("{\"time\":", Time::time, ",\"kind\":", JsonQuote(r.kind));
    if (r.kind != "init") line += ",\"name\":" + JsonQuote(r.name);
    // An attribution event writes its values object even when empty; a design event only when it
    // carries a value.
    if (r.kind == "attribution" || !r.values.empty()) {
        line += ",\"values\":{";
        bool first = true;
        for (const auto& [k, v] : r.values) {
            line += (first ? "" : ",") + JsonQuote(k) + ":" + JsonQuote(v);
            first = false;
        }
        line += "}";
    }
    line += "}\n";
    // Opened and closed for each record, so no file handle is held between events.
    std::FILE* f = std::fopen(DataDir::File("/analytics.jsonl").c_str(), "ab");
    if (!f) {
        Log::Warning("analytics: could not append to analytics.jsonl");
        return;
    }
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
}
