#pragma once
// Whole files as bytes, for tests that write a player's file by hand and read back what the game left.
#include <fstream>
#include <iterator>
#include <string>

namespace ravel::testing {

inline std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void put(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace ravel::testing
