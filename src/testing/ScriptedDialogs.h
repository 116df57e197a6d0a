#pragma once
// Message boxes answered from a script, and a shell that only records what it was asked to open.
#include "rules/common/Dialogs.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace ravel::testing {

struct ScriptedDialogs : Dialogs {
    std::deque<bool> answers; // Yes/No answers in order; No when the script runs out
    std::vector<std::pair<std::string, std::string>> shown; // text, title
    std::vector<Icon> icons;
    void message(const std::string& text, const std::string& title) override { shown.emplace_back(text, title); }
    bool askYesNo(const std::string& text, const std::string& title, Icon icon) override
    {
        shown.emplace_back(text, title);
        icons.push_back(icon);
        if (answers.empty())
            return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string lastText() const { return shown.empty() ? std::string() : shown.back().first; }
    std::string lastTitle() const { return shown.empty() ? std::string() : shown.back().second; }
};

struct RecordingShell : ShellOpener {
    std::vector<std::string> opened;
    void open(const std::string& target) override { opened.push_back(target); }
};

} // namespace ravel::testing
