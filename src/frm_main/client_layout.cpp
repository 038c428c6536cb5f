#include "frm_main/client_layout.h"

#include <QLabel>
#include <algorithm>

namespace shashki::ui {

int protocolPanelWidth(int height, bool grows) {
    if (!grows) return kProtocolPanelWidth;
    return std::max(kProtocolPanelWidth, height * kProtocolPanelWidth / kDefaultBoardSide);
}

ClientPlaces placeClient(QSize client, bool protocolShown, bool panelGrows) {
    const int height = std::max(0, client.height());
    const int width = std::min(protocolPanelWidth(height, panelGrows),
                               std::max(kProtocolPanelWidth, client.width() / 2));
    const int area = std::max(0, client.width() - (protocolShown ? width : 0));
    const int side = std::min(area, height);
    const QRect board((area - side) / 2, (height - side) / 2, side, side);
    return ClientPlaces{board, area, height, width};
}

void arrangeLine(std::initializer_list<LinePlace> line, int top, int shift) {
    bool first = true;
    int after = 0;
    for (const LinePlace& item : line) {
        item.label->adjustSize();
        const int gap = item.label->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        const int left = first ? item.left + shift : std::max(item.left + shift, after + gap);
        item.label->move(left, top);
        after = left + item.label->width();
        first = false;
    }
}

int boardSideToFit(int side, QSize window, QSize available, int minimum) {
    const int excess =
        std::max({0, window.width() - available.width(), window.height() - available.height()});
    return std::max(minimum, side - excess);
}

}  // namespace shashki::ui
