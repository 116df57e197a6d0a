#pragma once
// The puzzles an Explorer has solved only with a hint, so the map can mark them. One file per
// Explorer beside the player file ("hinted-4a6f.dat"); games that do not know it never open it, and
// an Explorer without one has no hinted solves.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace ravel {

class HintedSolves {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // Reading never fails: lines that are not "Q<quest>-<puzzle>" (1..9999 each) are skipped, so
    // one damaged line costs one mark, not the others. Over kMaxBytes: nothing.
    static HintedSolves parse(std::string_view bytes);
    std::string format() const; // CR LF lines, by quest then puzzle

    // Missing file: none. A file over kMaxBytes or unreadable: none, and *why says why.
    static HintedSolves load(const std::string& path, std::string* why = nullptr);

    // Each returns whether anything changed.
    bool add(int quest, int puzzle);
    bool remove(int quest, int puzzle);
    bool contains(int quest, int puzzle) const { return solves_.count({quest, puzzle}) > 0; }
    std::size_t size() const { return solves_.size(); }

private:
    std::set<std::pair<int, int>> solves_;
};

std::string hintedSolvesFileName(std::string_view explorerName);

} // namespace ravel
