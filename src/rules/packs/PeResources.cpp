/*
 * Parses the resource tree of a PE32 or PE32+ module into a flat list of Resource records, then
 * serves their bytes and string tables. A Reader turns a ByteSource (bytes in memory, or an open
 * file read in 4 KB blocks) into bounded little-endian reads. Parser::headers must run first,
 * because it fills the section list that mapRva uses; Parser::tree then walks the three directory
 * levels. ResourceModule keeps the source so that data() can fetch a resource later and cache what
 * it reads. The string functions decode 16-entry string blocks on top of data(), and the UTF
 * converters serve names and game strings.
 */
#include "rules/packs/PeResources.h"

#include "rules/common/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ravel::pe {

ResId ResId::fromNumber(std::uint16_t n)
{
    ResId id;
    id.number = n;
    return id;
}

ResId ResId::parse(std::string_view text)
{
    // The '#' is dropped only for the number test, so a text that falls back to a name keeps it:
    // "#ABC" becomes the name "#ABC".
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#')
        digits.remove_prefix(1);
    // Allowing at most five digits keeps stoul from throwing on overflow. The 0xFFFF test then
    // turns 65536 to 99999 into names, so "70000" is the name "70000".
    if (!digits.empty() && digits.size() <= 5 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        unsigned long v = std::stoul(std::string(digits));
        if (v <= 0xFFFF)
            return fromNumber(static_cast<std::uint16_t>(v));
    }
    return fromName(text);
}

ResId ResId::fromName(std::string_view utf8)
{
    ResId id;
    id.isNumber = false;
    id.name = utf8ToUtf16(utf8);
    // Only ASCII letters are upper-cased; other UTF-16 units stay as given, in line with the
    // ASCII-only folding in matches().
    for (char16_t& c : id.name)
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
    return id;
}

static char16_t upperAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool ResId::matches(const ResId& other) const
{
    // A number never matches a name, even when the name's text is all digits.
    if (isNumber != other.isNumber)
        return false;
    if (isNumber)
        return number == other.number;
    // Equal length is checked first, so std::equal never reads past the end of other.name.
    return name.size() == other.name.size() &&
           std::equal(name.begin(), name.end(), other.name.begin(),
                      [](char16_t a, char16_t b) { return upperAscii(a) == upperAscii(b); });
}

std::string ResId::display() const
{
    if (isNumber)
        return std::to_string(number);
    // Names are quoted, so the number 5 and the name "5" display differently.
    return "\"" + utf16ToUtf8(name) + "\"";
}

namespace {

// Bounds of a hostile tree: no pack of ours comes near them.
constexpr std::size_t kMaxEntriesRead = 1u << 18;
// Parsing fails rather than truncating once any of these bounds is passed.
constexpr std::size_t kMaxResources = 1u << 16;
constexpr std::uint16_t kMaxSections = 96;

struct Section {
    // Fields come in the order headers() pushes them: virtual address, virtual size, raw size and
    // raw file offset.
    std::uint32_t va, vsize, rawSize, rawPtr;
};

// The parser's view of the bytes: little-endian reads at absolute offsets, zero past the end.
// A file is read in blocks as the parser reaches them, so only the headers and the resource
// tree are read, not the pictures and sounds.
class Reader {
public:
    // memory_ is taken once; when it is non-null, every read bypasses the block cache.
    explicit Reader(const ByteSource& source) : source_(source), memory_(source.memory()) {}

    std::size_t size() const { return source_.size(); }

    std::uint8_t u8(std::size_t at) { return byteAt(at); }
    std::uint16_t u16(std::size_t at) { return static_cast<std::uint16_t>(byteAt(at) | byteAt(at + 1) << 8); }
    std::uint32_t u32(std::size_t at)
    {
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    }

private:
    static constexpr std::size_t kBlock = 4096;

