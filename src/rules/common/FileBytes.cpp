#include "rules/common/FileBytes.h"

#include <cerrno>
#include <algorithm>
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

FileRead unreadable(FileProblem reason)
{
    FileRead r;
    r.status = FileRead::Status::Unreadable;
    r.reason = reason;
    return r;
}


} // namespace

FileRead readFileChecked(const std::string& path, std::size_t maxBytes)
{
    return readFileChecked(path, maxBytes, {});
}

FileRead readFileChecked(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t> buffer)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {}; // nothing there, or a folder on the way is a file: nothing to keep
        return unreadable(FileProblem::system(errno));
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return unreadable(FileProblem::system(errno)); // a dangling link or a loop of links
    if (S_ISDIR(st.st_mode))
        return unreadable({FileProblem::Kind::Folder});
    if (!S_ISREG(st.st_mode))
        return unreadable({FileProblem::Kind::NotAFile});
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return unreadable(FileProblem::tooLarge(maxBytes));

    Fd f;
    do
        f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (f.fd < 0 && errno == EINTR);
    if (f.fd < 0)
        return unreadable(FileProblem::system(errno));
    // The path may have been swapped between the checks and the open.
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return unreadable({FileProblem::Kind::NotAFile});

    FileRead r;
    // Read straight into the buffer, whose memory is kept; room for one byte more than the size
    // shows a file that grew meanwhile.
    r.bytes = std::move(buffer);
    const std::size_t expected = std::min(static_cast<std::size_t>(st.st_size), maxBytes) + 1;
    if (r.bytes.size() < expected)
        r.bytes.resize(expected);
    std::size_t have = 0;
    for (;;) {
        if (have == r.bytes.size()) {
            if (r.bytes.size() > maxBytes)
                return unreadable(FileProblem::tooLarge(maxBytes));
            r.bytes.resize(std::min(r.bytes.size() * 2, maxBytes + 1));
        }
        // A megabyte at a time: a kernel that does not preempt itself gets back to the scheduler
        // between the pieces, so a large file read by a helper thread never keeps the window waiting.
        const ssize_t n = ::read(f.fd, r.bytes.data() + have, std::min<std::size_t>(r.bytes.size() - have, 1u << 20));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(FileProblem::system(errno));
        if (n == 0)
            break;
        have += static_cast<std::size_t>(n);
        if (have > maxBytes)
            return unreadable(FileProblem::tooLarge(maxBytes));
    }
    r.bytes.resize(have);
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
