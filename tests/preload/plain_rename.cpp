// Loaded before the C library, this makes a rename that never replaces unknown, as it is to the file systems that
// lack it (over the network, many in user space): a call that asks for it fails with EINVAL, as there. A plain
// rename goes on as before.
#include <fcntl.h>
#include <stdio.h>

#include <cerrno>

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    if (flags == 0) return renameat(fromFolder, from, toFolder, to);
    errno = EINVAL;
    return -1;
}
