/*
 * Reads the calling thread's processor clock and gives access to the counting state that call
 * spans update.
 */
#include "stage/render/gl/GlTime.h"

#include <ctime>

namespace Quorlin::Stage::Gl::CallTime {

namespace Detail {

double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // 2 s and 500,000,000 ns give 2500 ms.
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

}  // namespace Detail

void SetCounting(bool on) { Detail::Current().counting = on; }

bool Counting() { return Detail::Current().counting; }

double TotalMs() { return Detail::Current().totalMs; }

}  // namespace Quorlin::Stage::Gl::CallTime
