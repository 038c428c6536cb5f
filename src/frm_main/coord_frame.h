#pragma once
// The frame around the board that carries the files a..h and the ranks
// 1..8 when coordinates are switched on. It lies under the board widget,
// which sits inside it; the labels follow the board when it is turned.

#include <QWidget>

namespace shashki::ui {

class CoordFrame : public QWidget {
  public:
    // `margin` pixels of frame on every side of the board, which starts at
    // `boardPixels` and may be resized with the frame.
    CoordFrame(QWidget* parent, int boardPixels, int margin);

    void setTurned(bool turned);
    bool turned() const { return turned_; }
    int margin() const { return margin_; }
    // The label drawn beside column `index` (0 left) or row `index` (0 top).
    QString fileLabel(int index) const;
    QString rankLabel(int index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int margin_;
    bool turned_ = false;
};

}  // namespace shashki::ui
