#include "frm_main/analysis_panel.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "frm_main/eval_widgets.h"
#include "game/game.h"
#include "game/move_texts.h"

namespace shashki::ui {

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

std::string percent(double value) { return std::to_string(std::lround(value)) + "%"; }

std::string sideSummary(const char* name, const review::SideSummary& side) {
    return std::string(name) + ": точность " + percent(side.accuracy) + ", неточностей " +
           std::to_string(side.inaccuracies) + ", ошибок " + std::to_string(side.mistakes) +
           ", зевков " + std::to_string(side.blunders);
}

}  // namespace

AnalysisPanel::AnalysisPanel(Game& game, Handle handle, QWidget* owner)
    : QWidget(owner, Qt::Tool), game_(game), handle_(std::move(handle)) {
    setObjectName("analysisPanel");
    setWindowTitle(QString::fromUtf8("Анализ"));
    auto* layout = new QVBoxLayout(this);
    buildAnalysisBox();
    buildReviewBox();
    layout->addWidget(analysisBox_);
    layout->addWidget(reviewBox_);
    layout->addStretch(1);
    resize(360, 560);
}

void AnalysisPanel::buildAnalysisBox() {
    analysisBox_ = new QGroupBox(QString::fromUtf8("Анализ позиции"), this);
    auto* box = new QVBoxLayout(analysisBox_);
    bar_ = new EvalBar(analysisBox_);
    box->addWidget(bar_);
    tables_ = new QLabel(analysisBox_);
    tables_->setObjectName("analysisTables");
    tables_->setTextFormat(Qt::PlainText);
    tables_->hide();
    box->addWidget(tables_);
    lines_ = new QLabel(analysisBox_);
    lines_->setObjectName("analysisLines");
    lines_->setWordWrap(true);
    lines_->setTextFormat(Qt::PlainText);
    lines_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Three lines of two rows each.
    lines_->setMinimumHeight(6 * lines_->fontMetrics().lineSpacing() + 4);
    box->addWidget(lines_);
    auto* countRow = new QHBoxLayout();
    countRow->addWidget(new QLabel(QString::fromUtf8("Линий:"), analysisBox_));
    lineCount_ = new QSpinBox(analysisBox_);
    lineCount_->setRange(1, 5);
    lineCount_->setValue(game_.analysis().lineCount());
    connect(lineCount_, &QSpinBox::valueChanged, this, [this](int count) {
        if (count != game_.analysis().lineCount())
            handle_([this, count] { game_.analysis().setLineCount(count); });
    });
    countRow->addWidget(lineCount_);
    countRow->addStretch(1);
    box->addLayout(countRow);
    variations_ = new QTreeWidget(analysisBox_);
    variations_->setObjectName("analysisVariations");
    variations_->setHeaderLabel(QString::fromUtf8("Варианты"));
    connect(variations_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        QTreeWidgetItem* parent = item->parent();
        int variation = variations_->indexOfTopLevelItem(parent ? parent : item);
        int ply = parent ? parent->indexOfChild(item) + 1 : 0;
        handle_([this, variation, ply] { game_.analysis().select(variation, ply); });
    });
    box->addWidget(variations_, 1);
    auto* buttons = new QHBoxLayout();
    deleteVariation_ = new QPushButton(QString::fromUtf8("Удалить вариант"), analysisBox_);
    connect(deleteVariation_, &QPushButton::clicked, this,
            [this] { handle_([this] { game_.analysis().deleteVariation(); }); });
    makeMainLine_ = new QPushButton(QString::fromUtf8("Сделать основным"), analysisBox_);
    connect(makeMainLine_, &QPushButton::clicked, this,
            [this] { handle_([this] { game_.analysis().makeMainLine(); }); });
    auto* leave = new QPushButton(QString::fromUtf8("Закончить"), analysisBox_);
    connect(leave, &QPushButton::clicked, this,
            [this] { handle_([this] { game_.analysis().leave(); }); });
    buttons->addWidget(deleteVariation_);
    buttons->addWidget(makeMainLine_);
    buttons->addWidget(leave);
    box->addLayout(buttons);
}

