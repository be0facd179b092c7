/*
 * Shows a modal dialog with one radio button per caption and returns the chosen one's index less
 * one. The group box and the dialog grow by kRowHeight per caption, and the first button starts
 * checked. OK runs accept, which stores the index in glob_importABC before closing, and choose
 * reads it once the dialog ends.
 */
#include "setup/players/TImportSecFrm.h"

#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/WidgetPrompts.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace pinvale::players {

namespace {
constexpr int kRowHeight = 28;
}

TImportSecFrm::TImportSecFrm(const QStringList& captions, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportSecFrm"));
    setWindowTitle(QStringLiteral("Add Players to Secondary Event"));
    setModal(true);
    const int rows = int(captions.size());
    // E.g. three captions give a 360 by 194 dialog, with the OK button at y 144.
    setFixedSize(360, 110 + rows * kRowHeight);
    QGroupBox* group = makeGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("Add Players From Main Event?"),
                                 {12, 10, 336, 40 + rows * kRowHeight}, arial(13, true));
    for (int i = 0; i < rows; ++i) {
        auto* choice = placeControl(new QRadioButton(captions[i], group), QStringLiteral("Choice%1").arg(i),
                                    {16, 26 + i * kRowHeight, 300, 24}, arial(13));
        m_choices.push_back(choice);
    }
    // With no captions nothing is checked, and accept leaves glob_importABC unchanged.
    if (!m_choices.empty())
        m_choices.front()->setChecked(true);
    auto* ok = makeButton(this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {135, 60 + rows * kRowHeight, 90, 32},
                          arial(14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TImportSecFrm::accept);
}

void TImportSecFrm::accept()
{
    for (int i = 0; i < int(m_choices.size()); ++i)
        if (m_choices[std::size_t(i)]->isChecked())
            glob_importABC = i - 1;
    QDialog::accept();
}

int TImportSecFrm::choose(const QStringList& captions, QWidget* parent)
{
    TImportSecFrm dialog(captions, parent);
    execModal(dialog);
    return dialog.glob_importABC;
}

} // namespace pinvale::players

#include "moc_TImportSecFrm.cpp"
