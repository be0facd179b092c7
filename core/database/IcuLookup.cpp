#include "core/database/IcuLookup.h"

#include "core/util/BuildSlowdown.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>

namespace pinvale {
namespace {

constexpr const char* kIcuNames[] = {"libicuuc.so.", "libicui18n.so."};

bool isIcuName(const char* name)
{
    for (const char* prefix : kIcuNames)
        if (std::strncmp(name, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

// The folder of the ICU library loaded in this process, with its closing slash; empty when none is.
const std::string& loadedIcuFolder()
{
    static const std::string folder = [] {
        std::string found;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* result) {
                const char* path = info->dlpi_name;
                const char* slash = path ? std::strrchr(path, '/') : nullptr;
                if (!slash || !isIcuName(slash + 1))
                    return 0;
                static_cast<std::string*>(result)->assign(path, std::size_t(slash + 1 - path));
                return 1;
            },
            &found);
        return found;
    }();
    return folder;
}

using DlopenFn = void* (*)(const char*, int) noexcept;

} // namespace
} // namespace pinvale

#ifdef PINVALE_BUILD_SANITIZED
// The sanitizer runtime's own dlopen, which it gives the name dlopen to unless a program defines one: the dlopen
// below stands in front of it, and every call goes on through it, so the runtime still sees each library loaded.
extern "C" void* __interceptor_dlopen(const char* file, int mode) noexcept __attribute__((weak));
#endif

namespace pinvale {
namespace {

DlopenFn systemDlopen()
{
#ifdef PINVALE_BUILD_SANITIZED
    if (&__interceptor_dlopen)
        return &__interceptor_dlopen;
#endif
    static const DlopenFn next = reinterpret_cast<DlopenFn>(dlsym(RTLD_NEXT, "dlopen"));
    return next;
}

} // namespace

void useQuickIcuLookup()
{
    loadedIcuFolder();
    systemDlopen();
}

} // namespace pinvale

namespace {

// A path: the loader opens that one file, without its cache. A version not installed there fails at once, with
// the loader's own message.
void* openBesideLoadedIcu(const char* file, int mode) noexcept
{
    const std::string path = pinvale::loadedIcuFolder() + file;
    return pinvale::systemDlopen()(path.c_str(), mode);
}

} // namespace

extern "C" void* dlopen(const char* file, int mode) noexcept
{
    if (file && !std::strchr(file, '/') && pinvale::isIcuName(file) && !pinvale::loadedIcuFolder().empty())
        return openBesideLoadedIcu(file, mode);
    // The loader takes the caller from the return address, for the caller's own search path (none of the
    // engine's, Qt's or this program's libraries has one): every other call goes on as the caller made it.
    return pinvale::systemDlopen()(file, mode);
}
