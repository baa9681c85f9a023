#pragma once

#include <string>
#include <string_view>

/// Clocks, in seconds from some fixed moment, and gauges of memory, in megabytes.
namespace frellow::Meters {

double Wall();

/// The time that this thread has computed.
double Processor();

/// The time that this thread has computed or waited for the disk: the wall clock, less what other programs took.
double Undisturbed();

/// The most resident memory so far, of this process or of the one whose /proc status is given.
double PeakMemory();
double PeakMemory(std::string_view status);

/// What is allocated now.
double HeapInUse();

}  // namespace frellow::Meters
