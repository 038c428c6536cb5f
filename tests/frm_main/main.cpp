// GoogleTest with a QApplication around it: the window tests need one for
// the whole run, made before any widget and kept until the end.
#include <gtest/gtest.h>

#include <QApplication>

#include "frm_main/start_up.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("SDL_AUDIODRIVER").isEmpty()) qputenv("SDL_AUDIODRIVER", "dummy");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    shashki::ui::setUpApplication();
    return RUN_ALL_TESTS();
}
