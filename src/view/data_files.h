#pragma once
// Names of the picture files in the data folder. The generator in
// tools/artgen writes them, the scene and the about box read them.

namespace shashki::view::files {

inline constexpr const char* kFigures = "figures.bmp";         // opaque board cells by cell code
inline constexpr const char* kTransFigures = "trans_fig.bmp";  // the same cells, pieces keyed
inline constexpr const char* kSelect = "select.bmp";  // four marker corners, black is clear
inline constexpr const char* kCursor = "cursor.bmp";  // drawn pointer, hot spot (28, 4)
inline constexpr const char* kThink = "mavo.bmp";     // thinking portrait
inline constexpr const char* kFont = "font.bmp";      // 8x8 glyph sheet
inline constexpr const char* kComputerWins = "pc_win.jpg";
inline constexpr const char* kHumanWins = "human_win.jpg";
inline constexpr const char* kAbout = "about.bmp";  // about box title picture, 300x240
inline constexpr const char* kIcon = "icon.png";    // window icon

}  // namespace shashki::view::files