    // Offsets at or past size() read as 0, so u16 and u32 near the end never fail; callers must
    // check ranges themselves.
    std::uint8_t byteAt(std::size_t at)
    {
        if (at >= size())
            return 0;
        if (memory_)
            return memory_[at];
        const std::size_t index = at / kBlock;
        auto it = blocks_.find(index);
        if (it == blocks_.end()) {
            // The last block is shorter: in a 5000-byte file, block 1 starts at 4096 and holds 904
            // bytes.
            const std::size_t from = index * kBlock, n = std::min(kBlock, size() - from);
            std::vector<std::uint8_t> block(n);
            if (!source_.read(from, n, block.data()))
                block.assign(n, 0); // changed under us: reads as zeros, and the checks refuse it
            // Blocks stay cached for the Reader's lifetime, so each one is read from the source at
            // most once per parse.
            it = blocks_.emplace(index, std::move(block)).first;
        }
        return it->second[at - index * kBlock];
    }

    const ByteSource& source_;
    const std::uint8_t* memory_;
    std::unordered_map<std::size_t, std::vector<std::uint8_t>> blocks_;
};

class Parser {
public:
    Parser(Reader& file, std::string& why) : file_(file), why_(why) {}

    // Only the first reason is kept, so the message names the innermost check that failed, not the
    // callers that return false after it.
    bool fail(const char* reason)
    {
        if (why_.empty())
            why_ = reason;
        return false;
    }

    // File offset and the bytes that follow it inside one section's stored data.
    bool mapRva(std::uint32_t rva, std::size_t& offset, std::size_t& avail) const
    {
        // A section covers max(vsize, rawSize) bytes from its va, and the first section that
        // covers rva wins. Only its first rawSize bytes are stored in the file, so an rva in the
        // tail beyond them is refused.
        for (const Section& s : sections_) {
            std::uint64_t extent = std::max(s.vsize, s.rawSize);
            if (rva < s.va || rva - s.va >= extent)
                continue;
            std::uint64_t delta = rva - s.va;
            std::uint64_t raw = std::min<std::uint64_t>(s.rawSize, extent);
            if (delta >= raw || s.rawPtr >= file_.size())
                return false;
            offset = static_cast<std::size_t>(s.rawPtr + delta);
            std::uint64_t inFile = file_.size() > offset ? file_.size() - offset : 0;
            // avail is capped by both the section's stored bytes and the file's end. For example,
            // rawPtr 0x400, rawSize 0x200, a 0x500-byte file and delta 0x10 give offset 0x410 and
            // avail min(0x1F0, 0xF0) = 0xF0.
            avail = static_cast<std::size_t>(std::min<std::uint64_t>(raw - delta, inFile));
            return true;
        }
        return false;
    }

    bool headers(bool& pe32Plus, std::uint32_t& rsrcRva, std::uint32_t& rsrcSize)
    {
        const std::size_t size = file_.size();
        if (size < 64 || file_.u8(0) != 'M' || file_.u8(1) != 'Z')
            return fail("not a Windows module (no MZ header)");
        // The u32 at 0x3C locates the PE signature. It is compared with size before use, so size -
        // peAt cannot wrap.
        std::uint32_t peAt = file_.u32(0x3C);
        // The 24 bytes are the 4-byte signature plus the 20-byte file header, whose section count
        // sits at +6 and optional header size at +20.
        if (peAt > size || size - peAt < 24)
            return fail("truncated PE header");
        if (file_.u8(peAt) != 'P' || file_.u8(peAt + 1) != 'E' || file_.u8(peAt + 2) != 0 || file_.u8(peAt + 3) != 0)
            return fail("not a PE module (no PE signature)");
        std::uint16_t nSections = file_.u16(peAt + 6);
        std::uint16_t optSize = file_.u16(peAt + 20);
        std::size_t opt = peAt + 24;
        if (nSections > kMaxSections)
            return fail("too many sections");
        // optSize must at least hold the 2-byte magic; size - opt cannot wrap because peAt + 24 <=
        // size was checked.
        if (size - opt < optSize || optSize < 2)
            return fail("truncated optional header");
        std::uint16_t magic = file_.u16(opt);
        std::size_t countAt, dirsAt;
        // The data-directory count and array sit 16 bytes later in PE32+: offsets 92 and 96 for
        // PE32, 108 and 112 for PE32+.
        if (magic == 0x10B) {
            countAt = 92;
            dirsAt = 96;
        } else if (magic == 0x20B) {
            countAt = 108;
            dirsAt = 112;
            pe32Plus = true;
        } else {
            return fail("unknown optional header magic");
        }
        rsrcRva = rsrcSize = 0;
        if (optSize >= countAt + 4) {
            std::uint32_t nDirs = file_.u32(opt + countAt);
            // The resource table is data directory 2, and each directory is 8 bytes of rva and
            // size, so for PE32 it sits at opt + 112.
            std::size_t resDir = dirsAt + 2 * 8;
            // A module with three or fewer directories, or with a short optional header, keeps
            // rsrcRva 0 and is taken as having no resources.
            if (nDirs > 2 && optSize >= resDir + 8) {
                rsrcRva = file_.u32(opt + resDir);
                rsrcSize = file_.u32(opt + resDir + 4);
            }
        }
        std::size_t table = opt + optSize;
        // Dividing rather than multiplying avoids overflow; each section header is 40 bytes, and
        // table <= size holds from the check above.
        if ((size - table) / 40 < nSections)
            return fail("truncated section table");
        for (std::uint16_t i = 0; i < nSections; ++i) {
            std::size_t at = table + i * 40u;
            // Each 40-byte header holds the virtual address at +12, the virtual size at +8, the
            // raw size at +16 and the raw pointer at +20.
            sections_.push_back({file_.u32(at + 12), file_.u32(at + 8), file_.u32(at + 16), file_.u32(at + 20)});
        }
        return true;
    }

