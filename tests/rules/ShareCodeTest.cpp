// Share codes: every shipped puzzle reads back from its code, typos are caught, and any other
// text is refused with its reason.
#include "rules/common/TextFile.h"
#include "rules/puzzle/ShareCode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace ravel;

namespace {

const std::filesystem::path kContent = std::filesystem::path(RAVEL_TEST_DATA) / ".." / ".." / "content";

std::vector<std::string> shippedRecords()
{
    std::vector<std::string> records;
    for (int n = 1;; ++n) {
        const auto text = readFileBytes((kContent / "quests" / ("q" + std::to_string(n)) / "puzzles.txt").string(), 1 << 20);
        if (!text)
            break;
        for (const std::string& line : puzzleListFileRecords(*text))
            records.push_back(line);
    }
    if (const auto daily = readFileBytes((kContent / "daily" / "daily.txt").string(), 1 << 22))
        for (const std::string& line : puzzleListFileRecords(*daily))
            if (line.rfind("first ", 0) != 0)
                records.push_back(line);
    return records;
}

// A code laid out by hand from the documented bits, with its check character: board - 1 (4),
// minimum (8), then kind index * 36 + cell (9) per block.
std::string handBody(int boardLessOne, int minimum, const std::vector<int>& blockValues)
{
    std::vector<int> bits;
    auto put = [&](int v, int width) {
        for (int b = width - 1; b >= 0; --b)
            bits.push_back((v >> b) & 1);
    };
    put(boardLessOne, 4);
    put(minimum, 8);
    for (int v : blockValues)
        put(v, 9);
    while (bits.size() % 5)
        bits.push_back(0);
    std::string body;
    for (size_t i = 0; i < bits.size(); i += 5)
        body += "0123456789ABCDEFGHJKMNPQRSTVWXYZ"[bits[i] << 4 | bits[i + 1] << 3 | bits[i + 2] << 2 | bits[i + 3] << 1 | bits[i + 4]];
    return body;
}

std::string handCode(int boardLessOne, int minimum, const std::vector<int>& blockValues)
{
    const std::string body = handBody(boardLessOne, minimum, blockValues);
    return body + shareCodeCheckCharacter(body);
}

// Kind indexes in the kind table: 20 → 0, 21 → 1, 1..4 → 2..5, 11..14 → 6..9.
int block(int kindIndex, int cell)
{
    return kindIndex * 36 + cell;
}

} // namespace

TEST(ShareCodeTest, EveryShippedPuzzleReadsBackFromItsCode)
{
    const auto records = shippedRecords();
    ASSERT_GT(records.size(), 100u);
    size_t longest = 0;
    for (const std::string& text : records) {
        const auto record = parseRecord(text);
        ASSERT_TRUE(record) << text;
        const auto code = shareCode(*record);
        ASSERT_TRUE(code) << text;
        longest = std::max(longest, code->size());
        CodeRefusal why;
        const auto back = parseShareCode(*code, &why);
        ASSERT_TRUE(back) << text << " -> " << *code << ": " << codeRefusalText(why);
        EXPECT_EQ(formatRecord(*back), text) << *code;
    }
    // Shorter than a board of 36 letters.
    EXPECT_LT(longest, 36u);
}

