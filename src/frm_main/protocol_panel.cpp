#include "frm_main/protocol_panel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>

#include "frm_main/client_layout.h"
#include "frm_main/look.h"

namespace shashki::ui {

namespace {

// The list's classic font; the full record's is larger and grows with the
// panel, so that it stays easy to read on a large board.
constexpr int kMemoCell = 13;
constexpr int kFullMemoCell = 16;
constexpr int kClassicWidth = 172;
// The full record's mark of the current move: a pale blue bar.
const QColor kCurrentLine(0xd4, 0xe2, 0xf7);

}  // namespace

ProtocolPanel::ProtocolPanel(QWidget* client) {
    auto label = [client](const char* name, const QString& text, int left, int top, int cell) {
        auto* l = new QLabel(text, client);
        l->setObjectName(name);
        l->setFont(fontForCell(kFormFontFamily, cell));
        l->move(left, top);
        l->adjustSize();
        return l;
    };
    moveLabel_ = label("lblMoveLabel", "Ход:", 521, 40, 21);
    moveCurrent_ = label("lblMoveCurr", "0", 592, 40, 21);
    moveLabel2_ = label("lblMoveLabel2", "из", 616, 40, 21);
    moveCount_ = label("lblMoveMax", "0", 656, 40, 21);
    square_ = label("lblPos", "", 520, 16, 28);
    square_->setFixedWidth(120);
    // The square's name in the desktop background colour of the classic
    // desktop, a muted blue.
    QPalette posColours = square_->palette();
    posColours.setColor(QPalette::WindowText, QColor(0x3a, 0x6e, 0xa5));
    square_->setPalette(posColours);

    list_ = new QPlainTextEdit(client);
    list_->setObjectName("memoList");
    list_->setGeometry(520, 80, 153, 425);
    list_->setReadOnly(true);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    fitFont();
    QPalette memoColours = list_->palette();
    memoColours.setColor(QPalette::Base, Qt::white);
    memoColours.setColor(QPalette::Text, QColor(0, 0, 128));
    list_->setPalette(memoColours);
}

void ProtocolPanel::place(int shift, int margin, int height, int width) {
    square_->move(520 + shift, 16 + margin);
    list_->setGeometry(520 + shift, 80 + margin, 153 + width - kClassicWidth,
                       std::max(40, height - 87 - 2 * margin));
    arrangeCounters(shift, margin);
    if (width != width_) {
        width_ = width;
        fitFont();
    }
}

void ProtocolPanel::fitFont() {
    const int cell = full_ ? kFullMemoCell * width_ / kClassicWidth : kMemoCell;
    QFont memoFont = fontForCell(kMemoFontFamily, cell);
    memoFont.setItalic(true);
    if (memoFont != list_->font()) list_->setFont(memoFont);
}

void ProtocolPanel::setFull(bool on) {
    if (full_ == on) return;
    full_ = on;
    fitFont();
    show(view_);
}

void ProtocolPanel::arrangeCounters(int shift, int down) {
    arrangeLine({{moveLabel_, 521}, {moveCurrent_, 592}, {moveLabel2_, 616}, {moveCount_, 656}},
                40 + down, shift);
}

void ProtocolPanel::show(const ProtocolView& view) {
    view_ = view;
    moveCurrent_->setText(QString::fromStdString(view.currentText));
    moveCount_->setText(QString::fromStdString(view.totalText));
    QStringList lines;
    if (full_)
        for (const std::string& line : view.heading) lines << QString::fromStdString(line);
    headingLines_ = static_cast<int>(lines.size());
    for (const std::string& line : view.lines) lines << QString::fromStdString(line);
    if (full_ && !view.ending.empty()) lines << QString::fromStdString(view.ending);
    list_->setPlainText(lines.join('\n'));
    // Like a list that grows, it keeps its newest line in sight.
    list_->verticalScrollBar()->setValue(list_->verticalScrollBar()->maximum());
    if (!full_ || view.currentLine < 0) {
        list_->setExtraSelections({});
        return;
    }
    QTextEdit::ExtraSelection current;
    current.cursor =
        QTextCursor(list_->document()->findBlockByNumber(headingLines_ + view.currentLine));
    current.format.setBackground(kCurrentLine);
    current.format.setProperty(QTextFormat::FullWidthSelection, true);
    list_->setExtraSelections({current});
    // The move being read stays in sight as the game is stepped through.
    list_->setTextCursor(current.cursor);
    list_->ensureCursorVisible();
}

void ProtocolPanel::showSquare(const QString& caption) { square_->setText(caption); }

std::optional<int> ProtocolPanel::lineAt(const QPoint& at) const {
    const QTextCursor cursor = list_->cursorForPosition(at);
    // Below the last line the nearest line is found; that is no click on it.
    if (at.y() > list_->cursorRect(cursor).bottom()) return std::nullopt;
    const int line = cursor.blockNumber() - headingLines_;
    if (line < 0 || line >= static_cast<int>(view_.lines.size())) return std::nullopt;
    return line;
}

QWidget* ProtocolPanel::listViewport() const { return list_->viewport(); }

}  // namespace shashki::ui