    bool tree(std::uint32_t rsrcRva, std::vector<Resource>& out)
    {
        std::size_t off, avail;
        // Every offset in the tree is relative to where rsrcRva lands in the file, and avail
        // bounds every read inside it.
        if (!mapRva(rsrcRva, off, avail))
            return fail("resource directory outside the file");
        rootAt_ = off;
        rootSize_ = avail;
        ResId none;
        // Level 0 starts with no type and no name; directory() fills them in as it descends.
        return directory(0, 0, none, none, out);
    }

private:
    // Reads inside the resource section, at offsets from its start.
    std::uint16_t rootU16(std::size_t at) { return file_.u16(rootAt_ + at); }
    std::uint32_t rootU32(std::size_t at) { return file_.u32(rootAt_ + at); }

    bool readId(std::uint32_t raw, ResId& id)
    {
        // With the high bit clear, the low 16 bits are an integer id. With it set, the rest is an
        // offset in the resource section to a 16-bit length followed by that many UTF-16 units.
        if (!(raw & 0x80000000u)) {
            id = ResId::fromNumber(static_cast<std::uint16_t>(raw));
            return true;
        }
        std::size_t at = raw & 0x7FFFFFFFu;
        if (at > rootSize_ || rootSize_ - at < 2)
            return fail("resource name outside the file");
        std::size_t len = rootU16(at);
        // The length in units is compared with half the remaining bytes, so a length of 0xFFFF
        // near the end fails instead of reading beyond the section.
        if ((rootSize_ - at - 2) / 2 < len)
            return fail("resource name outside the file");
        // Names keep their stored case; matches() folds ASCII case when comparing.
        id.isNumber = false;
        id.number = 0;
        id.name.resize(len);
        for (std::size_t i = 0; i < len; ++i)
            id.name[i] = static_cast<char16_t>(rootU16(at + 2 + 2 * i));
        return true;
    }

