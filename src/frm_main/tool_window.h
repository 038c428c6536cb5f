#pragma once
// The game window as the picture and measuring tools open it: in a scratch
// folder of its own, which holds the tool's damvar.ini and a "data" folder
// (the portable layout, so the player's own settings and games stay out of
// it), with the pictures read from the data folder found as usual; shown,
// active and started.

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "frm_main/frm_main.h"

namespace shashki::ui {

class ToolWindow {
  public:
    // `settings`: the lines of the [start] section.
    explicit ToolWindow(const std::string& settings);
    // Goes back to the folder it started from, so that the next window
    // finds the data folder where this one did.
    ~ToolWindow();
    ToolWindow(const ToolWindow&) = delete;
    ToolWindow& operator=(const ToolWindow&) = delete;
    TfrmMain& window() { return *window_; }

  private:
    QString startDir_;
    QTemporaryDir scratch_;
    std::unique_ptr<TfrmMain> window_;
};

// A click on the centre of the named square ("C3") of the board as shown.
void clickSquare(TfrmMain& window, const char* square);

}  // namespace shashki::ui
