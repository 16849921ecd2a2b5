/*
 * Reads the calling thread's processor clock; compare only readings taken on the same thread.
 */
#include "stage/host/FrameCosts.h"

#include <ctime>

namespace Quorlin::Stage {

double ThreadCpuMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

}  // namespace Quorlin::Stage
