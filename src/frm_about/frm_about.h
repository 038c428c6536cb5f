#pragma once
// TfrmAbout, the about box: a borderless picture with the version and a flat
// "ОК" button. Shown modally; any key that types a character closes it too.

#include <QDialog>
#include <QImage>
#include <optional>

class QCheckBox;
class QKeyEvent;

namespace shashki::ui {

class TfrmAbout : public QDialog {
  public:
    static constexpr int kWidth = 297;
    static constexpr int kHeight = 228;

    // `picture` is the 300x240 title picture; the box shows it from its
    // eighth row, so the top strip and the right columns stay outside.
    // With `showAtStart` the box also has «Показывать при запуске», checked
    // as it says.
    TfrmAbout(const QImage& picture, QWidget* owner, std::optional<bool> showAtStart = {});

    // The check box as the player left it; nothing without one.
    std::optional<bool> showAtStart() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QCheckBox* showAtStart_ = nullptr;
};

}  // namespace shashki::ui
