#pragma once
// The protocol panel right of the board: the move counter ("Ход: N из M"),
// the name of the square under the pointer, and the list of moves. Its
// widgets keep their classic places relative to the panel's left edge and
// the top of the board.

#include <QPoint>
#include <QString>
#include <optional>

#include "game/host.h"

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace shashki::ui {

class ProtocolPanel {
  public:
    // Makes the widgets on `client`, at their places beside a 512-pixel
    // board.
    explicit ProtocolPanel(QWidget* client);

    // Places the widgets for a panel moved right by `shift` from its
    // default place, a board frame of `margin`, a client `height` high and
    // the panel `width` wide (its list and, when full, its font follow).
    void place(int shift, int margin, int height, int width = 172);
    // The counters and the lines of the protocol.
    void show(const ProtocolView& view);
    // The fuller record: the current move marked and kept in sight, the
    // tags above the moves and the result below, a larger font.
    void setFull(bool on);
    void showSquare(const QString& caption);
    // The protocol line (of ProtocolView::lines) under `at` (in the list's
    // viewport); none below the last, nor on a line the full record adds.
    std::optional<int> lineAt(const QPoint& at) const;
    // Where the list's clicks arrive.
    QWidget* listViewport() const;

  private:
    void arrangeCounters(int shift, int down);
    void fitFont();

    QLabel* moveLabel_ = nullptr;  // "Ход:"
    QLabel* moveCurrent_ = nullptr;
    QLabel* moveLabel2_ = nullptr;  // "из"
    QLabel* moveCount_ = nullptr;
    QLabel* square_ = nullptr;
    QPlainTextEdit* list_ = nullptr;
    ProtocolView view_;
    bool full_ = false;
    int width_ = 172;
    // Lines the full record puts before the first protocol line.
    int headingLines_ = 0;
};

}  // namespace shashki::ui
