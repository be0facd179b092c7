#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

// The state of the tournament editor's controls as its model holds them; the screen mirrors them.
namespace pinvale {

struct CheckControl
{
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

struct SpinControl
{
    int value = 1;
    int minimum = 1;
    int maximum = 1;
    int step = 1;
    bool enabled = true;
    bool visible = true;

    // Sets the value held inside the limits.
    void set(int v) { value = std::clamp(v, minimum, std::max(minimum, maximum)); }
    void setMaximum(int m)
    {
        maximum = std::max(minimum, m);
        set(value);
    }
};

// A drop-down list with its own items; index -1 when nothing is chosen.
struct ComboControl
{
    QStringList items;
    int index = -1;
    bool enabled = true;
    bool visible = true;

    bool hasChoice() const { return index >= 0 && index < items.size(); }
    QString text() const { return hasChoice() ? items.at(index) : QString(); }
    void clear()
    {
        items.clear();
        index = -1;
    }
    // Chooses an item; an index outside the list chooses nothing.
    void choose(int i) { index = (i >= 0 && i < items.size()) ? i : -1; }
};

// A drop-down list over a list the editor shares between many combos (the course combos): only the choice.
struct ChoiceControl
{
    int index = -1;
    bool enabled = true;
    bool visible = true;
};

// A button or menu item.
struct CommandControl
{
    bool enabled = true;
    bool visible = true;
};

} // namespace pinvale
