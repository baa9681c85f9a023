#include "bench/meters.h"

#include <ctime>
#include <fstream>

#include <malloc.h>

#include "engine/files/files.h"

namespace frellow::Meters {
namespace {

constexpr double kNanosecond = 1e-9;
constexpr double kKilo = 1024;

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * kNanosecond;
}

/// How long this thread has been ready to run without a processor; 0 where the kernel does not count that.
double Queued() {
    double running = 0;
    double queued = 0;
    std::ifstream("/proc/thread-self/schedstat") >> running >> queued;
    return queued * kNanosecond;
}

}  // namespace

double Wall() {
    return Read(CLOCK_MONOTONIC);
}

double Processor() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double Undisturbed() {
    // Again if the thread was put aside between the two readings.
    for (;;) {
        const double queued = Queued();
        const double now = Wall();
        if (Queued() == queued) return now - queued;
    }
}

double PeakMemory() {
    return PeakMemory(Files::Read("/proc/self/status").value());
}

double PeakMemory(std::string_view status) {
    constexpr std::string_view kField = "VmHWM:";
    return std::stod(std::string(status.substr(status.find(kField)).substr(kField.size()))) / kKilo;
}

double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kKilo / kKilo;
}

}  // namespace frellow::Meters
