#include "frm_main/clock_panel.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include "frm_main/frm_main.h"
#include "game/game.h"

namespace shashki::ui {

namespace {
// A tenth of a second: the times under ten seconds show tenths.
constexpr int kTickMs = 100;
}  // namespace

ClockPanel::ClockPanel(TfrmMain& window, Game& game, std::function<void()> tick)
    : window_(window), game_(game) {
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, &window_, [tick = std::move(tick)] { tick(); });
}

void ClockPanel::build() {
    bar_ = new QToolBar(QString::fromUtf8("Часы"), &window_);
    bar_->setObjectName("clockBar");
    bar_->setMovable(false);
    bar_->setFloatable(false);
    // Not a bar the player switches off by a right click: the menu does it.
    bar_->toggleViewAction()->setVisible(false);
    auto* box = new QWidget(bar_);
    auto* column = new QVBoxLayout(box);
    bottom_ = new QLabel(box);
    top_ = new QLabel(box);
    bottom_->setObjectName("clockWhite");
    top_->setObjectName("clockRed");
    for (QLabel* label : {bottom_, top_}) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 1.4);
        label->setFont(font);
        label->setMargin(6);
    }
    // Red's time above, as red sits at the top of the board unturned.
    column->addWidget(top_);
    column->addStretch(1);
    column->addWidget(bottom_);
    bar_->addWidget(box);
    window_.addToolBar(Qt::RightToolBarArea, bar_);
}

int ClockPanel::refresh() {
    const ClockTurns& clock = game_.clockTurns();
    if (clock.running() && !timer_.isActive()) timer_.start();
    if (!clock.running()) timer_.stop();
    const bool wanted = clock.clock().on();
    if (wanted && !bar_) build();
    if (!bar_) return 0;
    int grow = 0;
    if (wanted != shown()) {
        const int width = bar_->sizeHint().width();
        grow = wanted ? width : -width;
    }
    bar_->setVisible(wanted);
    if (!wanted) return grow;
    const bool turned = game_.boardTurned();
    auto show = [&](QLabel* label, int side, const char* name) {
        const bool toMove = clock.running() && game_.sideToMove() == side;
        const QString text =
            QString::fromUtf8(name) + "\n" +
            QString::fromStdString(GameClock::format(clock.clock().remainingMs(side)));
        if (label->text() != text) label->setText(text);
        QFont font = label->font();
        if (font.bold() != toMove) {
            font.setBold(toMove);
            label->setFont(font);
        }
        // A fallen flag in red; the side to move on the board's light colour.
        const QString style = clock.clock().flagged(side) ? "color: #b00000;"
                              : toMove                    ? "background: #f3e6b3;"
                                                          : "";
        if (label->styleSheet() != style) label->setStyleSheet(style);
    };
    show(turned ? bottom_ : top_, SIDE_UPPER, "Красные");
    show(turned ? top_ : bottom_, SIDE_LOWER, "Белые");
    return grow;
}

bool ClockPanel::shown() const { return bar_ && !bar_->isHidden(); }

QString ClockPanel::text(int side) const {
    if (!shown()) return {};
    const bool turned = game_.boardTurned();
    const QLabel* label = (side == SIDE_UPPER) != turned ? top_ : bottom_;
    return label->text();
}

}  // namespace shashki::ui
