#pragma once
// The model's questions answered from a script, and its notices recorded.
#include "rules/game/Prompts.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ravel::testing {

struct ScriptedPrompts : Prompts {
    std::deque<bool> answers; // Yes/No in order; No when the script runs out
    std::vector<Question> asked;
    std::vector<Notice> told;
    std::vector<std::string> subjects; // of every question and notice, in order
    std::function<void()> whileAsking; // runs while a question waits for its answer

    bool ask(Question q, const std::string& subject) override
    {
        if (whileAsking)
            whileAsking();
        asked.push_back(q);
        subjects.push_back(subject);
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void tell(Notice n, const std::string& subject, const NoticeDetail&) override
    {
        told.push_back(n);
        subjects.push_back(subject);
    }
};

} // namespace ravel::testing
