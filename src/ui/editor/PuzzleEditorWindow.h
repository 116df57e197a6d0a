#pragma once
// The puzzle editor's window: the board, a palette of the ten block kinds and the exit, Turn,
// Delete, Undo and Redo, the board picture's number, the live verdict and the share code of a
// finished puzzle. The editing is PuzzleEditor's and the verdict EditorVerdict's (rules); this
// window draws them and passes the player's input on.
#include "rules/puzzle/EditorVerdict.h"
#include "rules/puzzle/HarderSearch.h"
#include "rules/puzzle/PuzzleEditor.h"
#include "rules/puzzle/ShareCode.h"

#include <QWidget>

#include <vector>

class QLabel;
class QProgressBar;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace ravel {

class Dialogs;
class EditorBoardWidget;
class GameModel;
class MyPuzzlesPanel;

class PuzzleEditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit PuzzleEditorWindow(QWidget* parent = nullptr);
    ~PuzzleEditorWindow() override;

    PuzzleEditor& editor() { return editor_; }
    EditorVerdict& verdict() { return verdict_; }
    EditorBoardWidget* board() const { return board_; }
    QLabel* verdictLabel() const { return verdictLabel_; }
    QLineEdit* codeField() const { return code_; }
    // The verdict in words, as the label shows it.
    static QString verdictText(const Verdict& v);
    static QString refusalText(EditRefusal why);
    // Why a share code was refused, in the player's words.
    static QString codeRefusalWords(const CodeRefusal& why);
    QLineEdit* pasteField() const { return paste_; }

    // Adds the part that saves to My Puzzles and lists them (the game's window does).
    void attachMyPuzzles(GameModel& game, Dialogs& dialogs);
    MyPuzzlesPanel* myPuzzles() const { return myPuzzles_; }
    // The board as a puzzle with its minimum moves, once the verdict says it can be solved.
    std::optional<PuzzleRecord> finishedRecord() const;
    // A puzzle put on the board as one undoable edit.
    void loadPuzzle(const PuzzleRecord& record);
    void setNote(const QString& text);
    // How long Make it Harder searches (4 s; tests take less).
    void setHarderSeconds(double seconds) { harderSeconds_ = seconds; }
    HarderSearch& harderSearch() { return search_; }
    QProgressBar* harderProgress() const { return progress_; }
    QLabel* note() const { return note_; }

public slots:
    void undo();
    void redo();
    void turnSelected();
    void deleteSelected();
    void copyCode();
    // Reads the code typed or pasted into the field onto the board, or says why not.
    void openCode();
    // Searches for a deeper board from this one, off the window's thread; the deepest found is put
    // on the board as one edit that Undo takes back.
    void makeHarder();
    void cancelHarder();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void edited();
    void draw();
    void choose(int choice);
    void harderFinished();

    PuzzleEditor editor_;
    EditorVerdict verdict_;
    EditorBoardWidget* board_ = nullptr;
    std::vector<QToolButton*> palette_;
    QPushButton* turn_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QSpinBox* boardNumber_ = nullptr;
    QLabel* verdictLabel_ = nullptr;
    QLabel* note_ = nullptr;
    QLineEdit* code_ = nullptr;
    QPushButton* copy_ = nullptr;
    QLineEdit* paste_ = nullptr;
    QPushButton* open_ = nullptr;
    MyPuzzlesPanel* myPuzzles_ = nullptr;
    QPushButton* harder_ = nullptr;
    QPushButton* cancelHarder_ = nullptr;
    QProgressBar* progress_ = nullptr;
    double harderSeconds_ = 4.0;
    HarderSearch search_;
};

} // namespace ravel
