/*
 * Measures each part on two clocks, the calling thread's CPU time and wall time, and adds it to
 * two tallies at once: one cleared after each report, one kept for the run. Begin and End must
 * pair up on one thread, the inner part closed first, and a part must not be opened again while
 * open, since it has a single slot for its start.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <ctime>
#include <unistd.h>

namespace {

double Seconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double Wall() { return Seconds(CLOCK_MONOTONIC); }
double ProcessCpu() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace

FrameStats::FrameStats(double reportSeconds, std::FILE* out) : reportSeconds_(reportSeconds), out_(out) {
    period_.Start();
    run_.Start();
}

double FrameStats::ThreadSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }

// The second number in statm is the resident size in pages, hence the page size factor.
uint64_t FrameStats::ResidentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long long size = 0, resident = 0;
    const bool ok = std::fscanf(f, "%llu %llu", &size, &resident) == 2;
    std::fclose(f);
    return ok ? resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) : 0;
}

void FrameStats::Tally::Start() {
    *this = Tally{};
    wallStart = Wall();
    cpuStart = ProcessCpu();
}

std::string FrameStats::Tally::Line() const {
    const double wall = Wall() - wallStart;
    const double cpu = ProcessCpu() - cpuStart;
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    // A part is booked whole when it ends, so one that was open across a report can exceed the new
    // period's wall time; the printed rest is therefore held at 0 or above.
    const double rest = wall - this->wall[Game] - this->wall[Draw] - this->wall[Present];
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "%.1f fps, cpu ms a frame: game %.2f, drawing %.2f, presenting %.2f; wall ms a frame: game %.2f, "
                  "drawing %.2f, presenting %.2f, rest %.2f; process %.2f cores, resident %.1f MB",
                  wall > 0 ? static_cast<double>(frames) / wall : 0.0, parts[Game] * 1e3 / n, parts[Draw] * 1e3 / n,
                  parts[Present] * 1e3 / n, this->wall[Game] * 1e3 / n, this->wall[Draw] * 1e3 / n,
                  this->wall[Present] * 1e3 / n, std::max(rest, 0.0) * 1e3 / n, wall > 0 ? cpu / wall : 0.0,
                  static_cast<double>(ResidentBytes()) / (1024.0 * 1024.0));
    return buf;
}

void FrameStats::Begin(Part p) {
    started_[p] = ThreadSeconds();
    startedWall_[p] = Wall();
    nested_[p] = 0;
    nestedWall_[p] = 0;
    // Remembers the enclosing part, so that the open parts form a stack that End unwinds.
    outer_[p] = open_;
    open_ = p;
}

void FrameStats::End(Part p) {
    const double spent = ThreadSeconds() - started_[p];
    const double spentWall = Wall() - startedWall_[p];
    for (Tally* t : {&period_, &run_}) {
        t->parts[p] += spent - nested_[p];
        t->wall[p] += spentWall - nestedWall_[p];
    }
    open_ = outer_[p];
    if (open_ >= 0) {
        // The outer part is charged the full span, deeper parts included, so each level subtracts
        // just its direct children. Drawing 4 ms inside a game step of 10 ms books 4 to Draw and 6
        // to Game.
        nested_[open_] += spent;
        nestedWall_[open_] += spentWall;
    }
}

void FrameStats::FrameDone() {
    ++period_.frames;
    ++run_.frames;
    if (Wall() - period_.wallStart >= reportSeconds_) {
        Print("stats", period_);
        period_.Start();
    }
}

void FrameStats::ReportRun() { Print("stats (whole run)", run_); }

void FrameStats::Print(const char* label, const Tally& t) {
    std::fprintf(out_, "%s: %s\n", label, t.Line().c_str());
    std::fflush(out_);
}
