#pragma once
// FrameStats (--stats): what a run costs. Adds up the main thread's CPU time per part of the frame
// (the game's step, drawing, presenting) and prints, every few seconds and for the whole run at
// its end, frames a second, CPU milliseconds a frame for each part, the wall milliseconds a frame
// of each part and of the rest (mostly the wait for the next frame's time), the whole process's CPU
// use in cores (drawing threads and sound included) and resident memory. A part whose wall time far
// exceeds its CPU time waits: for the driver's threads when presenting, for the machine when busy.
#include <cstdint>
#include <cstdio>
#include <string>

class FrameStats {
public:
    enum Part { Game, Draw, Present, kParts };

    explicit FrameStats(double reportSeconds = 5.0, std::FILE* out = stdout);

    // CPU time of the calling thread, in seconds.
    static double ThreadSeconds();
    // Resident memory of this process in bytes (0 when unknown).
    static uint64_t ResidentBytes();

    // Brackets one part of the frame; parts may nest (drawing runs inside the game's step) and the
    // inner part's time is taken out of the outer one.
    void Begin(Part p);
    void End(Part p);
    // One frame done; prints the last few seconds when a report is due.
    void FrameDone();
    // Prints the whole run's figures.
    void ReportRun();

private:
    struct Tally {
        double parts[kParts] = {};
        double wall[kParts] = {};
        long frames = 0;
        double wallStart = 0, cpuStart = 0;
        void Start();
        std::string Line() const;
    };
    void Print(const char* label, const Tally& t);

    double reportSeconds_;
    std::FILE* out_;
    Tally period_, run_;
    double started_[kParts] = {};
    double startedWall_[kParts] = {};
    double nested_[kParts] = {};
    double nestedWall_[kParts] = {};
    int outer_[kParts] = {-1, -1, -1};
    int open_ = -1;  // the part being measured, or -1
};
