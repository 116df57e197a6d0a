#include "rules/common/Instructions.h"

#include <filesystem>
#include <system_error>

namespace ravel {

std::string instructionsFor(const std::string& readmePath, const std::string& tag)
{
    // "de_AT.UTF-8@euro" -> "de_AT"; "pt-BR" -> "pt_BR". Only letters and "_" reach a file name.
    std::string full;
    for (char c : tag) {
        if (c == '.' || c == '@')
            break;
        if (c == '-')
            c = '_';
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'))
            return readmePath;
        full += c;
    }
    const std::filesystem::path english(readmePath);
    const std::string stem = english.stem().string(), ext = english.extension().string();
    for (const std::string& name : {full, full.substr(0, full.find('_'))}) {
        if (name.empty() || name == "en" || name == "C" || name == "POSIX")
            continue;
        const std::filesystem::path translated = english.parent_path() / (stem + "." + name + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(translated, ec))
            return translated.string();
    }
    return readmePath;
}

} // namespace ravel
