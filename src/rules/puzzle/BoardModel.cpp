#include "rules/puzzle/BoardModel.h"

#include "rules/common/GeneralFunctions.h"

namespace ravel {

int blockLength(int cells)
{
    return cells == 1 ? 48 : kCellPitch * cells - 8;
}

const std::vector<KindInfo>& kindTable()
{
    static const std::vector<KindInfo> table = [] {
        std::vector<KindInfo> t;
        auto add = [&](int kind, bool h, int cells, bool target, int count, int alts) {
            int len = blockLength(cells);
            t.push_back({kind, h, cells, h ? len : kBlockThickness, h ? kBlockThickness : len, target, count, alts});
        };
        add(20, true, 2, true, 100, 4);
        add(21, false, 2, true, 105, 4);
        add(1, true, 1, false, 110, 5);
        add(2, true, 2, false, 120, 5);
        add(3, true, 3, false, 130, 5);
        add(4, true, 4, false, 140, 5);
        add(11, false, 1, false, 210, 5);
        add(12, false, 2, false, 220, 5);
        add(13, false, 3, false, 230, 5);
        add(14, false, 4, false, 240, 5);
        return t;
    }();
    return table;
}

const KindInfo* kindInfo(int kind)
{
    for (const auto& k : kindTable())
        if (k.kind == kind)
            return &k;
    return nullptr;
}

Rect blockRect(const KindInfo& kind, int cell)
{
    // Integer division as the layout rule has it; negative cells do not occur (parse refuses them).
    return {kGridOriginX + kBlockInset + kCellPitch * (cell % 6), kGridOriginY + kBlockInset + kCellPitch * (cell / 6),
            kind.width, kind.height};
}

Point exitMarkerPos(int e)
{
    Point p{kGridOriginX + kCellPitch * (e % 6), kGridOriginY + kCellPitch * (e / 6)};
    if (e < 10)
        p.y -= 20;
    else
        p.x += 20;
    return p;
}

std::optional<BlockSpec> parseBlockSpec(std::string_view field)
{
    auto dash = field.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    auto kindText = field.substr(0, dash);
    auto cellText = field.substr(dash + 1);
    if (!isPlainNumber(kindText) || !isPlainNumber(cellText))
        return std::nullopt;
    int cell = wholeNumber(cellText);
    if (cell > 999)
        return std::nullopt;
    return BlockSpec{wholeNumber(kindText), cell};
}

std::optional<PuzzleRecord> parseRecord(std::string_view text, std::string* error)
{
    auto fail = [&](std::string why) -> std::optional<PuzzleRecord> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    auto fields = split(text, ",");
    if (fields.size() < 4)
        return fail("a record needs a board, minimum moves, an exit cell and at least one block");
    for (size_t i = 0; i < 3; ++i)
        if (!isPlainNumber(fields[i]))
            return fail("field " + std::to_string(i) + " '" + fields[i] + "' is not a whole number");
    PuzzleRecord r;
    r.boardNumber = wholeNumber(fields[0]);
    r.minimumMoves = wholeNumber(fields[1]);
    r.exitCell = wholeNumber(fields[2]);
    if (r.boardNumber < 1 || r.boardNumber > 10)
        return fail("board number " + fields[0] + " is outside 1..10");
    if (r.exitCell > 35)
        return fail("exit cell " + fields[2] + " is outside 0..35");
    int targets = 0;
    for (size_t i = 3; i < fields.size(); ++i) {
        auto spec = parseBlockSpec(fields[i]);
        if (!spec)
            return fail("block '" + fields[i] + "' is not kind-cell");
        const KindInfo* k = kindInfo(spec->kind);
        if (!k)
            return fail("block '" + fields[i] + "' has an unknown kind");
        if (spec->cell > 35)
            return fail("block '" + fields[i] + "' starts outside the grid");
        if (k->target)
            ++targets;
        r.blocks.push_back(*spec);
    }
    if (targets != 1)
        return fail("a record needs exactly one target block (kind 20 or 21)");
    return r;
}

std::string formatRecord(const PuzzleRecord& r)
{
    std::string s = std::to_string(r.boardNumber) + "," + std::to_string(r.minimumMoves) + "," +
                    std::to_string(r.exitCell);
    for (const auto& b : r.blocks)
        s += "," + std::to_string(b.kind) + "-" + std::to_string(b.cell);
    return s;
}

} // namespace ravel
