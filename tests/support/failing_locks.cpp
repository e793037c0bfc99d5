#include "support/failing_locks.h"

#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> failing = 0;

}  // namespace

FailingLocks::FailingLocks(int cause) {
    failing = cause;
}

FailingLocks::~FailingLocks() {
    failing = 0;
}

// In this program's place of the C library's: the game's code is linked into it.
extern "C" int flock(int descriptor, int operation) {
    if (const int cause = failing.load()) {
        errno = cause;
        return -1;
    }
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}