void AnalysisPanel::buildReviewBox() {
    reviewBox_ = new QGroupBox(QString::fromUtf8("Разбор партии"), this);
    auto* box = new QVBoxLayout(reviewBox_);
    auto* progressRow = new QHBoxLayout();
    progress_ = new QProgressBar(reviewBox_);
    cancelReview_ = new QPushButton(QString::fromUtf8("Отмена"), reviewBox_);
    connect(cancelReview_, &QPushButton::clicked, this,
            [this] { handle_([this] { game_.review().cancel(); }); });
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(cancelReview_);
    box->addLayout(progressRow);
    summary_ = new QLabel(reviewBox_);
    summary_->setWordWrap(true);
    box->addWidget(summary_);
    graph_ = new EvalGraph(reviewBox_);
    graph_->onPick([this](int position) {
        handle_([this, position] {
            game_.review().pick(-1);
            game_.goToEntry(position - 1);
        });
    });
    box->addWidget(graph_);
    mistakes_ = new QListWidget(reviewBox_);
    mistakes_->setObjectName("reviewMistakes");
    connect(mistakes_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pickMistake(mistakes_->row(item)); });
    box->addWidget(mistakes_, 1);
}

void AnalysisPanel::pickMistake(int row) {
    if (row < 0 || row >= static_cast<int>(mistakeMoves_.size())) return;
    const int move = mistakeMoves_[static_cast<size_t>(row)];
    // The position before the mistake, with the better move's arrow.
    handle_([this, move] {
        if (game_.analysis().active()) game_.analysis().leave();
        game_.goToEntry(move - 1);
        game_.review().pick(move);
    });
}

void AnalysisPanel::refresh() {
    refreshAnalysis();
    refreshReview();
    const bool wanted = !dismissed_ && (!analysisBox_->isHidden() || !reviewBox_->isHidden());
    if (wanted && isHidden()) {
        // Beside the main window's right edge, where the board is not.
        QWidget* owner = parentWidget();
        if (owner) move(owner->frameGeometry().topRight() + QPoint(8, 0));
        show();
    } else if (!wanted && !isHidden()) {
        hide();
    }
}

void AnalysisPanel::refreshAnalysis() {
    const AnalysisBoard& analysis = game_.analysis();
    analysisBox_->setHidden(!analysis.active());
    if (!analysis.active()) {
        shownVariations_.clear();
        return;
    }
    const auto& lines = analysis.lines();
    if (lines.empty())
        bar_->clear();
    else
        bar_->setValue(lines.front().value);
    // The tables are exact: their verdict stands above the Master's lines.
    const std::string& verdict = analysis.tablesVerdict();
    tables_->setText(
        verdict.empty()
            ? QString()
            : fromUtf8("Базы окончаний: " + verdict +
                       (analysis.sideToMove() == SIDE_LOWER ? " (ход белых)" : " (ход красных)")));
    tables_->setHidden(verdict.empty());
    QStringList texts;
    const bool whiteToMove = analysis.sideToMove() == SIDE_LOWER;
    for (const AnalysisLine& line : lines)
        texts << fromUtf8(review::lineText(line.value, whiteToMove) + "  глубина " +
                          std::to_string(line.depth) + ":  " + analysis.lineMoves(line));
    lines_->setText(texts.join('\n'));
    if (lineCount_->value() != analysis.lineCount()) lineCount_->setValue(analysis.lineCount());

    std::vector<std::vector<std::string>> variations;
    for (int v = 0; v < analysis.variationCount(); ++v)
        variations.push_back(analysis.variationMoves(v));
    if (variations != shownVariations_) {
        shownVariations_ = variations;
        variations_->clear();
        for (size_t v = 0; v < variations.size(); ++v) {
            auto* top = new QTreeWidgetItem(variations_);
            top->setText(0, QString::fromUtf8("Вариант %1").arg(v + 1));
            for (const std::string& move : variations[v])
                new QTreeWidgetItem(top, QStringList{fromUtf8(move)});
            top->setExpanded(true);
        }
    }
    const int current = analysis.currentVariation();
    QTreeWidgetItem* top = current >= 0 ? variations_->topLevelItem(current) : nullptr;
    QTreeWidgetItem* at = top && analysis.ply() > 0 ? top->child(analysis.ply() - 1) : top;
    variations_->setCurrentItem(at);
    deleteVariation_->setEnabled(current >= 0);
    makeMainLine_->setEnabled(current >= 0);
}

