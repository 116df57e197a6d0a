#include "rules/common/FileBytes.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ravel {

namespace {

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

FileRead unreadable(std::string reason)
{
    FileRead r;
    r.status = FileRead::Status::Unreadable;
    r.reason = std::move(reason);
    return r;
}

std::string tooLarge(std::size_t maxBytes) { return "it is larger than " + sizeInWords(maxBytes); }

} // namespace

std::string sizeInWords(std::size_t bytes)
{
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0)
        return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileRead readFileChecked(const std::string& path, std::size_t maxBytes)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {}; // nothing there, or a folder on the way is a file: nothing to keep
        return unreadable(std::strerror(errno));
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return unreadable(std::strerror(errno)); // a dangling link or a loop of links
    if (S_ISDIR(st.st_mode))
        return unreadable("it is a folder, not a file");
    if (!S_ISREG(st.st_mode))
        return unreadable("it is not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return unreadable(tooLarge(maxBytes));

    Fd f;
    do
        f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (f.fd < 0 && errno == EINTR);
    if (f.fd < 0)
        return unreadable(std::strerror(errno));
    // The path may have been swapped between the checks and the open.
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return unreadable("it is not a regular file");

    FileRead r;
    r.bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::vector<std::uint8_t> chunk(1 << 16);
    for (;;) {
        const ssize_t n = ::read(f.fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(std::strerror(errno));
        if (n == 0)
            break;
        if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes)
            return unreadable(tooLarge(maxBytes));
        r.bytes.insert(r.bytes.end(), chunk.begin(), chunk.begin() + n);
    }
    r.status = FileRead::Status::Ok;
    return r;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes)
{
    FileRead r = readFileChecked(path, maxBytes);
    if (r.status != FileRead::Status::Ok)
        return std::nullopt;
    return std::move(r.bytes);
}

} // namespace ravel