    // level is 0 for the type directory, 1 for a type's names and 2 for a name's languages; type
    // and name carry the ids from the levels above.
    bool directory(std::size_t at, int level, const ResId& type, const ResId& name, std::vector<Resource>& out)
    {
        // Each directory may be reached once: a second visit is a loop or a shared subtree.
        if (!visited_.insert(at).second)
            return fail("resource directory loop");
        // A directory has a 16-byte header whose named and numbered entry counts sit at +12 and
        // +14; its entries follow as 8-byte id/target pairs.
        if (at > rootSize_ || rootSize_ - at < 16)
            return fail("resource directory outside the file");
        std::size_t count = std::size_t{rootU16(at + 12)} + rootU16(at + 14);
        if ((rootSize_ - at - 16) / 8 < count)
            return fail("resource directory outside the file");
        // The count is summed over the whole tree, so many small directories cannot add up past
        // kMaxEntriesRead.
        entriesRead_ += count;
        if (entriesRead_ > kMaxEntriesRead)
            return fail("too many resource entries");
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t e = at + 16 + 8 * i;
            std::uint32_t rawId = rootU32(e);
            std::uint32_t target = rootU32(e + 4);
            bool isDir = (target & 0x80000000u) != 0;
            target &= 0x7FFFFFFFu;
            // Entries at levels 0 and 1 must point to subdirectories; level-2 entries are
            // languages that point to 16-byte data entries.
            if (level < 2) {
                if (!isDir)
                    return fail("resource directory entry without a subdirectory");
                ResId id;
                if (!readId(rawId, id))
                    return false;
                // Level 0 passes the new id down as the type and level 1 passes it as the name;
                // each keeps the other id from its caller.
                bool ok = level == 0 ? directory(target, 1, id, name, out) : directory(target, 2, type, id, out);
                if (!ok)
                    return false;
            } else {
                if (isDir)
                    return fail("resource directory nested too deep");
                if (target > rootSize_ || rootSize_ - target < 16)
                    return fail("resource data entry outside the file");
                std::uint32_t rva = rootU32(target);
                std::uint32_t size = rootU32(target + 4);
                // At level 2 the entry id is the language, so only its low 16 bits are kept;
                // fileOffset stays 0 for an empty resource.
                Resource r{type, name, static_cast<std::uint16_t>(rawId), 0, size};
                std::size_t avail = 0;
                // A size beyond the file is refused before mapping, so avail < size below is the
                // remaining bound.
                if (size > file_.size())
                    return fail("resource size beyond the end of the file");
                if (size > 0) {
                    // The data rva goes through the section map again, so data may lie in any
                    // section. For example, a size of 100 with only 60 bytes left in its section
                    // fails.
                    if (!mapRva(rva, r.fileOffset, avail) || avail < size)
                        return fail("resource data beyond the end of its section");
                }
                if (out.size() >= kMaxResources)
                    return fail("too many resources");
                out.push_back(std::move(r));
            }
        }
        return true;
    }

    Reader& file_;
    std::string& why_;
    std::vector<Section> sections_;
    std::size_t rootAt_ = 0;
    std::size_t rootSize_ = 0;
    std::set<std::size_t> visited_;
    std::size_t entriesRead_ = 0;
};

// All the bytes in memory.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::size_t size() const override { return bytes_.size(); }
    const std::uint8_t* memory() const override { return bytes_.data(); }
    bool read(std::size_t at, std::size_t n, std::uint8_t* out) const override
    {
        // Testing at > size first keeps size - at from wrapping.
        if (at > bytes_.size() || bytes_.size() - at < n)
            return false;
        std::copy_n(bytes_.data() + at, n, out);
        return true;
    }

private:
    std::vector<std::uint8_t> bytes_;
};