void AnalysisPanel::refreshReview() {
    CurrentReview& kept = game_.review();
    const review::GameReview* judged = kept.current();
    const bool running = kept.running();
    reviewBox_->setHidden(!running && !judged);
    progress_->setVisible(running);
    cancelReview_->setVisible(running);
    if (running) {
        progress_->setRange(0, std::max(1, kept.total()));
        progress_->setValue(kept.done());
    }
    if (!judged) {
        shownReview_ = nullptr;
        summary_->clear();
        graph_->setPoints({});
        mistakes_->clear();
        mistakeMoves_.clear();
        return;
    }
    graph_->setCurrent(game_.analysis().active() ? -1 : game_.moveList().current() + 1);
    if (shownReview_ == judged) return;
    shownReview_ = judged;
    summary_->setText(fromUtf8(sideSummary("Белые", judged->white) + "\n" +
                               sideSummary("Красные", judged->black)));
    std::vector<EvalGraph::Point> points;
    for (size_t i = 0; i < judged->positions.size(); ++i)
        points.push_back(
            {judged->positions[i].value, i > 0 ? judged->moves[i - 1].mark : review::Mark::Best});
    graph_->setPoints(std::move(points));

    mistakes_->clear();
    mistakeMoves_.clear();
    const review::GameLine& line = *kept.line();
    const bool standard = game_.notation == GameOptions::NOTATION_STANDARD;
    pdn::PdnGame numbered = game_.files().pdnGame();
    for (size_t i = 0; i < judged->moves.size(); ++i) {
        const review::Mark mark = judged->moves[i].mark;
        if (mark < review::Mark::Inaccuracy || i >= numbered.moves.size()) continue;
        const master::Position& before = line.positions[i];
        const bool white = before.sideToMove == SIDE_LOWER;
        std::string text = std::to_string(numbered.moves[i].number) + (white ? ". " : "... ") +
                           protocolText(*game_.moveList().entry(static_cast<int>(i)), standard) +
                           review::markGlyph(mark) + "  лучше: " +
                           lineText(before.board, before.sideToMove, before.rules,
                                    judged->positions[i].line, standard, 6);
        auto* item = new QListWidgetItem(fromUtf8(text), mistakes_);
        item->setForeground(white ? QColor(40, 40, 40) : QColor(150, 30, 30));
        mistakeMoves_.push_back(static_cast<int>(i));
    }
}

void AnalysisPanel::closeEvent(QCloseEvent* event) {
    // Closing the panel ends analysis and a review still running; a
    // finished review stays with the game for the next time it is opened.
    dismissed_ = true;
    handle_([this] {
        game_.analysis().leave();
        game_.review().cancel();
    });
    event->accept();
}

QString AnalysisPanel::barText() const { return bar_->text(); }

QString AnalysisPanel::tablesText() const { return tables_->text(); }

QStringList AnalysisPanel::lineTexts() const {
    return lines_->text().isEmpty() ? QStringList{} : lines_->text().split('\n');
}

QStringList AnalysisPanel::variationTexts() const {
    QStringList texts;
    for (int v = 0; v < variations_->topLevelItemCount(); ++v) {
        QStringList moves;
        QTreeWidgetItem* top = variations_->topLevelItem(v);
        for (int k = 0; k < top->childCount(); ++k) moves << top->child(k)->text(0);
        texts << moves.join(' ');
    }
    return texts;
}

QStringList AnalysisPanel::mistakeTexts() const {
    QStringList texts;
    for (int i = 0; i < mistakes_->count(); ++i) texts << mistakes_->item(i)->text();
    return texts;
}

}  // namespace shashki::ui
