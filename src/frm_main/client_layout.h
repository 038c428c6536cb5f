#pragma once
// Where the board and the protocol panel go in the window's client area of
// any size: the panel keeps its width at the right edge when shown, and the
// board is the largest square that fits in the rest, centred in it. At the
// default client size (512 x 512, 684 x 512 with the panel) the board fills
// its 512-pixel square and the panel stands where it always stood.

#include <QRect>
#include <QSize>
#include <initializer_list>

class QLabel;

namespace shashki::ui {

// Width of the protocol panel right of the board.
inline constexpr int kProtocolPanelWidth = 172;
// The board's side at the default size.
inline constexpr int kDefaultBoardSide = 512;
// Client width with the protocol panel uncovered: the 690-pixel outer width
// less the 6 pixels of border the board-only window has around 512.
inline constexpr int kProtocolClientWidth = 684;
// The smallest board the window can be made to hold.
inline constexpr int kMinimumBoardSide = 128;

struct ClientPlaces {
    QRect board;      // the board's square
    int panelLeft;    // left edge of the panel (hidden beyond it when off)
    int panelHeight;  // the client's height, which the move list follows
    int panelWidth = kProtocolPanelWidth;
};

// The panel's width beside a client `height` high: the classic width, or,
// for a panel that grows, as much more as the board has grown past its
// default side (never less than the classic width).
int protocolPanelWidth(int height, bool grows);

// `panelGrows`: the panel widens with the window (at most half of it), so
// that at the default size everything stands where it always stood.
ClientPlaces placeClient(QSize client, bool protocolShown, bool panelGrows = false);

// The board's side that lets a window, `window` big with a board of `side`,
// fit into `available`: the board gives up what the window is too wide or
// too tall by, down to `minimum`. A window that fits keeps its board.
int boardSideToFit(int side, QSize window, QSize available, int minimum);

// Labels that read as one line ("Ход: 10 из 10"): each sized to its text and
// put at its own left edge (plus `shift`), or a space's width after the
// label before it when that one's text reaches further, so that no two ever
// run together whatever the font.
struct LinePlace {
    QLabel* label;
    int left;
};
void arrangeLine(std::initializer_list<LinePlace> line, int top, int shift);

}  // namespace shashki::ui
