/*
 * A small modal "Copy Format" dialog asking how many holes a chosen format is set for, with a spin
 * box from 1 to 18 and an OK button that accepts. askHoles puts the spin back to 1 each time, so
 * an earlier answer never carries over, runs the dialog and returns the spin's value however the
 * dialog was closed.
 */
#include "setup/formats/THLittleFrm.h"

#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/WidgetPrompts.h"

#include <QPushButton>
#include <QSpinBox>

namespace pinvale {

THLittleFrm::THLittleFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HLittleFrm"));
    setWindowTitle(QStringLiteral("Copy Format"));
    setModal(true);
    setFixedSize(300, 110);
    makeLabel(this, QStringLiteral("SetLabel"), QStringLiteral("Set Format for"), {20, 20, 110, 26}, arial(14));
    m_spin = makeSpinBox(this, QStringLiteral("HoleSpin"), 1, 18, 1, {132, 20, 60, 26}, arial(14));
    makeLabel(this, QStringLiteral("HolesLabel"), QStringLiteral("holes"), {200, 20, 60, 26}, arial(14));
    auto* ok = makeButton(this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {105, 64, 90, 32}, arial(14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

int THLittleFrm::askHoles()
{
    m_spin->setValue(1);
    execModal(*this);
    return m_spin->value();
}

} // namespace pinvale

#include "moc_THLittleFrm.cpp"
