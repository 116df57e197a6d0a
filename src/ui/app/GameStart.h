#pragma once
// The game's start-up, shared by main() and the benchmarks that time it: the window size before
// the application exists, then the window with its real services.
#include "platform/audio/SdlSoundLibrary.h"
#include "rules/common/GeneralFunctions.h"
#include "rules/quests/PlayerData.h"
#include "ui/app/DesktopServices.h"
#include "ui/app/Form1.h"
#include "ui/app/ResumePoint.h"

#include <memory>
#include <optional>
#include <string>

namespace ravel {

// The program's folder, found before QApplication exists.
std::string programFolder(const char* argv0);

// QT_SCALE_FACTOR for a window size on top of the desktop's own value (unset, empty or not a
// positive number counts as 1); nothing when the size is Normal.
std::optional<std::string> scaleFactorFor(const char* desktopValue, WindowSize size);

// Scales the coming QApplication by the window size in the player's settings. restore() puts the
// desktop's value back once the application exists, so programs the game opens are not scaled and
// a restart starts from the desktop's value again.
class WindowScaleSetting {
public:
    explicit WindowScaleSetting(const std::string& settingsPath);
    void restore();

private:
    std::optional<std::string> desktopValue_;
    bool changed_ = false;
};

// The window and the real services it reaches through.
class Game {
public:
    explicit Game(AppServices base);
    Form1& window() { return *form_; }
    // Runs the window's start-up, shows it and, after a restart, goes back to where it was.
    void start(const std::optional<ResumePoint>& resume = std::nullopt);

private:
    QtDialogs dialogs_;
    SdlSoundLibrary sound_;
    ClockRandom random_;
    DesktopShellOpener shell_;
    std::unique_ptr<Form1> form_;
};

} // namespace ravel
