#pragma once
// Message boxes answered from a script, and a shell that only records what it was asked to open.
#include "rules/common/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ravel::testing {

struct ScriptedDialogs : Dialogs {
    std::deque<bool> answers; // Yes/No answers in order; No when the script runs out
    std::deque<int> choices;  // choose() answers in order; the last button when the script runs out
    std::deque<std::optional<std::string>> folders; // chooseFolder() answers; cancelled when none are left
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
    int choose(const std::string& text, const std::string& title, const std::vector<std::string>& options,
               int onEscape) override
    {
        shown.emplace_back(text, title);
        offered.push_back(options);
        (void)onEscape;
        if (choices.empty())
            return static_cast<int>(options.size()) - 1;
        const int c = choices.front();
        choices.pop_front();
        return c;
    }
    std::optional<std::string> chooseFolder(const std::string& title, const std::string&) override
    {
        shown.emplace_back("", title);
        if (folders.empty())
            return std::nullopt;
        auto f = folders.front();
        folders.pop_front();
        return f;
    }
    std::vector<std::vector<std::string>> offered; // the buttons of each choose()
    std::string lastText() const { return shown.empty() ? std::string() : shown.back().first; }
    std::string lastTitle() const { return shown.empty() ? std::string() : shown.back().second; }
};

struct RecordingShell : ShellOpener {
    std::vector<std::string> opened;
    bool opens = true; // false: no program could open anything
    void open(const std::string& target) override { opened.push_back(target); }
    bool tryOpen(const std::string& target) override
    {
        open(target);
        return opens;
    }
};

} // namespace ravel::testing
