/*
 * Builds a resource-only PE32 DLL from a list of resources, in the layout that the parser in
 * PeResources reads back. resourceSection lays out the three directory levels, the data entries,
 * the names and the 8-aligned data in one buffer addressed from kRsrcRva. writeResourceModule
 * wraps that buffer in a DOS header, PE headers and a single .rsrc section, and computes the
 * checksum last. ResourceModuleBuilder collects raw, bitmap, icon and cursor resources plus
 * per-language strings, and build() hands them to the writer. withStringTables instead copies
 * every non-string resource of a parsed module and replaces its string tables.
 */
#include "rules/packs/PeWriter.h"

#include "rules/packs/PeImages.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>

namespace ravel::pe {

namespace {

constexpr std::uint32_t kFileAlign = 0x200;
constexpr std::uint32_t kSectionAlign = 0x1000;
constexpr std::uint32_t kRsrcRva = 0x1000;
constexpr std::uint32_t kPeAt = 0x80;
constexpr std::uint32_t kOptAt = kPeAt + 24;
constexpr std::uint32_t kOptSize = 224;
// kSectionAt is 0x178, so the section header ends at 0x1A0, inside the first kFileAlign bytes;
// resource data therefore starts at file offset 0x200.
constexpr std::uint32_t kSectionAt = kOptAt + kOptSize;

// alignUp(0x1234, 0x200) is 0x1400.
std::uint32_t alignUp(std::uint32_t v, std::uint32_t a) { return (v + a - 1) / a * a; }

// Loader order: named entries first, sorted by name, then numbered entries ascending.
struct IdLess {
    bool operator()(const ResId& a, const ResId& b) const
    {
        // Named ids compare by raw UTF-16 units, so they are ordered by code unit, with case
        // counted.
        if (a.isNumber != b.isNumber)
            return !a.isNumber;
        return a.isNumber ? a.number < b.number : a.name < b.name;
    }
};

void put16At(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32At(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    put16At(b, at, v & 0xFFFF);
    put16At(b, at + 2, v >> 16);
}

// Sums the file as little-endian 16-bit words, folding the carry back in, and skips the two words
// of the checksum field; an odd last byte counts as a word with high byte 0. For example, 0x1FFFE
// folds to 0xFFFE + 1 = 0xFFFF, and the file length is added at the end.
std::uint32_t peChecksum(const std::vector<std::uint8_t>& file, std::size_t checksumAt)
{
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < file.size(); i += 2) {
        if (i == checksumAt || i == checksumAt + 2)
            continue;
        std::uint32_t word = file[i] | (i + 1 < file.size() ? file[i + 1] << 8 : 0);
        sum += word;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint32_t>(sum + file.size());
}

std::vector<std::uint8_t> resourceSection(const std::vector<ResourceToWrite>& resources)
{
    using Langs = std::map<std::uint16_t, const std::vector<std::uint8_t>*>;
    using Names = std::map<ResId, Langs, IdLess>;
    std::map<ResId, Names, IdLess> tree;
    // A repeated type, name and language keeps only the last data pointer; the pointers refer into
    // resources, which outlives this function's copy of the data.
    for (const ResourceToWrite& r : resources)
        tree[r.type][r.name][r.language] = &r.data;

    // Sizes of the three directory levels, then data entries, names and data.
    std::size_t nameDirs = 0, leaves = 0;
    for (auto& [type, names] : tree) {
        nameDirs += names.size();
        for (auto& [name, langs] : names)
            leaves += langs.size();
    }
    // The root takes 16 bytes plus 8 per type, each type directory 16 plus 8 per name, and each
    // name directory 16 plus 8 per language. One of each gives 24 + 24 + 24 = 72, so the data
    // entries start at 72 and the names at 88.
    std::uint32_t dirBytes = static_cast<std::uint32_t>(16 + 8 * tree.size());
    dirBytes += static_cast<std::uint32_t>(16 * tree.size() + 8 * nameDirs);
    dirBytes += static_cast<std::uint32_t>(16 * nameDirs + 8 * leaves);
    std::uint32_t entryAt = dirBytes;
    std::uint32_t stringAt = entryAt + static_cast<std::uint32_t>(16 * leaves);

    // Directories and data entries are zero-filled placeholders patched below; names and data are
    // appended after them, so offsets taken from out.size() never move.
    std::vector<std::uint8_t> out(stringAt, 0);
    std::map<std::u16string, std::uint32_t> nameOffsets;
    // A number goes into the entry as it is. A name is written once as a 16-bit length plus its
    // units and reused by later ids with the same units; the high bit marks it as a name offset,
    // as readId expects.
    auto nameRef = [&](const ResId& id) -> std::uint32_t {
        if (id.isNumber)
            return id.number;
        auto it = nameOffsets.find(id.name);
        if (it != nameOffsets.end())
            return it->second | 0x80000000u;
        std::uint32_t at = static_cast<std::uint32_t>(out.size());
        putU16(out, static_cast<std::uint32_t>(id.name.size()));
        for (char16_t c : id.name)
            putU16(out, c);
        nameOffsets[id.name] = at;
        return at | 0x80000000u;
    };
    // Fills the named and numbered counts at +12 and +14; IdLess puts named children first, in
    // line with those counts. Language maps have only numbered keys.
    auto dirHeader = [&](std::uint32_t at, const auto& children) {
        std::uint32_t named = 0, numbered = 0;
        for (auto& child : children) {
            if constexpr (std::is_same_v<std::decay_t<decltype(child.first)>, ResId>)
                (child.first.isNumber ? numbered : named)++;
            else
                numbered++;
        }
        put16At(out, at + 12, named);
        put16At(out, at + 14, numbered);
    };

    // Type directories start right after the root, and name directories after all the type
    // directories; each cursor advances through its level in the order the loops visit.
    std::uint32_t typeDirAt = static_cast<std::uint32_t>(16 + 8 * tree.size());
    std::uint32_t nameDirAt = typeDirAt;
    for (auto& [type, names] : tree)
        nameDirAt += static_cast<std::uint32_t>(16 + 8 * names.size());
    std::uint32_t leafEntry = entryAt;

    std::vector<std::pair<std::uint32_t, const std::vector<std::uint8_t>*>> dataEntries;
    dirHeader(0, tree);
    std::uint32_t rootSlot = 16;
    for (auto& [type, names] : tree) {
        put32At(out, rootSlot, nameRef(type));
        put32At(out, rootSlot + 4, typeDirAt | 0x80000000u);
        rootSlot += 8;
        dirHeader(typeDirAt, names);
        std::uint32_t typeSlot = typeDirAt + 16;
        typeDirAt += static_cast<std::uint32_t>(16 + 8 * names.size());
        for (auto& [name, langs] : names) {
            put32At(out, typeSlot, nameRef(name));
            put32At(out, typeSlot + 4, nameDirAt | 0x80000000u);
            typeSlot += 8;
            dirHeader(nameDirAt, langs);
            std::uint32_t langSlot = nameDirAt + 16;
            nameDirAt += static_cast<std::uint32_t>(16 + 8 * langs.size());
            for (auto& [lang, data] : langs) {
                put32At(out, langSlot, lang);
                // Leaf offsets have the high bit clear, which the reader takes as a data entry
                // rather than a subdirectory.
                put32At(out, langSlot + 4, leafEntry);
                langSlot += 8;
                dataEntries.emplace_back(leafEntry, data);
                leafEntry += 16;
            }
        }
    }
    for (auto& [entry, data] : dataEntries) {
        // Each resource's data starts 8-aligned, and its data entry holds an RVA: the section sits
        // at kRsrcRva, so offset 88 becomes 0x1058.
        out.resize(alignUp(static_cast<std::uint32_t>(out.size()), 8), 0);
        put32At(out, entry, kRsrcRva + static_cast<std::uint32_t>(out.size()));
        put32At(out, entry + 4, static_cast<std::uint32_t>(data->size()));
        out.insert(out.end(), data->begin(), data->end());
    }
    out.resize(alignUp(static_cast<std::uint32_t>(out.size()), 8), 0);
    return out;
}

constexpr std::uint8_t kDosStub[] = {0x0E, 0x1F, 0xBA, 0x0E, 0x00, 0xB4, 0x09, 0xCD, 0x21, 0xB8, 0x01, 0x4C, 0xCD, 0x21};
constexpr char kDosText[] = "This program cannot be run in DOS mode.\r\r\n$";

} // namespace

std::vector<std::uint8_t> writeResourceModule(const std::vector<ResourceToWrite>& resources)
{
    std::vector<std::uint8_t> rsrc = resourceSection(resources);
    const auto rsrcSize = static_cast<std::uint32_t>(rsrc.size());
    // rawSize is the section's size in the file and rsrcSize its virtual size; 0x250 bytes of
    // resources take 0x400 in the file.
    const std::uint32_t rawSize = alignUp(rsrcSize, kFileAlign);

    // One kFileAlign block holds every header, which is why SizeOfHeaders and the section's raw
    // pointer are both kFileAlign.
    std::vector<std::uint8_t> f(kFileAlign, 0);
    // DOS header and stub.
    f[0] = 'M';
    f[1] = 'Z';
    put16At(f, 0x02, 0x90);
    put16At(f, 0x04, 3);
    put16At(f, 0x08, 4);
    put16At(f, 0x0C, 0xFFFF);
    put16At(f, 0x10, 0xB8);
    put16At(f, 0x18, 0x40);
    // The offset at 0x3C is where the reader looks for the PE signature.
    put32At(f, 0x3C, kPeAt);
    std::memcpy(&f[0x40], kDosStub, sizeof kDosStub);
    std::memcpy(&f[0x40 + sizeof kDosStub], kDosText, sizeof kDosText - 1);

    // PE signature and file header: i386, one section, an executable DLL without code.
    f[kPeAt] = 'P';
    f[kPeAt + 1] = 'E';
    put16At(f, kPeAt + 4, 0x014C);
    put16At(f, kPeAt + 6, 1);
    put16At(f, kPeAt + 20, kOptSize);
    put16At(f, kPeAt + 22, 0x2000 | 0x0100 | 0x0008 | 0x0004 | 0x0002);

    // Optional header (PE32).
    put16At(f, kOptAt + 0, 0x010B);
    f[kOptAt + 2] = 1;
    put32At(f, kOptAt + 8, rawSize);
    put32At(f, kOptAt + 24, kRsrcRva);
    put32At(f, kOptAt + 28, 0x10000000);
    put32At(f, kOptAt + 32, kSectionAlign);
    put32At(f, kOptAt + 36, kFileAlign);
    put16At(f, kOptAt + 40, 4);
    put16At(f, kOptAt + 48, 4);
    // SizeOfImage covers the headers plus the section, rounded to kSectionAlign: 0x250 bytes give
    // alignUp(0x1250, 0x1000) = 0x2000.
    put32At(f, kOptAt + 56, alignUp(kRsrcRva + rsrcSize, kSectionAlign));
    put32At(f, kOptAt + 60, kFileAlign);
    put16At(f, kOptAt + 68, 2);
    put32At(f, kOptAt + 72, 0x100000);
    put32At(f, kOptAt + 76, 0x1000);
    put32At(f, kOptAt + 80, 0x100000);
    put32At(f, kOptAt + 84, 0x1000);
    // All 16 data directories are declared and only entry 2, the resource table, is filled; the
    // reader needs more than 2 of them to look at it.
    put32At(f, kOptAt + 92, 16);
    put32At(f, kOptAt + 96 + 2 * 8, kRsrcRva);
    put32At(f, kOptAt + 96 + 2 * 8 + 4, rsrcSize);

    // The one section.
    std::memcpy(&f[kSectionAt], ".rsrc", 5);
    put32At(f, kSectionAt + 8, rsrcSize);
    put32At(f, kSectionAt + 12, kRsrcRva);
    put32At(f, kSectionAt + 16, rawSize);
    put32At(f, kSectionAt + 20, kFileAlign);
    put32At(f, kSectionAt + 36, 0x40000040); // initialised data, readable

    f.insert(f.end(), rsrc.begin(), rsrc.end());
    // The section is padded to rawSize, so the file ends on a kFileAlign boundary.
    f.resize(kFileAlign + rawSize, 0);
    // The checksum comes last because it covers every other byte of the finished file, skipping
    // its own four bytes.
    put32At(f, kOptAt + 64, peChecksum(f, kOptAt + 64));
    return f;
}

bool ResourceModuleBuilder::claim(const ResId& type, std::uint16_t id, std::string* why)
{
    // Only numbered names are compared, and types compare through matches(), so named types match
    // regardless of ASCII case.
    for (const ResourceToWrite& r : resources_)
        if (r.type.matches(type) && r.name.isNumber && r.name.number == id) {
            if (why)
                *why = "duplicate resource " + type.display() + " " + std::to_string(id);
            return false;
        }
    return true;
}

bool ResourceModuleBuilder::addString(std::uint32_t id, std::string_view utf8, std::string* why)
{
    return addStringIn(kLangEnUs, id, utf8, why);
}

bool ResourceModuleBuilder::addStringIn(std::uint16_t language, std::uint32_t id, std::string_view utf8,
                                        std::string* why)
{
    // Ids above 65535 are refused, which also keeps their block, id / 16 + 1, at or below 4096.
    if (id > 0xFFFF) {
        if (why)
            *why = "string id above 65535";
        return false;
    }
    std::u16string text = utf8ToUtf16(utf8);
    // The limit counts UTF-16 units after conversion, since each entry's length is stored in 16
    // bits.
    if (text.size() > 0xFFFF) {
        if (why)
            *why = "string longer than 65535 characters";
        return false;
    }
    // Duplicates are checked per language, so the same id may be added once in each language.
    if (!strings_[language].emplace(id, std::move(text)).second) {
        if (why)
            *why = "duplicate string " + std::to_string(id);
        return false;
    }
    return true;
}

bool ResourceModuleBuilder::addRaw(const ResId& type, std::uint16_t id, std::vector<std::uint8_t> data, std::string* why)
{
    if (!claim(type, id, why))
        return false;
    // Resources added here are always numbered and stored under kLangEnUs.
    resources_.push_back({type, ResId::fromNumber(id), kLangEnUs, std::move(data)});
    return true;
}

bool ResourceModuleBuilder::addBitmapFile(std::uint16_t id, std::span<const std::uint8_t> bmp, std::string* why)
{
    auto dib = dibFromBmpFile(bmp, why);
    if (!dib)
        return false;
    return addRaw(ResId::fromNumber(RT_BITMAP), id, std::move(*dib), why);
}

bool ResourceModuleBuilder::addIconFile(std::uint16_t id, std::span<const std::uint8_t> file, bool cursor, std::string* why)
{
    auto images = parseIconFile(file, cursor, why);
    if (!images)
        return false;
    const ResId groupType = ResId::fromNumber(cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON);
    // Only the group id is claimed; image ids come from the per-kind counters.
    if (!claim(groupType, id, why))
        return false;
    std::uint16_t& next = cursor ? nextCursor_ : nextIcon_;
    // The check comes before any id is taken, so the counter never wraps: with next at 0xFFFE and
    // 3 images there is room for only 1, so the call fails.
    if (0xFFFFu - next < images->size()) {
        if (why)
            *why = "too many icon images";
        return false;
    }
    std::vector<std::uint8_t> group;
    // The group header holds reserved 0, type 1 for icons or 2 for cursors, and the image count; a
    // 14-byte entry per image follows.
    putU16(group, 0);
    putU16(group, cursor ? 2 : 1);
    putU16(group, static_cast<std::uint32_t>(images->size()));
    for (IconImage& img : *images) {
        std::uint16_t bits = iconImageBits(img.data);
        std::uint16_t imageId = next++;
        if (cursor) {
            // A stored width or height of 0 is written as 256, and the cursor entry records twice
            // the height.
            putU16(group, img.width ? img.width : 256);
            putU16(group, 2u * (img.height ? img.height : 256));
            putU16(group, 1);
            putU16(group, bits ? bits : 1);
            // The cursor data gains a 4-byte prefix of planesOrHotX and bitsOrHotY, so the
            // recorded size is 4 more than the image.
            putU32(group, static_cast<std::uint32_t>(img.data.size() + 4));
            putU16(group, imageId);
            std::vector<std::uint8_t> data;
            putU16(data, img.planesOrHotX);
            putU16(data, img.bitsOrHotY);
            data.insert(data.end(), img.data.begin(), img.data.end());
            resources_.push_back({ResId::fromNumber(RT_CURSOR), ResId::fromNumber(imageId), kLangEnUs, std::move(data)});
        } else {
            group.push_back(img.width);
            group.push_back(img.height);
            group.push_back(img.colors);
            group.push_back(0);
            putU16(group, img.planesOrHotX ? img.planesOrHotX : 1);
            // Zero planes are written as 1, and zero bits fall back to iconImageBits of the image
            // data.
            putU16(group, img.bitsOrHotY ? img.bitsOrHotY : bits);
            putU32(group, static_cast<std::uint32_t>(img.data.size()));
            putU16(group, imageId);
            resources_.push_back({ResId::fromNumber(RT_ICON), ResId::fromNumber(imageId), kLangEnUs, std::move(img.data)});
        }
    }
    resources_.push_back({groupType, ResId::fromNumber(id), kLangEnUs, std::move(group)});
    return true;
}

std::vector<ResourceToWrite> stringTableResources(const StringTables& tables)
{
    std::vector<ResourceToWrite> out;
    for (const auto& [language, strings] : tables) {
        std::map<std::uint32_t, std::vector<std::uint8_t>> blocks;
        for (const auto& [id, text] : strings) {
            // Each block is built once, on the first id that falls in it: ids 3 and 17 give blocks
            // 1 and 2, and a later id 5 finds block 1 already done.
            const std::uint32_t block = id / 16 + 1;
            if (block > 0xFFFF || blocks.count(block))
                continue;
            std::vector<std::uint8_t> data;
            for (std::uint32_t i = 0; i < 16; ++i) {
                // All 16 slots are written, absent ones as length 0, because readers find an entry
                // by walking the lengths.
                auto it = strings.find((block - 1) * 16 + i);
                const std::u16string empty;
                const std::u16string& s = it == strings.end() ? empty : it->second;
                // Strings longer than 0xFFFF units are cut to fit the 16-bit length.
                putU16(data, static_cast<std::uint32_t>(std::min<std::size_t>(s.size(), 0xFFFF)));
                for (std::size_t k = 0; k < s.size() && k < 0xFFFF; ++k)
                    putU16(data, s[k]);
            }
            blocks.emplace(block, std::move(data));
        }
        // blocks is a map, so each language's blocks come out in ascending number.
        for (auto& [block, data] : blocks)
            out.push_back({ResId::fromNumber(RT_STRING), ResId::fromNumber(static_cast<std::uint16_t>(block)), language,
                           std::move(data)});
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> withStringTables(const ResourceModule& module, const StringTables& tables,
                                                          std::string* why)
{
    std::vector<ResourceToWrite> all;
    std::set<std::string> seen;
    // display() quotes names before ASCII case is folded, so the number 5 and the name "5" stay
    // distinct while "abc" and "ABC" collide.
    auto key = [](const ResId& id) {
        std::string k = id.display();
        std::transform(k.begin(), k.end(), k.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
        return k;
    };
    // Resources may overlap in a hostile pack: copied apart they must still make a pack we read.
    std::size_t total = 0;
    auto tooLarge = [&] {
        if (why)
            *why = "the pack would be too large";
        return std::nullopt;
    };
    for (const Resource& r : module.resources()) {
        // All existing string tables are dropped; the given tables replace them.
        if (r.type.isNumber && r.type.number == RT_STRING)
            continue;
        // Allows 64 bytes per resource beyond its data and keeps the running sum within half of
        // kMaxModuleBytes.
        total += r.size + 64;
        if (total > kMaxModuleBytes / 2)
            return tooLarge();
        // resourceSection would merge two resources that collide here and keep only the last, so
        // they are refused instead.
        if (!seen.insert(key(r.type) + " " + key(r.name) + " " + std::to_string(r.language)).second) {
            if (why)
                *why = "two resources " + r.type.display() + " " + r.name.display() + " in one language";
            return std::nullopt;
        }
        const auto data = module.data(r);
        // data() returns empty when the file can no longer be read, and copying a short span would
        // write a wrong resource.
        if (data.size() != r.size) {
            if (why)
                *why = "resource " + r.type.display() + " " + r.name.display() + " cannot be read";
            return std::nullopt;
        }
        // Each resource is copied into its own vector, so resources that overlap in the source
        // become separate bytes in the output.
        all.push_back({r.type, r.name, r.language, std::vector<std::uint8_t>(data.begin(), data.end())});
    }
    for (ResourceToWrite& s : stringTableResources(tables)) {
        total += s.data.size() + 64;
        if (total > kMaxModuleBytes / 2)
            return tooLarge();
        all.push_back(std::move(s));
    }
    return writeResourceModule(all);
}

std::vector<std::uint8_t> ResourceModuleBuilder::build() const
{
    // resources_ is copied, so build() leaves the builder unchanged and can be called again.
    std::vector<ResourceToWrite> all = resources_;
    for (ResourceToWrite& s : stringTableResources(strings_))
        all.push_back(std::move(s));
    return writeResourceModule(all);
}

} // namespace ravel::pe