// A file kept open and read where asked. Held open, it reads the same file even when another
// takes its name; a file cut short meanwhile reads as missing data, never past its end.
class FileSource : public ByteSource {
public:
    ~FileSource() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    static std::shared_ptr<FileSource> open(const std::string& path, const char** why)
    {
        auto f = std::make_shared<FileSource>();
        // O_NONBLOCK keeps open() from waiting on a FIFO, which the S_ISREG test then refuses. The
        // type and size are taken from the opened descriptor, not from the path.
        f->fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        struct stat st {};
        if (f->fd_ < 0 || ::fstat(f->fd_, &st) != 0) {
            *why = "unreadable";
            return nullptr;
        }
        if (!S_ISREG(st.st_mode)) {
            *why = "not a regular file";
            return nullptr;
        }
        if (static_cast<std::uintmax_t>(st.st_size) > kMaxModuleBytes) {
            *why = "file too large";
            return nullptr;
        }
        // size_ is fixed at open. If the file later shrinks, pread returns 0 early, and read()
        // reports that as false.
        f->size_ = static_cast<std::size_t>(st.st_size);
        return f;
    }
    std::size_t size() const override { return size_; }
    const std::uint8_t* memory() const override { return nullptr; }
    bool read(std::size_t at, std::size_t n, std::uint8_t* out) const override
    {
        if (at > size_ || size_ - at < n)
            return false;
        while (n > 0) {
            const ssize_t got = ::pread(fd_, out, n, static_cast<off_t>(at));
            // Interrupted reads are retried, and a short read continues from where it stopped.
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            out += got;
            at += static_cast<std::size_t>(got);
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int fd_ = -1;
    std::size_t size_ = 0;
};

} // namespace

std::optional<ResourceModule> ResourceModule::fromSource(std::shared_ptr<const ByteSource> source, std::string* why)
{
    std::string reason;
    ResourceModule m;
    m.source_ = std::move(source);
    // Every source is bounded here before any byte is read.
    if (m.source_->size() > kMaxModuleBytes) {
        if (why)
            *why = "file too large";
        return std::nullopt;
    }
    Reader reader(*m.source_);
    Parser p(reader, reason);
    std::uint32_t rva = 0, size = 0;
    bool ok = p.headers(m.pe32Plus_, rva, size);
    // tree() relies on the sections_ that headers() filled, so it runs only after headers()
    // succeeds, and only when there is a resource directory.
    if (ok && rva != 0 && size != 0)
        ok = p.tree(rva, m.resources_);
    if (!ok) {
        if (why)
            *why = reason;
        return std::nullopt;
    }
    // The Reader and its cached blocks end here; only source_, the parsed list and the PE32+ flag
    // stay with the module.
    return m;
}

std::optional<ResourceModule> ResourceModule::fromBytes(std::vector<std::uint8_t> bytes, std::string* why)
{
    if (bytes.size() > kMaxModuleBytes) {
        if (why)
            *why = "file too large";
        return std::nullopt;
    }
    return fromSource(std::make_shared<MemorySource>(std::move(bytes)), why);
}

std::optional<ResourceModule> ResourceModule::fromFile(const std::string& path, std::string* why)
{
    auto fail = [&](const char* reason) -> std::optional<ResourceModule> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    std::error_code ec;
    // A path that is missing, or that names a directory or device, is refused with a reason before
    // opening; the error_code overloads keep filesystem errors from throwing.
    if (!std::filesystem::is_regular_file(path, ec))
        return fail(std::filesystem::exists(path, ec) ? "not a regular file" : "no such file");
    const char* reason = "file too large or unreadable";
    auto file = FileSource::open(path, &reason);
    if (!file)
        return fail(reason);
    return fromSource(std::move(file), why);
}

const Resource* ResourceModule::find(const ResId& type, const ResId& name) const
{
    // This is a linear scan in directory order, so the first language stored under that type and
    // name wins.
    for (const Resource& r : resources_)
        if (r.type.matches(type) && r.name.matches(name))
            return &r;
    return nullptr;
}

std::span<const std::uint8_t> ResourceModule::data(const Resource& r) const
{
    // An empty resource, or a module without a source, gives an empty span.
    if (r.size == 0 || !source_)
        return {};
    // In memory, the span points into the source's own bytes; the parse already checked that
    // fileOffset + size fits in the file.
    if (const std::uint8_t* memory = source_->memory())
        return {memory + r.fileOffset, r.size};
    // From a file: read at the first request and kept with the module. Resources may overlap in
    // a hostile pack; once what was read passes the file's size, the whole file is read once
    // and serves the rest, so memory stays within twice the file.
    if (!whole_.empty())
        return {whole_.data() + r.fileOffset, r.size};
    // Entries are keyed by offset and size, so two resources with identical extents share one
    // copy.
    const auto key = std::make_pair(r.fileOffset, r.size);
    if (auto it = loaded_.find(key); it != loaded_.end())
        return it->second;
    // For example, with a 100 KB file and 70 KB loaded, a 40 KB request reads the whole file,
    // since 110 KB would pass its size.
    if (loadedBytes_ + r.size > source_->size()) {
        std::vector<std::uint8_t> all(source_->size());
        // A failed read returns empty and leaves the cache unchanged, so a later call tries again.
        if (!source_->read(0, all.size(), all.data()))
            return {};
        whole_ = std::move(all);
        return {whole_.data() + r.fileOffset, r.size};
    }
    std::vector<std::uint8_t> bytes(r.size);
    if (!source_->read(r.fileOffset, r.size, bytes.data()))
        return {};
    loadedBytes_ += r.size;
    // std::map nodes do not move on insert, so spans handed out earlier stay valid; those from
    // loaded_ also survive whole_ being filled.
    return loaded_.emplace(key, std::move(bytes)).first->second;
}

std::optional<std::span<const std::uint8_t>> ResourceModule::findData(const ResId& type, const ResId& name) const
{
    const Resource* r = find(type, name);
    if (!r)
        return std::nullopt;
    // An empty span here means the resource is present but empty or unreadable, unlike nullopt,
    // which means it is absent.
    return data(*r);
}

namespace {

// Entry `index` (0..15) of one string block; nothing when absent, empty or cut short.
std::optional<std::u16string> blockEntry(std::span<const std::uint8_t> b, std::uint32_t index)
{
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < 16; ++i) {
        // at never passes b.size(), because each step adds only lengths that were checked to fit.
        if (b.size() - at < 2)
            return std::nullopt;
        // Each entry is a 16-bit length in units followed by that many UTF-16 units; reaching
        // index 2 means skipping entries 0 and 1 by their lengths.
        std::size_t len = u16At(b, at);
        at += 2;
        if ((b.size() - at) / 2 < len)
            return std::nullopt;
        if (i == index) {
            // A zero-length entry counts as absent, which lets loadString move on to the next
            // table.
            if (len == 0)
                return std::nullopt;
            std::u16string s(len, u'\0');
            for (std::size_t k = 0; k < len; ++k)
                s[k] = static_cast<char16_t>(u16At(b, at + 2 * k));
            return s;
        }
        at += 2 * len;
    }
    return std::nullopt;
}

bool isStringTable(const Resource& r)
{
    // Only numbered blocks count; a string table stored under a name is ignored by every string
    // function.
    return r.type.isNumber && r.type.number == RT_STRING && r.name.isNumber;
}

} // namespace

