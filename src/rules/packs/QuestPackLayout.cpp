#include "rules/packs/QuestPackLayout.h"

namespace ravel::packs {

std::string questPackCountName(int quest)
{
    return "Q_" + std::to_string(quest) + ".pyx";
}

std::string questPackOpenName(int quest)
{
    return "q_" + std::to_string(quest) + ".pyx";
}

bool hasWordlessArt(const pe::ResourceModule& pack)
{
    return loadGameString(pack, kWordlessArtString) == kWordlessArtMark;
}

std::optional<BoardPicture> boardPicture(int n)
{
    if (n >= 1 && n <= 6)
        return BoardPicture{true, n + 101};
    if (n >= 7 && n <= 10)
        return BoardPicture{false, n + 1};
    return std::nullopt;
}

int blockLength(int cells)
{
    return cells == 1 ? 48 : 50 * cells - 8;
}

Size blockPictureSize(const KindInfo& k)
{
    const int length = blockLength(k.cells);
    return k.horizontal ? Size{length, kBlockThickness} : Size{kBlockThickness, length};
}

} // namespace ravel::packs
