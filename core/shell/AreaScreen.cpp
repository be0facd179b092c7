#include "core/shell/AreaScreen.h"

#include "core/shell/ColourTheme.h"
#include "core/shell/TMainForm.h"
#include "core/util/ProportionalResizer.h"

namespace pinvale {

AreaScreen::AreaScreen(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const ThemeTones tones = themeTones(MainForm ? MainForm->democount : 0);
    second_tone = MainForm ? MainForm->second_tone : tones.second;
    third_tone = MainForm ? MainForm->third_tone : tones.third;
    dark_second_tone = MainForm ? MainForm->dark_second_tone : tones.darkSecond;
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, windowColour());
    setPalette(colours);
    resize(designSize());
}

void AreaScreen::attachResizer()
{
    const QSize placed = size();
    resize(designSize());
    auto* resizer = new ProportionalResizer(this, ProportionalResizer::Fonts::Scale);
    resize(placed);
    resizer->apply();
}

void AreaScreen::paintPanel(QWidget* panel) const
{
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, second_tone);
    panel->setPalette(colours);
}

} // namespace pinvale
