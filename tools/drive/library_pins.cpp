/*
 * Goes through the libraries that the process has loaded and marks each named one as not to be
 * unloaded.
 */
#include "drive/library_pins.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace Drive {
namespace {

int KeepLoaded(dl_phdr_info* library, std::size_t, void*) {
    // RTLD_NOLOAD finds only what is already in memory, and RTLD_NODELETE then holds it there even
    // after a later dlclose. The main program is listed with an empty name and is passed over.
    if (library->dlpi_name && *library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void PinLoadedLibraries() {
    dl_iterate_phdr(KeepLoaded, nullptr);
}

}  // namespace Drive
