#include "rules/common/TextFile.h"

#include "rules/common/FileBytes.h"
#include "rules/common/TextLines.h"


#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace ravel {

std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes)
{
    auto bytes = readWholeFile(path, maxBytes);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::string>> readLines(const std::string& path)
{
    const LinesRead r = readLinesChecked(path, 64u << 10);
    if (r.status != FileRead::Status::Ok)
        return std::nullopt;
    return r.lines;
}

LinesRead readLinesChecked(const std::string& path, std::size_t maxBytes)
{
    FileRead f = readFileChecked(path, maxBytes);
    LinesRead r;
    r.status = f.status;
    r.reason = std::move(f.reason);
    if (f.status == FileRead::Status::Ok)
        r.lines = decodeTextLines(std::string_view(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size()));
    return r;
}

bool writeFileSafely(const std::string& path, const std::string& bytes, std::string* why)
{
    // Plain system calls: every short write, flush and close is checked, so a full disk can
    // never leave a truncated file in place of the old one.
    std::string tmp = path + ".XXXXXX";
    int err = 0;
    auto check = [&err](bool good) {
        if (!good && err == 0)
            err = errno != 0 ? errno : EIO;
        return good;
    };
    int fd = mkstemp(tmp.data());
    if (!check(fd >= 0)) {
        if (why)
            *why = std::strerror(err);
        return false;
    }
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        errno = 0;
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (!check(n > 0))
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    ok = ok && check(::fsync(fd) == 0);
    ok = check(::close(fd) == 0) && ok;
    // Keep the usual permissions of a user's file rather than mkstemp's private ones.
    ok = ok && check(::chmod(tmp.c_str(), 0644) == 0);
    ok = ok && check(::rename(tmp.c_str(), path.c_str()) == 0);
    if (!ok) {
        ::unlink(tmp.c_str());
        if (why)
            *why = std::strerror(err);
    }
    return ok;
}

bool isOwnTempFileName(std::string_view name, const std::vector<std::string>& fileNames)
{
    for (const auto& f : fileNames) {
        if (name.size() != f.size() + 7 || name.substr(0, f.size()) != f || name[f.size()] != '.')
            continue;
        const std::string_view tail = name.substr(f.size() + 1);
        if (std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            return true;
    }
    return false;
}

int removeStaleTempFiles(const std::string& dir, const std::vector<std::string>& fileNames, int olderThanSeconds)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (!isOwnTempFileName(p.filename().string(), fileNames) || !it->is_regular_file(ec))
            continue;
        const auto written = fs::last_write_time(p, ec);
        if (ec || now - written < std::chrono::seconds(olderThanSeconds))
            continue;
        if (fs::remove(p, ec))
            ++removed;
    }
    return removed;
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

static bool sameNameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::optional<std::string> findFileNoCase(const std::string& dir, const std::string& name)
{
    namespace fs = std::filesystem;
    const std::string exact = dir + "/" + name;
    if (fileExists(exact))
        return exact;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (sameNameNoCase(entry, name) && fileExists(dir + "/" + entry))
            return dir + "/" + entry;
    }
    return std::nullopt;
}

} // namespace ravel
