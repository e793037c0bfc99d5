// Loaded before the C library, this gives a process a disk that fails it at a chosen change. A change is a write of
// at least one byte to a regular file (not to the standard streams), or a rename, link or removal that went through.
// The counting begins with the first change to a name that holds TESSIMAR_DISK_FROM (with the first change at all
// when it is unset), and that change is the first counted. Then:
// - TESSIMAR_DISK_STOP_AFTER=N ends the process, as a kill does, right after the Nth change;
// - TESSIMAR_DISK_FULL_EXCEPT=TEXT fails every later write with ENOSPC, as a full disk does, but to names that hold
//   TEXT, which go on as before.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

struct Settings {
    const char* From = Setting("TESSIMAR_DISK_FROM");
    long StopAfter = Setting("TESSIMAR_DISK_STOP_AFTER") ? std::atol(Setting("TESSIMAR_DISK_STOP_AFTER")) : 0;
    const char* Spared = Setting("TESSIMAR_DISK_FULL_EXCEPT");
};

const Settings& Chosen() {
    static const Settings settings;
    return settings;
}

std::atomic<bool> isCounting{false};
std::atomic<long> changes{0};

bool Holds(const char* name, const char* text) {
    return name && text && std::strstr(name, text);
}

// The name that an open descriptor has, when it is a regular file other than the standard streams.
bool NameOfFile(int descriptor, char (&name)[4096]) {
    struct stat status {};
    if (descriptor <= STDERR_FILENO || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, name, sizeof name - 1);
    if (length < 0) return false;
    name[length] = '\0';
    return true;
}

void Begins(const char* first, const char* second) {
    if (!isCounting && (!Chosen().From || Holds(first, Chosen().From) || Holds(second, Chosen().From)))
        isCounting = true;
}

// Counts a change that went through, and ends the process once it is the chosen one.
void Changed() {
    if (!isCounting) return;
    if (++changes == Chosen().StopAfter) syscall(SYS_kill, getpid(), SIGKILL);
}

// Whether a write to that descriptor is refused as by a full disk.
bool IsRefused(int descriptor, bool& isFile) {
    char name[4096];
    isFile = NameOfFile(descriptor, name);
    if (!isFile) return false;
    Begins(name, nullptr);
    return isCounting && Chosen().Spared && !Holds(name, Chosen().Spared);
}

// The C library's own function of that name.
#define NEXT(name) static const auto next = reinterpret_cast<decltype(&name)>(dlsym(RTLD_NEXT, #name))

template <class Function, class... Arguments>
ssize_t Written(Function next, int descriptor, Arguments... arguments) {
    bool isFile = false;
    if (IsRefused(descriptor, isFile)) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t count = next(descriptor, arguments...);
    if (isFile && count > 0) Changed();
    return count;
}

template <class Function, class... Arguments>
int Named(Function next, const char* first, const char* second, Arguments... arguments) {
    const int result = next(arguments...);
    if (result == 0) {
        Begins(first, second);
        Changed();
    }
    return result;
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
    NEXT(write);
    return Written(next, descriptor, bytes, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t at) {
    NEXT(pwrite);
    return Written(next, descriptor, bytes, count, at);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t at) {
    NEXT(pwrite64);
    return Written(next, descriptor, bytes, count, at);
}

ssize_t writev(int descriptor, const iovec* pieces, int count) {
    NEXT(writev);
    return Written(next, descriptor, pieces, count);
}

int rename(const char* from, const char* to) {
    NEXT(rename);
    return Named(next, from, to, from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    NEXT(renameat);
    return Named(next, from, to, fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    NEXT(renameat2);
    return Named(next, from, to, fromFolder, from, toFolder, to, flags);
}

int link(const char* from, const char* to) {
    NEXT(link);
    return Named(next, from, to, from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    NEXT(linkat);
    return Named(next, from, to, fromFolder, from, toFolder, to, flags);
}

int unlink(const char* name) {
    NEXT(unlink);
    return Named(next, name, nullptr, name);
}

int unlinkat(int folder, const char* name, int flags) {
    NEXT(unlinkat);
    return Named(next, name, nullptr, folder, name, flags);
}

int rmdir(const char* name) {
    NEXT(rmdir);
    return Named(next, name, nullptr, name);
}

int remove(const char* name) {
    NEXT(remove);
    return Named(next, name, nullptr, name);
}

}  // extern "C"
