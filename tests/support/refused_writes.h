// A disk that refuses writes, whoever runs the tests: while one of these lasts, no byte can be written to a regular
// file by this process, as on a full disk, or none past `size` bytes, as on a nearly full one. Reads go on as before.
#pragma once

#include <sys/resource.h>

#include <csignal>

class RefusedWrites {
public:
    explicit RefusedWrites(rlim_t size = 0) {
        getrlimit(RLIMIT_FSIZE, &_before);
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{size, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    RefusedWrites(const RefusedWrites&) = delete;
    ~RefusedWrites() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _before{};
    void (*_signal)(int) = nullptr;
};
