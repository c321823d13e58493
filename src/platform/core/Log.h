#pragma once
// The log: leveled lines sent to every attached sink. The console sink is on by default;
// tests attach a LogCapture to read what was logged.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
    // Whether lines of this level reach Write at all.
    virtual bool Takes(LogLevel) const { return true; }
};

class Log {
public:
    static void Write(LogLevel level, std::string_view line);
    template <class... A>
    static void Info(const A&... args) {
        // Most runs print no debug lines, and a level build logs hundreds: a line no sink takes is
        // not put together.
        if (Takes(LogLevel::Info)) Write(LogLevel::Info, text::Concat(args...));
    }
    // Whether a line of this level reaches any sink.
    static bool Takes(LogLevel level);
    template <class... A>
    static void Warning(const A&... args) { Write(LogLevel::Warning, text::Concat(args...)); }
    template <class... A>
    static void Error(const A&... args) { Write(LogLevel::Error, text::Concat(args...)); }

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // The console sink prints lines at or above this level (default: Info; SLIDESTACK_LOG=quiet raises it to Error).
    static void SetConsoleLevel(LogLevel level);
    // The game's own "logging on" switch: off silences Info lines.
    static void SetEnabled(bool on);
    static bool enabled();
};

// Collects every line while it lives.
class LogCapture : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view line) override;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines.clear(); }

    std::vector<Line> lines;
};
