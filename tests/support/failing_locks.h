// A disk that can't lock: while one of these lasts, every flock of this process fails with the cause given, as on a
// network disk without locks (ENOLCK). The processes it starts lock as before.
#pragma once

class FailingLocks {
public:
    explicit FailingLocks(int cause);
    FailingLocks(const FailingLocks&) = delete;
    ~FailingLocks();
};
