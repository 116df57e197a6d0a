#include "rules/puzzle/ShareCode.h"

#include "rules/puzzle/Solver.h"

#include <cstdint>
#include <vector>

namespace ravel {

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kHeaderBits = 12; // board 4, minimum 8
constexpr int kBlockBits = 9;
constexpr int kMaxBlocks = 36;
constexpr std::string_view kScheme = "ravelnook:";

// The symbol's value, or -1. Crockford's reading: either case, O is 0, I and L are 1.
int symbolValue(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O')
        return 0;
    if (c == 'I' || c == 'L')
        return 1;
    for (int v = 0; v < 32; ++v)
        if (kAlphabet[v] == c)
            return v;
    return -1;
}

// GF(32) with x^5 + x^2 + 1.
int gfMul(int a, int b)
{
    int r = 0;
    for (; b; b >>= 1) {
        if (b & 1)
            r ^= a;
        a <<= 1;
        if (a & 32)
            a ^= 0x25;
    }
    return r;
}

// Σ v_i · x^(i+1): a changed symbol adds e · x^(i+1) ≠ 0, a swap of neighbours a ≠ b adds
// (a + b) · x^(i+1) · (1 + x) ≠ 0, so both always show.
int checkValue(const std::vector<int>& symbols)
{
    int sum = 0, weight = 1;
    for (int v : symbols) {
        weight = gfMul(weight, 2);
        sum ^= gfMul(v, weight);
    }
    return sum;
}

int kindIndex(int kind)
{
    const auto& table = kindTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].kind == kind)
            return static_cast<int>(i);
    return -1;
}

// Valid UTF-8 (no overlong forms, no surrogates) without control characters.
bool isText(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || s.size() - i <= static_cast<size_t>(extra))
            return false;
        uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3Fu);
        }
        static constexpr uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0))
            return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::optional<PuzzleRecord> refuse(CodeRefusal* why, CodeError error, int block = -1, int cell = -1, int position = -1)
{
    if (why)
        *why = CodeRefusal{error, position, block, cell};
    return std::nullopt;
}

} // namespace

std::optional<std::string> shareCode(const PuzzleRecord& record)
{
    if (record.boardNumber < 1 || record.boardNumber > 10 || record.minimumMoves < 0 || record.minimumMoves > 255 ||
        record.blocks.empty() || record.blocks.size() > kMaxBlocks)
        return std::nullopt;
    if (positionProblem(record) || expectedExitCell(record) != record.exitCell)
        return std::nullopt;
    std::vector<bool> bits;
    auto put = [&](int value, int width) {
        for (int b = width - 1; b >= 0; --b)
            bits.push_back((value >> b) & 1);
    };
    put(record.boardNumber - 1, 4);
    put(record.minimumMoves, 8);
    for (const BlockSpec& b : record.blocks)
        put(kindIndex(b.kind) * 36 + b.cell, kBlockBits);
    while (bits.size() % 5)
        bits.push_back(false);
    std::vector<int> symbols;
    for (size_t i = 0; i < bits.size(); i += 5)
        symbols.push_back(bits[i] << 4 | bits[i + 1] << 3 | bits[i + 2] << 2 | bits[i + 3] << 1 | bits[i + 4]);
    std::string code;
    for (int v : symbols)
        code += kAlphabet[v];
    return code + shareCodeCheckCharacter(code);
}

