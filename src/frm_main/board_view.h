#pragma once
// The board part of the main window: shows the frames the scene presents,
// pixel for pixel, and tells the scene where the pointer is.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

#include "gfx/bitmap.h"
#include "view/scene.h"

namespace shashki::ui {

class BoardView : public QWidget, public view::PointerSource {
  public:
    explicit BoardView(QWidget* parent = nullptr);

    // Takes a finished frame and paints it at once, without waiting for
    // the event loop: most frames come from inside a long handler.
    void showFrame(const VRG::Bitmap& surface, int x, int y);
    // The same for a surface of which only `changed` (surface pixels, top
    // row 0) differs from the frame shown last.
    void showChangedFrame(const VRG::Bitmap& surface, int x, int y, const VRG::Rect& changed);
    const QImage& frame() const { return frame_; }
    // Frames shown so far, by any path.
    uint64_t framesShown() const { return framesShown_; }

    // Frame pixels of the pointer while the window is the active one.
    std::optional<view::Point> pointerPosition() const override;
    // The pointer as the window's pointer events report it.
    void pointerMoved(QPoint global) { tracked_ = global; }
    // While this answers true, input events wait in the queue (a handler
    // runs), so the pointer is asked of the display server instead.
    void setInputHeldBack(std::function<bool()> heldBack) { inputHeldBack_ = std::move(heldBack); }

    // Side, in device pixels, of the frame that fills this widget with whole
    // squares: the scene composes at this size so the board is drawn at the
    // screen's own resolution.
    int wantedFramePixels() const;
    // Where the frame is shown, in the widget's coordinates: a centred
    // square, wantedFramePixels() device pixels wide.
    QRectF frameRect() const;
    // The frame pixel under a point of the widget; outside the frame it
    // lies outside 0 .. frame size - 1.
    view::Point toFrame(QPointF at) const;
    // The same point on the board at its 64-pixel scale, the coordinates
    // the game's clicks and square names use.
    view::Point toBoard(QPointF at) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Copies the surface (within `within` of the frame, or all of it when
    // that is null) and paints what changed.
    void showFrame(const VRG::Bitmap& surface, int x, int y, const QRect& within);
    // A rectangle of frame pixels as the widget area that shows it.
    QRect toWidget(const QRect& inFrame) const;

    QImage frame_;
    uint64_t framesShown_ = 0;
    // Where the last pointer event put the pointer; unset before the first.
    std::optional<QPoint> tracked_;
    std::function<bool()> inputHeldBack_;
    // The last answer of the display server about the pointer, and when.
    static constexpr std::chrono::milliseconds kPointerFresh{4};
    mutable QPoint pointerGlobal_;
    mutable std::optional<std::chrono::steady_clock::time_point> pointerAsked_;
};

// Copies a VRG surface (blue-green-red, bottom row first) into an image at
// (x, y); the parts outside the image, and outside `within` unless that is
// null, are cut off. Returns the smallest rectangle of the image holding
// every pixel that changed (empty when none).
QRect copySurface(const VRG::Bitmap& surface, QImage& image, int x, int y,
                  const QRect& within = QRect());

// The presenter behind the scene's frames: each goes to the board at once.
class WindowPresenter : public VRG::Presenter {
  public:
    explicit WindowPresenter(BoardView& board) : board_(board) {}
    void present(const VRG::Bitmap& surface, int32_t x, int32_t y) override;
    void presentChanged(const VRG::Bitmap& surface, int32_t x, int32_t y,
                        const VRG::Rect& changed) override;

  private:
    BoardView& board_;
};

}  // namespace shashki::ui
