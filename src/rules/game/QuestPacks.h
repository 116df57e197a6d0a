#pragma once
// The quest packs' strings as the model reads them. Like the design's single pack reader, it holds
// one open pack at a time (paging through the list and opening a quest replace it), and reads each
// pack when first asked for something.
#include "rules/common/DataLocations.h"
#include "rules/packs/PeResources.h"

#include <map>
#include <optional>
#include <string>

namespace ravel {

class QuestPacks {
public:
    explicit QuestPacks(DataLocations locations) : locations_(std::move(locations)) {}

    // Packs numbered 1, 2, ... up to the first number without one.
    int count() const { return locations_.countQuestPacks(); }
    // Where quest n's pack is read from (the player's folder first, then the shipped one).
    std::string path(int quest) const;
    std::string basePackPath() const;

    // The pack the reader holds now: 0 for none.
    int openQuest() const { return open_; }
    // Replaces the pack the reader holds; it is read anew when next asked for something.
    void open(int quest);
    // Quest n's pack was written anew: what was kept of it is read again when next asked for.
    void forget(int quest);
    // A string of the open pack, as the game reads it; "" when there is none.
    std::string string(int number) const;
    // Whether the open pack holds a picture file under that number whose header reads.
    bool hasPicture(int number) const;

    // Whether quest n's pack holds a banner that reads, with a reader of its own; the answer is
    // kept unless asked afresh.
    bool hasBanner(int quest, bool fresh = false) const;
    // A quest's title (string 2), read with a reader of its own: one short line, or "".
    std::string title(int quest) const;

    // The language strings are read in (a pack's language number); a pack without it gives
    // English. Titles read so far are read again.
    void setLanguage(std::uint16_t langId);
    std::uint16_t language() const { return language_; }

private:
    const pe::ResourceModule* module() const;

    DataLocations locations_;
    int open_ = 0;
    std::uint16_t language_ = pe::kLangEnUs;
    mutable bool read_ = false;
    mutable std::optional<pe::ResourceModule> module_;
    mutable std::map<int, std::string> titles_;
    mutable std::map<int, bool> banners_;
};

} // namespace ravel
