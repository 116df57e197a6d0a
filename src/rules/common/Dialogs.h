#pragma once
// Modal message boxes, passed in so tests can answer them from a script.
#include <optional>
#include <string>
#include <vector>

namespace ravel {

class Dialogs {
public:
    enum class Icon { None, Question, Warning };
    virtual ~Dialogs() = default;
    // A box with an OK button.
    virtual void message(const std::string& text, const std::string& title) = 0;
    // A Yes/No box; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title, Icon icon = Icon::None) = 0;
    // A box with one button per choice, the first the default; the index of the one pressed.
    // Closing the box answers `onEscape`.
    virtual int choose(const std::string& text, const std::string& title, const std::vector<std::string>& choices,
                       int onEscape) = 0;
    // A folder picked by the player, starting at `start`; nothing when they cancelled.
    virtual std::optional<std::string> chooseFolder(const std::string& title, const std::string& start) = 0;
};

// Opens a file path or a web address with the desktop's default program.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual void open(const std::string& target) = 0;
    // As open, and false when no program could open it.
    virtual bool tryOpen(const std::string& target)
    {
        open(target);
        return true;
    }
};

} // namespace ravel