std::optional<std::u16string> loadStringIn(const ResourceModule& module, std::uint32_t id, std::uint16_t language)
{
    // Block n holds ids (n-1)*16 to (n-1)*16+15, so id 35 is entry 3 of block 3.
    const std::uint32_t block = id / 16 + 1;
    // Ids from 1048560 upward would need block 65536, which a 16-bit name cannot hold.
    if (block > 0xFFFF)
        return std::nullopt;
    // Only the first table of that block and language is read; if its entry is empty, the result
    // is nothing, with no fallback.
    for (const Resource& r : module.resources())
        if (isStringTable(r) && r.name.number == block && r.language == language)
            return blockEntry(module.data(r), id % 16);
    return std::nullopt;
}

std::optional<std::u16string> loadString(const ResourceModule& module, std::uint32_t id, std::uint16_t language)
{
    const std::uint32_t block = id / 16 + 1;
    if (block > 0xFFFF)
        return std::nullopt;
    // Each table of that block, best first: the language, its primary language, English, the rest.
    auto rank = [&](std::uint16_t lang) {
        if (lang == language)
            return 0;
        // The low 10 bits are the primary language, so asking for 0x0809 ranks a 0x0409 table 1.
        if ((lang & 0x3FF) == (language & 0x3FF))
            return 1;
        if (lang == kLangEnUs)
            return 2;
        if ((lang & 0x3FF) == (kLangEnUs & 0x3FF))
            return 3;
        return 4;
    };
    std::vector<std::pair<int, const Resource*>> tables;
    for (const Resource& r : module.resources())
        if (isStringTable(r) && r.name.number == block)
            tables.emplace_back(rank(r.language), &r);
    // stable_sort keeps directory order within a rank, so ties go to the table listed first.
    std::stable_sort(tables.begin(), tables.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A table whose entry is empty or cut short is passed over for the next one rather than ending
    // the search.
    for (const auto& [rankOf, r] : tables)
        if (auto s = blockEntry(module.data(*r), id % 16))
            return s;
    return std::nullopt;
}

std::vector<std::uint16_t> stringLanguages(const ResourceModule& module)
{
    std::set<std::uint16_t> languages;
    for (const Resource& r : module.resources())
        if (isStringTable(r))
            languages.insert(r.language);
    // std::set both removes duplicates and gives ascending order.
    return {languages.begin(), languages.end()};
}

std::optional<StringTables> readStringTables(const ResourceModule& module)
{
    StringTables tables;
    std::size_t copied = 0;
    for (const Resource& r : module.resources()) {
        // Block 0 is skipped because (0 - 1) * 16 would wrap the id.
        if (!isStringTable(r) || r.name.number == 0)
            continue;
        // Indexing creates the language's map before its blocks are read, which is why empty maps
        // are erased afterwards.
        auto& table = tables[r.language];
        const auto data = module.data(r);
        for (std::uint32_t i = 0; i < 16; ++i)
            if (auto s = blockEntry(data, i)) {
                // The bytes copied are counted as twice the units; blocks that share data are
                // counted each time, and the cap stops that sum.
                copied += 2 * s->size();
                if (copied > kMaxModuleBytes)
                    return std::nullopt;
                // A later block with the same number and language overwrites earlier entries at
                // the same ids.
                table[(r.name.number - 1u) * 16u + i] = std::move(*s);
            }
    }
    // A language whose tables hold nothing (or nothing that reads) holds no strings.
    std::erase_if(tables, [](const auto& entry) { return entry.second.empty(); });
    return tables;
}

static void appendUtf8(std::string& out, char32_t cp)
{
    // Each code point takes one to four bytes by range: U+00E9 becomes C3 A9 and U+1F600 becomes
    // F0 9F 98 80.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one combines: D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = U+1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            // Any remaining surrogate, whether a high one without a low or a lone low one, becomes
            // U+FFFD and consumes one unit.
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        char32_t cp = 0xFFFD;
        std::size_t n = 1;
        if (b < 0x80) {
            cp = b;
        } else {
            // The lead byte gives the sequence length; continuation bytes and bytes F8 to FF give
            // 0 and become U+FFFD.
            std::size_t need = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
            if (need && i + need <= text.size()) {
                // 0x7F >> need keeps the lead byte's payload bits: 5 for two bytes, 4 for three, 3
                // for four. C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = U+00E9.
                char32_t v = b & (0x7F >> need);
                bool ok = true;
                for (std::size_t k = 1; k < need; ++k) {
                    auto c = static_cast<unsigned char>(text[i + k]);
                    if ((c & 0xC0) != 0x80) {
                        ok = false;
                        break;
                    }
                    v = (v << 6) | (c & 0x3F);
                }
                static const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
                // Overlong forms, values past U+10FFFF and encoded surrogates are refused. On
                // refusal only the lead byte is consumed, so the next byte is decoded afresh.
                if (ok && v >= least[need] && v <= 0x10FFFF && !(v >= 0xD800 && v < 0xE000)) {
                    cp = v;
                    n = need;
                }
            }
        }
        // Code points above U+FFFF are split into a high and a low surrogate.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += n;
    }
    return out;
}

std::string loadGameString(const ResourceModule& module, int number, std::uint16_t language)
{
    // Zero and negative numbers give "" without a lookup.
    if (number < 1)
        return {};
    auto text = loadString(module, static_cast<std::uint32_t>(number), language);
    if (!text)
        return {};
    // The cut counts UTF-16 units; if unit 2046 is a high surrogate whose low half was cut off, it
    // is dropped, leaving 2045.
    if (text->size() > kMaxPackString) {
        text->resize(kMaxPackString);
        // Never leave half of a surrogate pair at the cut.
        if (text->back() >= 0xD800 && text->back() < 0xDC00)
            text->pop_back();
    }
    return utf16ToUtf8(*text);
}

} // namespace ravel::pe
