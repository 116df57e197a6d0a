#pragma once
// What a screen reader says as the game goes on: a move, a pick-up, a put-down, undo and redo, a
// hint, a pause, a win and a new record. Qt here has no announcement event, so the words go to a
// notification object that shows anew with each one (a screen reader speaks a notification as it
// shows) and tells its new name.
#include "rules/game/GameState.h"
#include "rules/puzzle/PuzzleSession.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace ravel {

class GameModel;

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    // Says the words; nothing is shown on screen.
    void say(const QString& words);
    QString said() const { return said_; }
    int count() const { return count_; }

private:
    QString said_;
    int count_ = 0;
};

// Watches the model and words what happened for the announcer.
class Announcements : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Announcements)

public:
    Announcements(GameModel& model, Announcer* announcer);
    // Whether the block held now was picked up by the keyboard: a mouse drag says only its move.
    void setKeyboardHold(std::function<bool()> held) { keyboardHold_ = std::move(held); }

private:
    struct Seen {
        int moves = 0;
        std::vector<SessionMove> history;
        bool paused = false;
        std::optional<SessionMove> held; // the held block: axis, index, where it was picked up (from) and is (to)
        bool heldByKeys = false;
        bool winShown = false;
        bool recordTime = false;
        bool recordMoves = false;
        bool hint = false;
        int blocksCleared = 0;
    };
    void draw(Changes c);
    Seen now() const;

    GameModel& model_;
    Announcer* announcer_;
    std::function<bool()> keyboardHold_;
    Seen seen_;
};

} // namespace ravel
