#pragma once
// Writes resource-only modules: a PE32 DLL (i386) with one .rsrc section and no code.
#include "rules/packs/PeResources.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ravel::pe {

struct ResourceToWrite {
    ResId type;
    ResId name;
    std::uint16_t language = kLangEnUs;
    std::vector<std::uint8_t> data;
};

// The whole module file. Entries are sorted as the loader expects (names first, by name;
// then numbers ascending); a duplicate type/name/language keeps the last one given.
std::vector<std::uint8_t> writeResourceModule(const std::vector<ResourceToWrite>& resources);

// The string-table resources of these tables: one set of blocks per language.
std::vector<ResourceToWrite> stringTableResources(const StringTables& tables);
// The module again with these string tables in place of its own; every other resource is kept
// as it is. Nothing when the module holds more than one resource under a type, name and language.
std::optional<std::vector<std::uint8_t>> withStringTables(const ResourceModule& module, const StringTables& tables,
                                                          std::string* why = nullptr);

// Collects a pack's resources the way a resource compiler does, then writes the module.
// Each add* returns false and a reason when the input cannot be stored.
class ResourceModuleBuilder {
public:
    // String-table entry; ids 0..65535, text in UTF-8, at most 65535 UTF-16 units.
    bool addString(std::uint32_t id, std::string_view utf8, std::string* why = nullptr);
    // The same in another language's string table (English is kLangEnUs).
    bool addStringIn(std::uint16_t language, std::uint32_t id, std::string_view utf8, std::string* why = nullptr);
    bool addRaw(const ResId& type, std::uint16_t id, std::vector<std::uint8_t> data, std::string* why = nullptr);
    bool addBitmapFile(std::uint16_t id, std::span<const std::uint8_t> bmp, std::string* why = nullptr);
    // An .ico (or .cur) file: the group under `id`, its images under ids allocated from 1.
    bool addIconFile(std::uint16_t id, std::span<const std::uint8_t> file, bool cursor, std::string* why = nullptr);

    std::vector<std::uint8_t> build() const;

private:
    bool claim(const ResId& type, std::uint16_t id, std::string* why);

    StringTables strings_;
    std::vector<ResourceToWrite> resources_;
    std::uint16_t nextIcon_ = 1, nextCursor_ = 1;
};

} // namespace ravel::pe
