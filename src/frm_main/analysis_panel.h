#pragma once
// The analysis and review panel, a window of its own beside the board: the
// evaluation bar, the Master's best lines and the variations played on the
// analysis board; the review's progress, its graph and each side's
// mistakes. It reads the game after every command and answer, and runs its
// own commands through the window's handler like the menus do.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace shashki {
class Game;
}

namespace shashki::ui {

class EvalBar;
class EvalGraph;

class AnalysisPanel : public QWidget {
  public:
    using Handle = std::function<void(const std::function<void()>&)>;
    AnalysisPanel(Game& game, Handle handle, QWidget* owner);

    // Brings every part up to date with the game; shows the panel while
    // there is something to show, hides it otherwise.
    void refresh();
    // The player asked for analysis or a review: the panel shows again
    // after it was closed.
    void reopen() { dismissed_ = false; }

    // What the panel shows, for the tests.
    QString barText() const;
    QStringList lineTexts() const;
    // The endgame tables' verdict line; empty when they do not know the
    // position.
    QString tablesText() const;
    QStringList variationTexts() const;
    QStringList mistakeTexts() const;
    void pickMistake(int row);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildAnalysisBox();
    void buildReviewBox();
    void refreshAnalysis();
    void refreshReview();

    Game& game_;
    Handle handle_;
    QGroupBox* analysisBox_ = nullptr;
    EvalBar* bar_ = nullptr;
    QLabel* lines_ = nullptr;
    QLabel* tables_ = nullptr;
    QSpinBox* lineCount_ = nullptr;
    QTreeWidget* variations_ = nullptr;
    QPushButton* deleteVariation_ = nullptr;
    QPushButton* makeMainLine_ = nullptr;
    QGroupBox* reviewBox_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancelReview_ = nullptr;
    QLabel* summary_ = nullptr;
    EvalGraph* graph_ = nullptr;
    QListWidget* mistakes_ = nullptr;
    // The moves each mistake row stands for.
    std::vector<int> mistakeMoves_;
    // What the lists were built from, so that they are rebuilt only when
    // it changes (a rebuild would lose the player's place).
    std::vector<std::vector<std::string>> shownVariations_;
    const void* shownReview_ = nullptr;
    bool dismissed_ = false;
};

}  // namespace shashki::ui
