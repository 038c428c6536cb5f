// GoogleTest with a QApplication around it: the window tests need one for
// the whole run, made before any widget and kept until the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <string_view>

#include "frm_main/start_up.h"

// CTest hands the environment of a run as arguments "--env=NAME=VALUE":
// gtest_discover_tests passes a list of several variables on as separate
// properties, so that only the first one would reach the program. They are
// set before Qt reads them and taken out of the arguments.
void takeEnvironmentArguments(int& argc, char** argv) {
    const std::string_view prefix = "--env=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view::size_type equals = argument.find('=', prefix.size());
        if (argument.substr(0, prefix.size()) != prefix || equals == std::string_view::npos) {
            argv[kept++] = argv[i];
            continue;
        }
        const std::string name(argument.substr(prefix.size(), equals - prefix.size()));
        qputenv(name.c_str(), QByteArray(argument.substr(equals + 1).data(),
                                         static_cast<qsizetype>(argument.size() - equals - 1)));
    }
    argc = kept;
    argv[argc] = nullptr;
}

int main(int argc, char** argv) {
    takeEnvironmentArguments(argc, argv);
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("SDL_AUDIODRIVER").isEmpty()) qputenv("SDL_AUDIODRIVER", "dummy");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    shashki::ui::setUpApplication();
    return RUN_ALL_TESTS();
}