TEST(ShareCodeTest, ReadsTheFormsPeopleTypeAndPaste)
{
    const PuzzleRecord record = *parseRecord("1,9,17,20-12,13-3");
    const std::string code = *shareCode(record);
    std::string lower;
    for (char c : code)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string grouped = code.substr(0, 3) + "-" + code.substr(3);
    std::string misread = code; // O for 0 and L for 1 are read as meant
    for (char& c : misread)
        c = c == '0' ? 'O' : c == '1' ? 'l' : c;
    for (const std::string& text : {lower, grouped, misread, "  " + code + "\r\n", "ravelnook:" + code, "RavelNook:" + code}) {
        const auto back = parseShareCode(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(formatRecord(*back), "1,9,17,20-12,13-3") << text;
    }
}

TEST(ShareCodeTest, EveryTypoAndSwapIsCaught)
{
    const std::string code = *shareCode(*parseRecord("3,18,17,20-14,2-0,2-9,3-18,2-28,3-31,2-34,12-24,12-7,12-2,12-21,13-5"));
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (size_t i = 0; i < code.size(); ++i) {
        for (char c : alphabet) {
            if (c == code[i])
                continue;
            std::string typo = code;
            typo[i] = c;
            EXPECT_FALSE(parseShareCode(typo)) << typo;
        }
        if (i + 1 < code.size() && code[i] != code[i + 1]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            EXPECT_FALSE(parseShareCode(swapped)) << swapped;
        }
    }
}

TEST(ShareCodeTest, RefusesBadTextWithItsReason)
{
    const std::string good = *shareCode(*parseRecord("1,9,17,20-12,13-3"));
    const std::string three = *shareCode(*parseRecord("1,9,17,20-12,13-3,2-30"));
    ASSERT_EQ(three.size(), 9u);
    std::string badCheck = good;
    badCheck.back() = badCheck.back() == 'A' ? 'B' : 'A';
    const std::string huge(1 << 20, 'A');
    // Three blocks take 39 bits of 40: set the last one.
    std::string paddingSet = handBody(0, 9, {block(0, 12), block(8, 3), block(2, 0)});
    paddingSet.back() = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"[std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ").find(paddingSet.back()) | 1];
    paddingSet += shareCodeCheckCharacter(paddingSet);
    struct Case {
        std::string name;
        std::string text;
        CodeError error;
    };
    const std::vector<Case> cases = {
        {"empty", "", CodeError::Empty},
        {"blanks", " \t\n", CodeError::Empty},
        {"scheme alone", "ravelnook:", CodeError::Empty},
        {"1 MB paste", huge, CodeError::TooLong},
        {"NUL byte", good.substr(0, 3) + std::string(1, '\0') + good.substr(3), CodeError::NotText},
        {"broken UTF-8", good + "\xC3", CodeError::NotText},
        {"overlong UTF-8", "\xC0\xAF" + good, CodeError::NotText},
        {"a record, not a code", "1,9,17,20-12,13-3", CodeError::BadCharacter},
        {"U is no code letter", good.substr(0, 2) + "U" + good.substr(3), CodeError::BadCharacter},
        {"a letter with an accent", "\xC3\x84" + good, CodeError::BadCharacter},
        // Three blocks make 8 characters and a check; no puzzle has 7 or 9 and a check.
        {"one character missing", three.substr(1), CodeError::WrongLength},
        {"one character too many", three + "0", CodeError::WrongLength},
        {"one character alone", "7", CodeError::WrongLength},
        {"bad check character", badCheck, CodeError::BadCheck},
        {"padding not zero", paddingSet, CodeError::BadCheck},
        {"board 11", handCode(10, 9, {block(0, 12), block(8, 3)}), CodeError::BadBoard},
        {"block number past the table", handCode(0, 9, {block(0, 12), 360}), CodeError::BadBlock},
        {"block past the right edge", handCode(0, 9, {block(0, 12), block(5, 4)}), CodeError::OffGrid},
        {"block past the bottom", handCode(0, 9, {block(0, 12), block(8, 24)}), CodeError::OffGrid},
        {"overlapping blocks", handCode(0, 9, {block(0, 12), block(8, 1)}), CodeError::Overlap},
        {"two targets", handCode(0, 9, {block(0, 12), block(1, 3)}), CodeError::TwoTargets},
        {"no target", handCode(0, 9, {block(3, 12), block(8, 3)}), CodeError::NoTarget},
        {"Explorer in the top row", handCode(0, 9, {block(0, 0), block(8, 3)}), CodeError::NoExit},
    };
    for (const Case& c : cases) {
        CodeRefusal why;
        why.error = CodeError::Empty;
        EXPECT_FALSE(parseShareCode(c.text, &why)) << c.name;
        EXPECT_EQ(why.error, c.error) << c.name << ": " << codeRefusalText(why);
        EXPECT_FALSE(codeRefusalText(why).empty());
    }
    CodeRefusal overlap;
    parseShareCode(handCode(0, 9, {block(0, 12), block(8, 1)}), &overlap);
    EXPECT_EQ(codeRefusalText(overlap), "block 2 overlaps another block in cell 13");
}

TEST(ShareCodeTest, RecordsNoCodeStandsForHaveNone)
{
    for (const char* text : {
             "11,9,17,20-12,13-3",   // board 11
             "1,256,17,20-12,13-3",  // minimum past 255
             "1,9,11,20-12,13-3",    // exit not on the target's row
             "1,9,5,20-0,13-3",      // horizontal target in the top row
             "1,9,17,20-12,13-1",    // overlap
             "1,9,17,20-12,13-24",   // past the bottom edge
         }) {
        PuzzleRecord r;
        auto parsed = parseRecord(text);
        if (parsed)
            r = *parsed;
        else { // past what the record reader takes
            r = *parseRecord("1,9,17,20-12,13-3");
            r.boardNumber = 11;
        }
        EXPECT_FALSE(shareCode(r)) << text;
    }
}
