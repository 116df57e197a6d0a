#pragma once
// Resource section of a Windows resource-only module (PE32 or PE32+), read as plain data.
// Nothing here loads, maps or runs the module; every offset and size is checked against
// the module's size, and a file is read only where the tree and the resources asked for lie.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ravel::pe {

// Integer resource types of the executable format.
enum ResType : std::uint16_t {
    RT_CURSOR = 1,
    RT_BITMAP = 2,
    RT_ICON = 3,
    RT_STRING = 6,
    RT_GROUP_CURSOR = 12,
    RT_GROUP_ICON = 14,
};

constexpr std::uint16_t kLangEnUs = 0x0409;

// Packs bigger than this are refused unread; ours are a few hundred KB.
constexpr std::size_t kMaxModuleBytes = 64u << 20;

// A resource type or name: a 16-bit number or a text (kept as the UTF-16 units stored).
struct ResId {
    bool isNumber = true;
    std::uint16_t number = 0;
    std::u16string name;

    static ResId fromNumber(std::uint16_t n);
    // "#12" and "12" are the number 12 (decimal, up to 65535); anything else is a name,
    // held upper-cased as resource compilers store names.
    static ResId parse(std::string_view text);
    static ResId fromName(std::string_view utf8);

    // Names compare without regard to ASCII case, as the platform's lookup does.
    bool matches(const ResId& other) const;
    // 14 or "CUSTOM"
    std::string display() const;
};

struct Resource {
    ResId type;
    ResId name;
    std::uint16_t language = 0;
    std::size_t fileOffset = 0; // of the data in the module's bytes
    std::size_t size = 0;
};

// Where a module's bytes come from: memory, or a file read where asked.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::size_t size() const = 0;
    // All the bytes when they are in memory, else nullptr.
    virtual const std::uint8_t* memory() const = 0;
    // Copies n bytes from offset at; false when they are not all there (a file cut short meanwhile).
    virtual bool read(std::size_t at, std::size_t n, std::uint8_t* out) const = 0;
};

class ResourceModule {
public:
    // Parses headers and the whole resource tree. A malformed module gives nothing and, when
    // asked for, a short reason. A module without a resource section is valid and empty.
    static std::optional<ResourceModule> fromBytes(std::vector<std::uint8_t> bytes,
                                                   std::string* why = nullptr);
    // Keeps the file open and reads only the headers and the resource tree; a resource's bytes
    // are read when first asked for. Files above kMaxModuleBytes are refused unread.
    static std::optional<ResourceModule> fromFile(const std::string& path, std::string* why = nullptr);

    // Every resource in directory order (type, then name, then language).
    const std::vector<Resource>& resources() const { return resources_; }
    // The first language of that type and name, or nullptr.
    const Resource* find(const ResId& type, const ResId& name) const;
    // Empty when a file's bytes can no longer be read (it was cut short meanwhile). The bytes stay
    // valid as long as the module.
    std::span<const std::uint8_t> data(const Resource& r) const;
    // Bytes of the first language of that type and name; nothing when absent.
    std::optional<std::span<const std::uint8_t>> findData(const ResId& type, const ResId& name) const;

    bool isPe32Plus() const { return pe32Plus_; }

private:
    static std::optional<ResourceModule> fromSource(std::shared_ptr<const ByteSource> source, std::string* why);

    std::shared_ptr<const ByteSource> source_;
    std::vector<Resource> resources_;
    bool pe32Plus_ = false;
    // A file's resources read so far (by offset and size), or all of it once that is cheaper.
    mutable std::map<std::pair<std::size_t, std::size_t>, std::vector<std::uint8_t>> loaded_;
    mutable std::size_t loadedBytes_ = 0;
    mutable std::vector<std::uint8_t> whole_;
};

// String-table entry `id` as stored (UTF-16 units); nothing when the entry is absent or empty.
// A pack holds its string tables once per language: the entry comes from `language`, else from
// a table of the same primary language, else English, else the first language that has it
// (a pack of one language reads as it always did).
std::optional<std::u16string> loadString(const ResourceModule& module, std::uint32_t id,
                                         std::uint16_t language = kLangEnUs);
// The entry from that language's table only.
std::optional<std::u16string> loadStringIn(const ResourceModule& module, std::uint32_t id, std::uint16_t language);
// Every language that holds a string table, ascending.
std::vector<std::uint16_t> stringLanguages(const ResourceModule& module);
// Every non-empty entry of every language's string tables, by language and id. Nothing when the
// tables would take more than kMaxModuleBytes (a hostile pack whose tables overlap).
using StringTables = std::map<std::uint16_t, std::map<std::uint32_t, std::u16string>>;
std::optional<StringTables> readStringTables(const ResourceModule& module);

// Longest string the game reads from a pack, in UTF-16 units.
constexpr std::size_t kMaxPackString = 2046;
// String `number` as the game reads it: UTF-8, cut at kMaxPackString units (never inside a
// surrogate pair); "" when there is none.
std::string loadGameString(const ResourceModule& module, int number, std::uint16_t language = kLangEnUs);

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; invalid sequences become U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);

// Little-endian reads from a bounded span; callers check the size first.
inline std::uint16_t u16At(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
inline std::uint32_t u32At(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
inline void putU16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void putU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

} // namespace ravel::pe
