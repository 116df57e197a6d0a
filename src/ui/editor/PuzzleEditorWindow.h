#pragma once
// The puzzle editor's window: the board, a palette of the ten block kinds and the exit, Turn,
// Delete, Undo and Redo, the board picture's number, the live verdict and the share code of a
// finished puzzle. The editing is PuzzleEditor's and the verdict EditorVerdict's (rules); this
// window draws them and passes the player's input on.
#include "rules/puzzle/EditorVerdict.h"
#include "rules/puzzle/PuzzleEditor.h"
#include "rules/puzzle/ShareCode.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace ravel {

class EditorBoardWidget;

class PuzzleEditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit PuzzleEditorWindow(QWidget* parent = nullptr);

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

public slots:
    void undo();
    void redo();
    void turnSelected();
    void deleteSelected();
    void copyCode();
    // Reads the code typed or pasted into the field onto the board, or says why not.
    void openCode();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void edited();
    void draw();
    void choose(int choice);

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
};

} // namespace ravel
