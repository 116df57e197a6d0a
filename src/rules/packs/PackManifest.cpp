/*
 * Reads a pack manifest line by line and feeds each resource it names into a
 * ResourceModuleBuilder. readManifest splits the bytes into lines, drops a trailing CR, skips
 * blank and "#" lines and passes each remaining line to addLine together with the current
 * language. addLine may change that language on a "language" line, and the new value carries to
 * later string lines. For the other commands addLine parses the id, reads the named file through
 * the size-capped readInput, checks the bytes and calls the matching builder method. The first
 * failing line stops the read, and its reason gets the manifest path and line number in front.
 */
#include "rules/packs/PackManifest.h"

#include "rules/common/FileBytes.h"

#include "rules/packs/PackStrings.h"
#include "rules/packs/PeResources.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace ravel {

namespace {

using pe::ResId;

// Every file read here, the manifest included, is capped at the same byte limit as a whole module.
constexpr std::size_t kMaxInputBytes = pe::kMaxModuleBytes;

// Returns the bytes, or nothing with `why` set: "cannot read" when the path is not a regular file
// or the read fails, and "too large" when the size cannot be taken or exceeds the cap.
std::optional<std::vector<std::uint8_t>> readInput(const std::filesystem::path& path, std::string& why)
{
    std::error_code ec;
    // With an error_code, a missing path gives false instead of throwing, so it reports as "cannot
    // read".
    if (!std::filesystem::is_regular_file(path, ec)) {
        why = "cannot read '" + path.string() + "'";
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxInputBytes) {
        why = "'" + path.string() + "' is too large";
        return std::nullopt;
    }
    auto bytes = readWholeFile(path.string(), kMaxInputBytes);
    if (!bytes)
        why = "cannot read '" + path.string() + "'";
    return bytes;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Skips leading spaces and tabs, returns the run up to the next blank and advances `rest` to that
// blank. For example, rest "  string 12 Hi" gives "string" and leaves " 12 Hi", so the blank after
// a word stays in `rest`.
std::string_view nextWord(std::string_view& rest)
{
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    std::size_t n = 0;
    while (n < rest.size() && !isBlank(rest[n]))
        ++n;
    std::string_view word = rest.substr(0, n);
    rest.remove_prefix(n);
    return word;
}

// Only spaces and tabs are stripped; other whitespace stays.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// At most five digits, so the value stays below 100000 and cannot overflow before the range check.
// Leading zeros pass ("007" gives 7), "70000" fails, and `lowest` is 0 for strings and 1 for other
// resources.
std::optional<std::uint32_t> parseId(std::string_view word, std::uint32_t lowest)
{
    if (word.empty() || word.size() > 5)
        return std::nullopt;
    std::uint32_t v = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (v < lowest || v > 0xFFFF)
        return std::nullopt;
    return v;
}

// Checks only the leading signature: "BM", FF D8 FF, GIF87a or GIF89a, or the ICO header 00 00 01
// 00.
bool isImageFile(const std::vector<std::uint8_t>& b)
{
    auto starts = [&](std::string_view sig) {
        // The pattern char is cast to uint8_t so that bytes of 0x80 and above compare equal even
        // where char is signed.
        return b.size() >= sig.size() && std::equal(sig.begin(), sig.end(), b.begin(),
                                                    [](char s, std::uint8_t c) { return static_cast<std::uint8_t>(s) == c; });
    };
    // The ICO pattern is built with an explicit length, because a string_view made from a char
    // pointer stops at the first NUL and would be empty, which matches every file.
    return starts("BM") || starts("\xFF\xD8\xFF") || starts("GIF87a") || starts("GIF89a") ||
           starts(std::string_view("\0\0\1\0", 4));
}

// One line; false with `why` set when it cannot be used. "language TAG" sets the language of
// the string lines that follow.
bool addLine(std::string_view line, const std::filesystem::path& dir, pe::ResourceModuleBuilder& builder,
             std::uint16_t& language, std::string& why)
{
    std::string_view rest = line;
    std::string kind(nextWord(rest));
    // A language line takes exactly one tag (a shipped tag or "0xHHHH") with nothing after it.
    if (kind == "language") {
        const std::string_view tag = nextWord(rest);
        const auto id = packs::parseLanguage(tag);
        if (!id || !trimmed(rest).empty()) {
            why = "unknown language '" + std::string(trimmed(line.substr(8))) + "'";
            return false;
        }
        language = *id;
        return true;
    }
    std::string_view idWord = nextWord(rest);
    const bool isString = kind == "string" || kind == "stringfile";
    // Unknown command words are caught only after the id is parsed, so "foo" with no id reports
    // "missing id".
    if (idWord.empty()) {
        why = "missing id";
        return false;
    }
    auto id = parseId(idWord, isString ? 0 : 1);
    if (!id) {
        why = "bad id '" + std::string(idWord) + "' (" + (isString ? "0" : "1") + " to 65535)";
        return false;
    }
    if (kind == "string") {
        // The text is the rest of the line after the one blank that ends the id.
        if (!rest.empty())
            rest.remove_prefix(1);
        // Only the one blank that ends the id is removed, so "string 5  hi" stores " hi" with its
        // leading space.
        if (rest.empty()) {
            why = "empty string";
            return false;
        }
        // The string goes to the language set by the latest language line, or to US English before
        // any such line.
        return builder.addStringIn(language, *id, rest, &why);
    }
    // Only the ends are trimmed, so a file name may contain inner spaces.
    std::string_view pathText = trimmed(rest);
    if (pathText.empty()) {
        why = "missing file name";
        return false;
    }
    std::filesystem::path path(std::string{pathText});
    // Relative paths are taken from the manifest's folder, not from the working directory.
    if (path.is_relative())
        path = dir / path;
    auto known = [&] {
        return kind == "stringfile" || kind == "custom" || kind == "wave" || kind == "bitmap" || kind == "icon" ||
               kind == "cursor";
    };
    // Checked before the file is read, so an unknown command reports itself rather than a file
    // error.
    if (!known()) {
        why = "unknown command '" + kind + "'";
        return false;
    }
    auto bytes = readInput(path, why);
    if (!bytes)
        return false;
    const auto rid = static_cast<std::uint16_t>(*id);
    if (kind == "stringfile") {
        // The whole file becomes the text, inner line breaks included; one final CRLF, LF or CR is
        // removed, so "Hello\n\n" gives "Hello\n".
        std::string text(bytes->begin(), bytes->end());
        if (text.ends_with("\r\n"))
            text.resize(text.size() - 2);
        else if (text.ends_with('\n') || text.ends_with('\r'))
            text.pop_back();
        if (text.empty()) {
            why = "empty string";
            return false;
        }
        return builder.addStringIn(language, *id, text, &why);
    }
    if (bytes->empty()) {
        why = "'" + path.string() + "' is empty";
        return false;
    }
    // Only the signature is checked, not the full picture.
    if (kind == "custom") {
        if (!isImageFile(*bytes)) {
            why = "'" + path.string() + "' is not a BMP, JPEG, GIF or ICO file";
            return false;
        }
        return builder.addRaw(ResId::fromName("CUSTOM"), rid, std::move(*bytes), &why);
    }
    if (kind == "wave")
        return builder.addRaw(ResId::fromName("WAVE"), rid, std::move(*bytes), &why);
    // Only "bitmap", "icon" and "cursor" reach here; "cursor" sets the builder's cursor flag.
    bool ok = kind == "bitmap" ? builder.addBitmapFile(rid, *bytes, &why)
                               : builder.addIconFile(rid, *bytes, kind == "cursor", &why);
    // The builder's reason gets the file path in front.
    if (!ok)
        why = "'" + path.string() + "': " + why;
    return ok;
}

} // namespace

bool readManifest(const std::string& manifestPath, pe::ResourceModuleBuilder& builder, std::string& error)
{
    std::string why;
    auto bytes = readInput(manifestPath, why);
    if (!bytes) {
        error = manifestPath + ": " + why;
        return false;
    }
    std::filesystem::path dir = std::filesystem::path(manifestPath).parent_path();
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    int lineNo = 0;
    // String lines go to US English until a language line names another.
    std::uint16_t language = pe::kLangEnUs;
    // A final line without LF is still processed. lineNo counts every line, skipped ones too, so
    // errors name the real line.
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::string_view t = trimmed(line);
        // A line is a comment only when "#" is its first non-blank character; a "#" later in the
        // line is data.
        if (t.empty() || t.front() == '#')
            continue;
        // The untrimmed line is passed, because nextWord skips leading blanks itself and the
        // string command needs the raw text.
        if (!addLine(line, dir, builder, language, why)) {
            error = manifestPath + ":" + std::to_string(lineNo) + ": " + why;
            return false;
        }
    }
    return true;
}

} // namespace ravel
