#pragma once
// A quest pack with puzzles of one's own: every picture and string of a quest pack it was made
// from, with the puzzle list and the title replaced. Used for packs built from share codes.
#include "rules/packs/PeResources.h"
#include "rules/puzzle/BoardModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel::packs {

// The bytes of the new pack, or nothing and why: no puzzle, a puzzle list the game would cut,
// or a resource of the model pack that cannot be copied (a named one). `moreStrings` are added
// to the pack's strings, in place of the model's of the same number.
std::optional<std::vector<std::uint8_t>> questPackWithPuzzles(const pe::ResourceModule& model,
                                                              const std::vector<PuzzleRecord>& puzzles,
                                                              std::string_view title, std::string* why = nullptr,
                                                              const std::map<std::uint32_t, std::string>& moreStrings = {});

} // namespace ravel::packs
