#pragma once
// Fonts and small pictures of the window. The original faces (MS Sans
// Serif, Arial) are not on a Linux desktop; DejaVu Sans and the metric
// twin Liberation Sans stand in, both with Cyrillic.

#include <QFont>
#include <QIcon>
#include <QString>

namespace shashki::ui {

inline const QString kFormFontFamily = QStringLiteral("DejaVu Sans");      // for MS Sans Serif
inline const QString kMemoFontFamily = QStringLiteral("Liberation Sans");  // for Arial

// A font whose line (ascent plus descent) is about `cellHeight` pixels: the
// panel's sizes are given as character cells, and both faces have a line
// about 1.16 times their em size.
QFont fontForCell(const QString& family, int cellHeight);

// The 16x16 shaded balls of "Первым" (blue) and "Вторым" (red).
QIcon ballIcon(const QColor& colour);

}  // namespace shashki::ui
