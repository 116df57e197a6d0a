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
#include <map>

#include <fcntl.h>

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

std::optional<FileProblem> notTextReason(std::string_view bytes)
{
    // Read as single bytes, UTF-16 looks like a text with a NUL after every letter: saved back, it
    // would be neither.
    const bool bom16 = bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                                             (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
    if (bom16)
        return FileProblem{FileProblem::Kind::Utf16};
    if (bytes.find('\0') != std::string_view::npos)
        return FileProblem{FileProblem::Kind::NulBytes};
    return std::nullopt;
}

LinesRead readLinesChecked(const std::string& path, std::size_t maxBytes)
{
    FileRead f = readFileChecked(path, maxBytes);
    LinesRead r;
    r.status = f.status;
    r.reason = f.reason;
    if (f.status == FileRead::Status::Ok) {
        const std::string_view bytes(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
        if (auto problem = notTextReason(bytes)) {
            r.status = FileRead::Status::Unreadable;
            r.reason = *problem;
            return r;
        }
    }
    if (f.status == FileRead::Status::Ok)
        r.lines = decodeTextLines(std::string_view(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size()));
    return r;
}

namespace {

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr std::string_view kTempMark = ".ravelnook-save-";

} // namespace

std::optional<std::string> followLinks(const std::string& path, FileProblem* why)
{
    std::string at = path;
    // The kernel's own limit on links in a row.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return at; // nothing there yet: a write makes it
            if (why)
                *why = FileProblem::system(errno);
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode))
            return at;
        std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
        if (n < 0) {
            if (why)
                *why = FileProblem::system(errno);
            return std::nullopt;
        }
        to.resize(static_cast<std::size_t>(n));
        at = !to.empty() && to.front() == '/' ? to : folderOf(at) + "/" + to;
    }
    if (why)
        *why = FileProblem::system(ELOOP);
    return std::nullopt;
}

std::string tempNamePrefix(std::string_view fileName)
{
    return "." + std::string(fileName) + std::string(kTempMark);
}

SafeWrite writeFileThrough(const std::string& path, std::string_view bytes)
{
    SafeWrite out;
    auto fail = [&out](int err) {
        out.ok = false;
        out.why = FileProblem::system(err != 0 ? err : EIO);
        return out;
    };
    // A link stays a link: its target is replaced, in the target's own folder.
    const auto target = followLinks(path, &out.why);
    if (!target)
        return out;
    out.target = *target;

    struct stat old {};
    const bool existed = ::stat(target->c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) {
        out.why = {FileProblem::Kind::Folder};
        return out;
    }
    if (existed && !S_ISREG(old.st_mode)) {
        out.why = {FileProblem::Kind::NotAFile};
        return out;
    }
    if (existed && old.st_nlink > 1)
        out.otherNames = static_cast<int>(old.st_nlink - 1);

    // Plain system calls: every short write, flush and close is checked, so a full disk can
    // never leave a truncated file in place of the old one.
    std::string tmp = folderOf(*target) + "/" + tempNamePrefix(nameOf(*target)) + "XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    int err = 0;
    auto check = [&err](bool good) {
        if (!good && err == 0)
            err = errno != 0 ? errno : EIO;
        return good;
    };
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        errno = 0;
        // A megabyte at a time, for the same reason reads are cut so (readFileChecked).
        const ssize_t n = ::write(fd, bytes.data() + done, std::min<std::size_t>(bytes.size() - done, 1u << 20));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (!check(n > 0))
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    // The player's own choice of mode and owner stays; a new file gets the usual 0644.
    ok = ok && check(::fchmod(fd, existed ? (old.st_mode & 07777) : 0644) == 0);
    if (ok && existed && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        [[maybe_unused]] const int kept = ::fchown(fd, old.st_uid, old.st_gid); // only root may; else ours
    }
    ok = ok && check(::fsync(fd) == 0);
    ok = check(::close(fd) == 0) && ok;
    ok = ok && check(::rename(tmp.c_str(), target->c_str()) == 0);
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail(err);
    }
    // The rename itself reaches the disk with the folder.
    if (const int dir = ::open(folderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    out.ok = true;
    return out;
}

bool writeFileSafely(const std::string& path, const std::string& bytes, FileProblem* why)
{
    SafeWrite w = writeFileThrough(path, bytes);
    if (!w.ok && why)
        *why = w.why.empty() ? FileProblem{FileProblem::Kind::Unknown} : w.why;
    return w.ok;
}

bool isOwnTempFileName(std::string_view name, const std::vector<std::string>& fileNames)
{
    for (const auto& f : fileNames) {
        const std::string prefix = tempNamePrefix(f);
        if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view tail = name.substr(prefix.size());
        if (std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            return true;
    }
    return false;
}

int removeStaleTempFiles(const std::string& dir, const std::vector<std::string>& fileNames, int olderThanSeconds)
{
    namespace fs = std::filesystem;
    // A save through a link leaves its temporary file beside the link's target.
    std::map<std::string, std::vector<std::string>> places{{dir, fileNames}};
    for (const auto& f : fileNames) {
        const auto target = followLinks(dir + "/" + f, nullptr);
        if (target && folderOf(*target) != dir)
            places[folderOf(*target)].push_back(nameOf(*target));
        else if (target && nameOf(*target) != f)
            places[dir].push_back(nameOf(*target));
    }
    std::error_code ec;
    int removed = 0;
    const auto now = fs::file_time_type::clock::now();
    for (const auto& [folder, names] : places) {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& p = it->path();
            std::error_code fileEc;
            if (!isOwnTempFileName(p.filename().string(), names) || !it->is_regular_file(fileEc) ||
                it->is_symlink(fileEc))
                continue;
            const auto written = fs::last_write_time(p, fileEc);
            if (fileEc || now - written < std::chrono::seconds(olderThanSeconds))
                continue;
            if (fs::remove(p, fileEc))
                ++removed;
        }
        ec.clear();
    }
    return removed;
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void setAsideDamaged(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (!ec && (fs::is_regular_file(st) || fs::is_symlink(st)))
        fs::rename(path, path + ".damaged", ec);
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
