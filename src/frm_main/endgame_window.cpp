#include "frm_main/endgame_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>

#include "egtb/files.h"
#include "egtb/material.h"

namespace shashki::ui {

namespace {

// The four tables' families, in the order of the check boxes.
const Rules kFamilies[4] = {Rules::house(GAME_STANDARD), Rules::house(GAME_GIVEAWAY),
                            Rules::official(GAME_STANDARD), Rules::official(GAME_GIVEAWAY)};
const char* const kFamilyNames[4] = {"Домашние правила, шашки", "Домашние правила, поддавки",
                                     "Официальные правила, шашки", "Официальные правила, поддавки"};

QString decimal(double value) {
    return QString::number(value, 'f', 1).replace('.', ',');  // the Russian decimal comma
}

// The most pieces such that every class of that many or fewer has a file
// in one of the folders.
int completePieces(const std::vector<std::filesystem::path>& folders, const Rules& rules) {
    int complete = 0;
    for (int pieces = 2; pieces <= 5; ++pieces) {
        for (const egtb::Material& material : egtb::materialsUpTo(pieces)) {
            if (material.pieces() != pieces) continue;
            bool found = false;
            for (const auto& folder : folders) {
                std::error_code error;
                found = found ||
                        std::filesystem::exists(egtb::tablePath(folder, rules, material), error);
            }
            if (!found) return complete;
        }
        complete = pieces;
    }
    return complete;
}

}  // namespace

QString sizeText(double bytes) {
    if (bytes < 1e6) return QString::number(std::max(1.0, std::round(bytes / 1e3))) + " КБ";
    if (bytes < 1e9) return decimal(bytes / 1e6) + " МБ";
    return decimal(bytes / 1e9) + " ГБ";
}

QString durationText(double seconds) {
    if (seconds < 60) return QString::fromUtf8("меньше минуты");
    if (seconds < 3600)
        return QString::fromUtf8("около %1 мин").arg(std::lround(std::ceil(seconds / 60)));
    return QString::fromUtf8("около %1 ч").arg(decimal(seconds / 3600));
}

EndgameTablesWindow::EndgameTablesWindow(Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), hooks_(std::move(hooks)) {
    setObjectName("endgameTables");
    setWindowTitle(QString::fromUtf8("Базы окончаний"));
    auto* layout = new QVBoxLayout(this);
    // Never smaller than what it shows: the lists grow with the folders.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    auto* intro = new QLabel(
        QString::fromUtf8("Базы окончаний знают точный исход каждой позиции с малым числом "
                          "фигур. Мастер, подсказка и анализ играют по ним безошибочно."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    have_ = new QLabel(this);
    have_->setObjectName("endgameHave");
    have_->setTextFormat(Qt::PlainText);
    have_->setMinimumHeight(5 * have_->fontMetrics().lineSpacing() + 4);  // a heading, four rows
    layout->addWidget(have_);

    auto* folderRow = new QHBoxLayout();
    folder_ = new QLabel(this);
    folder_->setObjectName("endgameFolder");
    folder_->setTextFormat(Qt::PlainText);
    folder_->setWordWrap(true);
    folderRow->addWidget(folder_, 1);
    choose_ = new QPushButton(QString::fromUtf8("Другая папка…"), this);
    connect(choose_, &QPushButton::clicked, this, [this] { chooseFolder(); });
    folderRow->addWidget(choose_);
    default_ = new QPushButton(QString::fromUtf8("По умолчанию"), this);
    connect(default_, &QPushButton::clicked, this, [this] { useDefaultFolder(); });
    folderRow->addWidget(default_);
    layout->addLayout(folderRow);

    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(QString::fromUtf8("Построить до (фигур):"), this), 0, 0);
    pieces_ = new QSpinBox(this);
    pieces_->setRange(2, 5);
    pieces_->setValue(5);
    connect(pieces_, &QSpinBox::valueChanged, this, [this] { refresh(); });
    grid->addWidget(pieces_, 0, 1);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kFamilyNames[i]), this);
        connect(box, &QCheckBox::toggled, this, [this] { refresh(); });
        sets_.push_back(box);
        grid->addWidget(box, 1 + i / 2, i % 2);
    }
    layout->addLayout(grid);

    need_ = new QLabel(this);
    need_->setObjectName("endgameNeed");
    layout->addWidget(need_);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 1000);
    layout->addWidget(progress_);
    state_ = new QLabel(this);
    state_->setObjectName("endgameState");
    state_->setWordWrap(true);
    layout->addWidget(state_);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    build_ = new QPushButton(QString::fromUtf8("Построить"), this);
    connect(build_, &QPushButton::clicked, this, [this] { startBuild(); });
    buttons->addWidget(build_);
    cancel_ = new QPushButton(QString::fromUtf8("Отмена"), this);
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelBuild(); });
    buttons->addWidget(cancel_);
    auto* close = new QPushButton(QString::fromUtf8("Закрыть"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(520, 0);
}

EndgameTablesWindow::~EndgameTablesWindow() { job_.reset(); }

void EndgameTablesWindow::open() {
    if (!job_) {
        // The game's own rules first; other boxes as the player left them.
        const Rules now = hooks_.rulesInForce();
        for (int i = 0; i < 4; ++i)
            if (kFamilies[i].set == now.set && kFamilies[i].variant == now.variant)
                sets_[i]->setChecked(true);
    }
    refresh();
    show();
    raise();
    activateWindow();
}

egtb::BuildPlan EndgameTablesWindow::plan() const {
    egtb::BuildPlan plan;
    plan.folder = hooks_.playerFolder().toStdString();
    plan.pieces = pieces_->value();
    for (int i = 0; i < 4; ++i)
        if (sets_[i]->isChecked()) plan.rules.push_back(kFamilies[i]);
    return plan;
}

void EndgameTablesWindow::refresh() {
    const QString folder = hooks_.playerFolder();
    folder_->setText(QString::fromUtf8("Папка: ") + folder);
    const std::vector<std::filesystem::path> folders{hooks_.installedFolder().toStdString(),
                                                     folder.toStdString()};
    QStringList have;
    for (int i = 0; i < 4; ++i) {
        const int pieces = completePieces(folders, kFamilies[i]);
        have << QString::fromUtf8(kFamilyNames[i]) + ": " +
                    (pieces == 0 ? QString::fromUtf8("нет")
                                 : QString::fromUtf8("до %1 фигур").arg(pieces));
    }
    have_->setText(QString::fromUtf8("Есть:\n") + have.join('\n'));

    const egtb::BuildPlan planned = plan();
    const egtb::BuildEstimate estimate = egtb::estimateBuild(planned);
    if (planned.rules.empty())
        need_->setText(QString::fromUtf8("Отметьте, какие базы построить."));
    else if (estimate.classes == 0)
        need_->setText(QString::fromUtf8("Всё отмеченное уже построено."));
    else
        need_->setText(QString::fromUtf8("Нужно: %1 на диске, время: %2.")
                           .arg(sizeText(estimate.bytes), durationText(estimate.seconds)));
    const bool idle = !job_;
    if (folder.isEmpty())
        need_->setText(QString::fromUtf8("Папка для баз не задана: выберите её."));
    build_->setEnabled(idle && estimate.classes > 0 && !folder.isEmpty());
    cancel_->setEnabled(!idle);
    choose_->setEnabled(idle);
    default_->setEnabled(idle);
    pieces_->setEnabled(idle);
    for (QCheckBox* box : sets_) box->setEnabled(idle);
}

void EndgameTablesWindow::startBuild() {
    if (job_) return;
    const egtb::BuildPlan planned = plan();
    if (planned.folder.empty() || egtb::estimateBuild(planned).classes == 0) return;
    progress_->setValue(0);
    state_->setText(QString::fromUtf8("Строится…"));
    // The reports come from the build's thread; they reach the window
    // through its event loop, and none after the window is gone.
    job_ = std::make_unique<egtb::BuildJob>(
        planned,
        [this](const egtb::BuildProgress& progress) {
            QMetaObject::invokeMethod(
                this, [this, progress] { progressed(progress); }, Qt::QueuedConnection);
        },
        [this, folder = QString::fromStdString(planned.folder.string())](
            egtb::BuildJob::Outcome outcome, egtb::BuildJob::Failure failure, const std::string&) {
            QMetaObject::invokeMethod(
                this,
                [this, outcome, text = failureText(failure, folder)] { finished(outcome, text); },
                Qt::QueuedConnection);
        });
    refresh();
}

void EndgameTablesWindow::cancelBuild() {
    if (job_) job_->cancel();
}

void EndgameTablesWindow::progressed(const egtb::BuildProgress& progress) {
    if (!job_) return;
    const double share = progress.positionsTotal ? static_cast<double>(progress.positionsDone) /
                                                       static_cast<double>(progress.positionsTotal)
                                                 : 1.0;
    progress_->setValue(static_cast<int>(share * 1000));
    const double left = share > 0 ? progress.seconds / share - progress.seconds : 0;
    state_->setText(QString::fromUtf8("Построено %1 из %2 (%3), осталось: %4.")
                        .arg(progress.classesDone)
                        .arg(progress.classesTotal)
                        .arg(QString::fromStdString(progress.last), durationText(left)));
}

// The library's account of a failure is English, for the command line; the
// window says what went wrong in its own words.
QString EndgameTablesWindow::failureText(egtb::BuildJob::Failure failure, const QString& folder) {
    switch (failure) {
        case egtb::BuildJob::Failure::Disk:
            return QString::fromUtf8(
                       "не удаётся записать файлы в папку «%1» (нет места на диске или нет "
                       "права записи).")
                .arg(folder);
        case egtb::BuildJob::Failure::Memory:
            return QString::fromUtf8("не хватило памяти. Выберите меньше фигур.");
        case egtb::BuildJob::Failure::None:
        case egtb::BuildJob::Failure::Other:
            break;
    }
    return QString::fromUtf8("внутренняя ошибка построения.");
}

void EndgameTablesWindow::finished(egtb::BuildJob::Outcome outcome, const QString& problem) {
    job_.reset();
    switch (outcome) {
        case egtb::BuildJob::Outcome::Done:
            progress_->setValue(1000);
            state_->setText(QString::fromUtf8("Готово. Базы будут использоваться сразу."));
            break;
        case egtb::BuildJob::Outcome::Cancelled:
            state_->setText(QString::fromUtf8(
                "Построение прервано. Готовые части сохранены; в следующий раз оно продолжится "
                "с того же места."));
            break;
        case egtb::BuildJob::Outcome::Failed:
            state_->setText(QString::fromUtf8("Не удалось построить базы: ") + problem);
            break;
    }
    // Whatever was written is sound (each file is whole or absent).
    hooks_.tablesChanged();
    refresh();
}

void EndgameTablesWindow::chooseFolder() {
    if (job_ || !hooks_.chooseFolder) return;
    if (std::optional<QString> chosen = hooks_.chooseFolder(hooks_.playerFolder())) {
        hooks_.setPlayerFolder(*chosen);
        refresh();
    }
}

void EndgameTablesWindow::useDefaultFolder() {
    if (job_) return;
    hooks_.setPlayerFolder(QString());
    refresh();
}

void EndgameTablesWindow::closeEvent(QCloseEvent* event) {
    // The parts built so far stay; the next build goes on from them.
    cancelBuild();
    event->accept();
}

QString EndgameTablesWindow::folderText() const { return folder_->text(); }
QString EndgameTablesWindow::haveText() const { return have_->text(); }
QString EndgameTablesWindow::needText() const { return need_->text(); }
QString EndgameTablesWindow::stateText() const { return state_->text(); }

void EndgameTablesWindow::setPieces(int pieces) { pieces_->setValue(pieces); }

void EndgameTablesWindow::setChosen(const std::vector<bool>& chosen) {
    for (size_t i = 0; i < sets_.size() && i < chosen.size(); ++i) sets_[i]->setChecked(chosen[i]);
}

}  // namespace shashki::ui