std::optional<PuzzleRecord> parseShareCode(std::string_view text, CodeRefusal* why)
{
    if (text.size() > kMaxShareCodeText)
        return refuse(why, CodeError::TooLong);
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (!isText(text))
        return refuse(why, CodeError::NotText);
    if (text.size() >= kScheme.size()) {
        bool scheme = true;
        for (size_t i = 0; i < kScheme.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            scheme = scheme && c == kScheme[i];
        }
        if (scheme)
            text.remove_prefix(kScheme.size());
    }
    std::vector<int> symbols;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-')
            continue;
        const int v = symbolValue(text[i]);
        if (v < 0)
            return refuse(why, CodeError::BadCharacter, -1, -1, static_cast<int>(i));
        symbols.push_back(v);
    }
    if (symbols.empty())
        return refuse(why, CodeError::Empty);
    const int check = symbols.back();
    symbols.pop_back();
    const int bitCount = static_cast<int>(symbols.size()) * 5;
    const int blocks = bitCount < kHeaderBits + kBlockBits ? 0 : (bitCount - kHeaderBits) / kBlockBits;
    if (blocks < 1 || blocks > kMaxBlocks || bitCount - kHeaderBits - blocks * kBlockBits > 4)
        return refuse(why, CodeError::WrongLength);
    if (checkValue(symbols) != check)
        return refuse(why, CodeError::BadCheck);

    int at = 0;
    auto take = [&](int width) {
        int value = 0;
        for (int b = 0; b < width; ++b, ++at)
            value = value << 1 | ((symbols[static_cast<size_t>(at / 5)] >> (4 - at % 5)) & 1);
        return value;
    };
    PuzzleRecord r;
    r.boardNumber = take(4) + 1;
    r.minimumMoves = take(8);
    if (r.boardNumber > 10)
        return refuse(why, CodeError::BadBoard);
    std::vector<int> values;
    for (int i = 0; i < blocks; ++i)
        values.push_back(take(kBlockBits));
    if (take(bitCount - at) != 0) // the padding is zero in every code we make
        return refuse(why, CodeError::BadCheck);

    const auto& table = kindTable();
    uint64_t occupied = 0;
    int targets = 0;
    for (int i = 0; i < blocks; ++i) {
        const int value = values[static_cast<size_t>(i)];
        if (value >= static_cast<int>(table.size()) * 36)
            return refuse(why, CodeError::BadBlock, i);
        const KindInfo& k = table[static_cast<size_t>(value / 36)];
        const int cell = value % 36;
        if ((k.horizontal ? cell % 6 : cell / 6) + k.cells > kGridSize)
            return refuse(why, CodeError::OffGrid, i);
        for (int c = 0; c < k.cells; ++c) {
            const int covered = k.horizontal ? cell + c : cell + 6 * c;
            const uint64_t bit = uint64_t(1) << covered;
            if (occupied & bit)
                return refuse(why, CodeError::Overlap, i, covered);
            occupied |= bit;
        }
        targets += k.target ? 1 : 0;
        r.blocks.push_back({k.kind, cell});
    }
    if (targets == 0)
        return refuse(why, CodeError::NoTarget);
    if (targets > 1)
        return refuse(why, CodeError::TwoTargets);
    const auto exit = expectedExitCell(r);
    if (!exit) // a horizontal Explorer in the top row: no code we make has one
        return refuse(why, CodeError::NoExit);
    r.exitCell = *exit;
    return r;
}

char shareCodeCheckCharacter(std::string_view body)
{
    std::vector<int> symbols;
    for (char c : body)
        if (const int v = symbolValue(c); v >= 0)
            symbols.push_back(v);
    return kAlphabet[checkValue(symbols)];
}

std::string codeRefusalText(const CodeRefusal& why)
{
    const std::string block = "block " + std::to_string(why.block + 1);
    switch (why.error) {
    case CodeError::Empty:
        return "the code is empty";
    case CodeError::TooLong:
        return "the text is far too long to be a puzzle code";
    case CodeError::NotText:
        return "the code holds bytes that are not text";
    case CodeError::BadCharacter:
        return "character " + std::to_string(why.position + 1) + " cannot be part of a puzzle code";
    case CodeError::WrongLength:
        return "no puzzle has a code of this length: a character is missing or one too many";
    case CodeError::BadCheck:
        return "the check character does not match: the code was mistyped";
    case CodeError::BadBoard:
        return "the code names a board that does not exist";
    case CodeError::BadBlock:
        return block + " is not a block of the game";
    case CodeError::NoExit:
        return "the Explorer stands in the top row, which has no exit to its side";
    case CodeError::OffGrid:
        return block + " reaches past the edge of the board";
    case CodeError::Overlap:
        return block + " overlaps another block in cell " + std::to_string(why.cell);
    case CodeError::NoTarget:
        return "the puzzle has no Explorer";
    case CodeError::TwoTargets:
        return "the puzzle has more than one Explorer";
    }
    return "not a puzzle code";
}

} // namespace ravel
