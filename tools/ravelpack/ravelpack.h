#pragma once
// Subcommands of ravelpack. Each gets the arguments after its name and returns the exit code.
#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace ravelpack {

using Args = std::vector<std::string>;

// A whole decimal number and nothing else; nothing for any other text.
template <class T>
std::optional<T> number(const std::string& text)
{
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

int cmdBuild(const Args& args);    // build MANIFEST -o PACK
int cmdList(const Args& args);     // list PACK
int cmdString(const Args& args);   // string PACK ID
int cmdExtract(const Args& args);  // extract PACK TYPE ID -o FILE
int cmdBank(const Args& args);     // bank -o OUT.fsb A.wav B.wav ...
int cmdSolve(const Args& args);    // solve RECORD
int cmdCheck(const Args& args);    // check PACK
int cmdGenerate(const Args& args); // generate [options]
int cmdDeepest(const Args& args);  // deepest [options]
int cmdEnumerate(const Args& args); // enumerate [options] FOLDER
int cmdDaily(const Args& args);     // daily [options] DATABASE... -o DAILY
int cmdCode(const Args& args);      // code RECORD...
int cmdRecord(const Args& args);    // record CODE...
int cmdCodePack(const Args& args);
int cmdStrings(const Args& args);   // strings PACK [--lang TAG] [--set ID=TEXT]... [--from FILE] [-o OUT]  // codepack CODES --model PACK -o OUT [--title TEXT]
// check --codes FILE: names every code of the list that does not read or whose minimum is wrong.
int checkCodes(const std::string& path);

} // namespace ravelpack
