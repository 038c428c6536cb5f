// shashki_artgen OUTDIR: draws every picture the game reads and writes them
// into OUTDIR; with --icons, the application icon at the desktop's sizes.
// Runs at build time; needs no display (offscreen platform).

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "art.h"
#include "scene_art.h"

namespace {

// The application icon at every size the desktop's icon theme asks for,
// as OUTDIR/SIZE.png, and drawn as vectors in OUTDIR/scalable.svg.
void writeIcons(const QString& dir) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        artgen::save(artgen::appIcon(size), dir + "/" + QString::number(size) + ".png", "PNG");
    artgen::saveSvgIcon(dir + "/scalable.svg");
}

}  // namespace

int main(int argc, char** argv) {
    const bool icons = argc == 3 && QByteArray(argv[1]) == "--icons";
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: shashki_artgen OUTDIR | shashki_artgen --icons OUTDIR\n");
        return 2;
    }
    // Text rendering needs an application object; it must not need a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QString dir = QString::fromLocal8Bit(argv[argc - 1]);
    QDir().mkpath(dir);
    try {
        using namespace artgen;
        if (icons) {
            writeIcons(dir);
            return 0;
        }
        save(figuresSheet(), dir + "/figures.bmp", "BMP");
        save(transFiguresSheet(), dir + "/trans_fig.bmp", "BMP");
        save(selectionMarker(), dir + "/select.bmp", "BMP");
        save(pointer(), dir + "/cursor.bmp", "BMP");
        save(thinkingPortrait(), dir + "/mavo.bmp", "BMP");
        save(fontSheet(), dir + "/font.bmp", "BMP");
        save(resultPicture(true), dir + "/pc_win.jpg", "JPG", 92);
        save(resultPicture(false), dir + "/human_win.jpg", "JPG", 92);
        save(aboutPicture(), dir + "/about.bmp", "BMP");
        save(windowIcon(), dir + "/icon.png", "PNG");
        // The game draws these afresh at other sizes while they are unchanged.
        writeChecksums(dir, {"figures.bmp", "trans_fig.bmp", "select.bmp", "cursor.bmp", "mavo.bmp",
                             "font.bmp", "pc_win.jpg", "human_win.jpg"});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shashki_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
