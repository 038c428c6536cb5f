#include "frm_about/frm_about.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

namespace shashki::ui {

TfrmAbout::TfrmAbout(const QImage& picture, QWidget* owner, std::optional<bool> showAtStart)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("frmAbout");
    setFixedSize(kWidth, kHeight);
    setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    if (owner) setWindowIcon(owner->windowIcon());

    auto* imgBack = new QLabel(this);
    imgBack->setObjectName("imgBack");
    imgBack->setPixmap(QPixmap::fromImage(picture));
    imgBack->setGeometry(0, -8, picture.width(), picture.height());

    auto* okButton = new QToolButton(this);
    okButton->setObjectName("SpeedButton1");
    okButton->setText("ОК");
    okButton->setAutoRaise(true);  // flat until the pointer is over it
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setBold(true);
    bold.setPixelSize(16);
    okButton->setFont(bold);
    okButton->setGeometry(224, 192, 73, 33);
    connect(okButton, &QToolButton::clicked, this, &QDialog::accept);

    auto* version = new QLabel("v0.81", this);
    version->setObjectName("Label1");
    version->setAttribute(Qt::WA_TranslucentBackground);
    QPalette black = version->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    version->setPalette(black);
    version->move(11, 8);
    version->adjustSize();

    if (showAtStart) {
        // In the picture's lower left corner, beside «ОК», over the picture.
        showAtStart_ = new QCheckBox(QString::fromUtf8("Показывать при запуске"), this);
        showAtStart_->setObjectName("showAtStart");
        // A light strip keeps the words readable over the dark squares.
        showAtStart_->setStyleSheet(QStringLiteral(
            "QCheckBox { background: rgba(255, 250, 240, 210); color: black; padding: 1px 4px; }"));
        showAtStart_->setChecked(*showAtStart);
        showAtStart_->move(6, 203);
        showAtStart_->adjustSize();
        // Space toggles the box rather than closing the about box.
        showAtStart_->setFocusPolicy(Qt::NoFocus);
    }
}

std::optional<bool> TfrmAbout::showAtStart() const {
    if (!showAtStart_) return std::nullopt;
    return showAtStart_->isChecked();
}

void TfrmAbout::showEvent(QShowEvent* event) {
    // Centred over the main window rather than the screen.
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        move(frame.center() - QPoint(kWidth / 2, kHeight / 2));
    }
    QDialog::showEvent(event);
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    // Letters, digits, Space, Enter and Escape type a character; arrows and
    // the like type none and leave the box open.
    if (!event->text().isEmpty()) {
        accept();
        return;
    }
    event->ignore();
}

}  // namespace shashki::ui
