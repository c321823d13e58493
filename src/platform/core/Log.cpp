/*
 * Sends each line to every attached sink through one shared list, which starts with the built-in
 * stderr console. Each sink filters for itself, and the enabled switch cuts Info lines before they
 * reach any sink. Takes repeats those checks without writing, so the two must agree, or Log::Info
 * would skip lines a sink wanted. LogCapture attaches itself for as long as it lives.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct ConsoleSink : LogSink {
    // Warnings and errors by default; SLIDESTACK_LOG=debug adds the debug lines, =quiet keeps
    // errors only.
    LogLevel threshold = LogLevel::Warning;
    ConsoleSink() {
        const char* env = std::getenv("SLIDESTACK_LOG");
        if (env && std::strcmp(env, "quiet") == 0) threshold = LogLevel::Error;
        if (env && std::strcmp(env, "debug") == 0) threshold = LogLevel::Info;
    }
    void Write(LogLevel level, std::string_view line) override {
        if (level < threshold) return;
        const char* tag = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
        // A string_view need not end in a null, so its length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
    }
    bool Takes(LogLevel level) const override { return level >= threshold; }
};

struct LogState {
    ConsoleSink console;
    // Points into this same object, so a LogState must not be copied or moved.
    std::vector<LogSink*> sinks{&console};
    bool enabled = true;
};

LogState& State() {
    // Built on first use, so code running before main can log too.
    static LogState s;
    return s;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    if (level == LogLevel::Info && !s.enabled) return;
    for (LogSink* sink : s.sinks) sink->Write(level, line);
}

bool Log::Takes(LogLevel level) {
    const LogState& s = State();
    if (level == LogLevel::Info && !s.enabled) return false;
    for (const LogSink* sink : s.sinks)
        if (sink->Takes(level)) return true;
    return false;
}

void Log::AddSink(LogSink* sink) { State().sinks.push_back(sink); }

void Log::RemoveSink(LogSink* sink) {
    auto& v = State().sinks;
    // Drops every entry equal to this sink, so one added twice goes in one call.
    v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}

void Log::SetConsoleLevel(LogLevel level) { State().console.threshold = level; }
void Log::SetEnabled(bool on) { State().enabled = on; }
bool Log::enabled() { return State().enabled; }

LogCapture::LogCapture() { Log::AddSink(this); }
LogCapture::~LogCapture() { Log::RemoveSink(this); }

void LogCapture::Write(LogLevel level, std::string_view line) { lines.push_back({level, std::string(line)}); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const Line& l : lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}
