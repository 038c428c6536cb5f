#pragma once
// The two pictures of the Master's judgement: a bar of White's share of the
// expected result with its value written on it, and the graph of a
// reviewed game, one point per position, White's advantage up.

#include <QWidget>
#include <functional>
#include <vector>

#include "review/classify.h"
#include "review/evaluation.h"

namespace shashki::ui {

class EvalBar : public QWidget {
  public:
    explicit EvalBar(QWidget* parent = nullptr);
    // Nothing known: an even bar without a figure.
    void clear();
    void setValue(const review::Evaluation& value);
    QString text() const { return text_; }
    QSize sizeHint() const override { return {240, 24}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double share_ = 0.5;  // White's part, 0..1
    QString text_;
};

class EvalGraph : public QWidget {
  public:
    struct Point {
        review::Evaluation value;
        review::Mark mark = review::Mark::Best;  // of the move that led here
    };
    explicit EvalGraph(QWidget* parent = nullptr);
    // Positions 0..n: the start, then after each move.
    void setPoints(std::vector<Point> points);
    // The position shown on the board (-1: none of these).
    void setCurrent(int position);
    // A click picks the position nearest to it.
    void onPick(std::function<void(int position)> pick) { pick_ = std::move(pick); }
    QSize sizeHint() const override { return {240, 110}; }
    // The advantage is clipped at this many men; forced results go to the
    // edge.
    static constexpr double kClipMen = 4.0;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    double xOf(int position) const;
    double yOf(const review::Evaluation& value) const;

    std::vector<Point> points_;
    int current_ = -1;
    std::function<void(int)> pick_;
};

}  // namespace shashki::ui
