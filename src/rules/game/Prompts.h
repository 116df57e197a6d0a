#pragma once
// What the game asks or tells the player. The model names the question and hands its numbers and
// codes; the window words it in the player's language and shows it in a message box.
#include "rules/common/FileProblem.h"

#include <cstdint>
#include <string>

namespace ravel {

enum class Question {
    ExitPuzzle,     // leave a puzzle in progress
    ExitQuest,      // leave the quest from a puzzle in progress
    StartOver,      // start the puzzle in progress over
    GiveUpRecord,   // the puzzle's first hint: a solve after it sets no record
    Quit,           // end the program
    DeleteExplorer, // subject: the Explorer's name
    ContinuePuzzle, // the Explorer left a puzzle in play last time
};

enum class Notice {
    SelectQuestFirst,      // To Map on the quest list
    NoMoveYet,             // Reset before the clock has counted a second
    FinishQuestFirst,      // the goal of an unfinished quest
    NameHasComma,
    NameHasControl,
    NameHasInvisible,
    NameEmpty,
    NameExists,
    NoExplorerToDelete,
    SaveFailed,            // subject: the file; detail: the problem
    PlayerFileUnreadable,  // subject: the file; detail: the problem
    PlayerFileTooLarge,    // subject: the file; detail: the problem
    PlayerFileNearLimit,   // subject: the file; detail: the most the game reads, in bytes
    PlayerFileEmptied,     // subject: the file; detail: how many Explorers were written back
    HardLinkLeft,          // subject: the file; detail: how many other names it had
    ResumeDropped,         // the puzzle left in play could not be taken back
};

// A notice's particulars, as codes and numbers rather than words.
struct NoticeDetail {
    FileProblem problem;
    std::uint64_t count = 0;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Yes is true.
    virtual bool ask(Question q, const std::string& subject = {}) = 0;
    virtual void tell(Notice n, const std::string& subject = {}, const NoticeDetail& detail = {}) = 0;
};

} // namespace ravel
