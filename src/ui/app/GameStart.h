#pragma once
// The game's start-up, shared by main() and the benchmarks that time it: the window size before
// the application exists, then the window with its real services.
#include "platform/audio/SdlSoundLibrary.h"
#include "rules/common/GeneralFunctions.h"
#include "rules/quests/PlayerData.h"
#include "ui/app/DesktopServices.h"
#include "ui/app/Form1.h"
#include "rules/game/ResumePoint.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ravel {

// The program's folder, found before QApplication exists.
std::string programFolder(const char* argv0);

// QT_SCALE_FACTOR for a window size on top of the desktop's own value (unset, empty or not a
// positive number counts as 1); nothing when the size is Normal.
std::optional<std::string> scaleFactorFor(const char* desktopValue, WindowSize size);

// Environment values the coming QApplication reads once, at its construction:
// - QT_SCALE_FACTOR for the window size in the player's settings, on top of the desktop's value;
// - QT_XCB_NO_MITSHM, unless the desktop set it: sharing each frame through MIT-SHM costs a round
//   trip to the X server that wakes two threads, once a second for the clock; for a window this
//   small, sending the pixels costs less.
// restore() puts the desktop's own values back once the application exists, so programs the game
// opens do not inherit them and a restart starts from the desktop's values again.
class StartEnvironment {
public:
    // settingsLine: used instead of the file's when given (settings a restart brought along).
    explicit StartEnvironment(const std::string& settingsPath,
                              const std::optional<std::string>& settingsLine = std::nullopt);
    void restore();
    // The language chosen in the settings; empty follows the desktop.
    const std::string& language() const { return language_; }

private:
    void set(const char* name, const std::string& value);
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    std::string language_;
};

// The settings line a restart passes on when it could not be saved: "--settings=<line>".
std::string formatSettingsOption(const std::string& line);
std::optional<std::string> parseSettingsOption(std::string_view argument);

// Where the player plays when the portable data folder holds Explorers but cannot be written: they
// choose between playing there without saving and copying the Explorers to their home folder. Once
// the portable folder can be written again, Explorers played in the home folder meanwhile are offered
// back. Returns the locations to use.
DataLocations choosePlayerFolder(DataLocations locations, Dialogs& dialogs);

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
