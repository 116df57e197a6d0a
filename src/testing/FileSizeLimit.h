#pragma once
// Caps the size of files this process writes, as a full disk would; restored on scope exit.
#include <csignal>
#include <sys/resource.h>

namespace ravel::testing {

struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes = 0)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{bytes, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    rlimit old{};
};

} // namespace ravel::testing
