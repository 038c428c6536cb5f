#pragma once
// «Сервис → Базы окончаний…»: what endgame tables the game has, and building
// more of them into the player's folder (or a folder the player names) in
// the background, with the space and time they take, their progress and a
// cancel. The game goes on meanwhile; the tables are read again once a
// build ends.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "egtb/build_job.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace shashki::ui {

class EndgameTablesWindow : public QWidget {
  public:
    struct Hooks {
        // The installed tables' folder and the player's folder in use.
        std::function<QString()> installedFolder;
        std::function<QString()> playerFolder;
        // Asks the player for another folder; nothing when cancelled.
        std::function<std::optional<QString>(const QString& from)> chooseFolder;
        // Names another folder (empty: the default again).
        std::function<void(const QString& folder)> setPlayerFolder;
        // A build has ended with tables written: the game reads them again.
        std::function<void()> tablesChanged;
        // The rule set and variant of the game now, checked first.
        std::function<Rules()> rulesInForce;
    };
    EndgameTablesWindow(Hooks hooks, QWidget* parent);
    ~EndgameTablesWindow() override;

    // Shows the window up to date and brings it to the front.
    void open();

    // --- for the tests
    QString folderText() const;
    QString haveText() const;
    QString needText() const;
    QString stateText() const;
    bool building() const { return job_ != nullptr; }
    void setPieces(int pieces);
    // Which of the four rule sets and variants are to be built (house and
    // official, each Russian draughts then giveaway).
    void setChosen(const std::vector<bool>& chosen);
    void startBuild();
    void cancelBuild();
    void chooseFolder();
    void useDefaultFolder();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    egtb::BuildPlan plan() const;
    void refresh();
    void progressed(const egtb::BuildProgress& progress);
    void finished(egtb::BuildJob::Outcome outcome, const QString& problem);
    // Why a build failed, in Russian; `folder` is where it wrote.
    static QString failureText(egtb::BuildJob::Failure failure, const QString& folder);

    Hooks hooks_;
    QLabel* folder_ = nullptr;
    QLabel* have_ = nullptr;
    QSpinBox* pieces_ = nullptr;
    std::vector<QCheckBox*> sets_;
    QLabel* need_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* state_ = nullptr;
    QPushButton* build_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* choose_ = nullptr;
    QPushButton* default_ = nullptr;
    std::unique_ptr<egtb::BuildJob> job_;
};

// "12,5 МБ", "850 КБ", "1,2 ГБ"; and "меньше минуты", "около 3 мин", "около 2 ч".
QString sizeText(double bytes);
QString durationText(double seconds);

}  // namespace shashki::ui
