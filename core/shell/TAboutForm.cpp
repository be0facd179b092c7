/*
 * Builds the fixed-size modal About dialog: navy Arial lines of text at set positions, the version
 * passed in, the default club logo on a white picture, and an Exit button that accepts the dialog.
 * The local helper gives every text line the same colour and font family.
 */
#include "core/shell/TAboutForm.h"

#include "core/shell/LogoPicture.h"
#include "core/shell/PictureLabel.h"
#include "core/util/DesignFonts.h"
#include "core/util/HoverStyle.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"

#include <QLabel>
#include <QPushButton>

namespace pinvale {

namespace {

// Makes one navy label at the given geometry, with an Arial font of the given pixel size, and
// passes an empty object name.
QLabel* line(QWidget* parent, const QString& text, const QRect& geometry, int pixels, bool bold = false,
             bool italic = false)
{
    QLabel* label = makeLabel(parent, {}, text, geometry, arial(pixels, bold, italic));
    setTextColour(label, kNavy);
    return label;
}

} // namespace

TAboutForm::TAboutForm(const QString& version, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    setModal(true);
    setFixedSize(709, 426);
    fillBackground(this, kMedGray);

    auto* frame = new QLabel(this);
    // The raised frame at 3,3 measuring 703 by 420 leaves a 3-pixel margin on every side of the
    // 709 by 426 box.
    frame->setGeometry(3, 3, 703, 420);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(3);

    line(this, QStringLiteral("VYX Pinvale  "), QRect(30, 24, 420, 56), 44, true, true);
    line(this, QStringLiteral("Golf tournaments and leagues for clubs"), QRect(34, 92, 420, 26), 19, true);
    line(this, QStringLiteral("Made by the Pinvale developers"), QRect(34, 128, 420, 22), 16);
    line(this, QStringLiteral("For support, ask the supplier of your copy."), QRect(34, 154, 420, 22), 16);
    // Kept in the public field so that code holding the dialog can read the version text it shows.
    VersionLabel = line(this, QStringLiteral("Version ") + version, QRect(34, 196, 420, 26), 18, true);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    line(this, QStringLiteral("Tournaments  -  Leagues  -  Handicaps"), QRect(30, 300, 640, 44), 30, true);

    auto* picture = new PictureLabel(this);
    picture->setGeometry(462, 30, 220, 150);
    fillBackground(picture, Qt::white);
    picture->setPicture(QPixmap::fromImage(defaultClubLogo()));

    auto* exitButton =
        makeButton(this, QStringLiteral("ExitBtn"), QStringLiteral("Exit"), {560, 370, 110, 34}, arial(16));
    // As the default button it answers Enter, and accept ends exec with the Accepted result.
    exitButton->setDefault(true);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace pinvale

#include "moc_TAboutForm.cpp"
