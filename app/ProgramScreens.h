#pragma once

#include <memory>

class QWidget;

namespace pinvale {

class TFlgtFrm;
class TWarnFrm;

// Registers what one area does for another, whichever screens are registered: the tee sheet's league night
// orderer, which the players screen runs when it builds a night's field.
void registerProgramServices();

// Registers the program's services and every area and tournament screen with the shell (what a start of the
// program does before its main window opens).
void registerProgramScreens();

// The forms the program keeps for its whole run over the main window (the attention box and the flight names),
// reachable through their globals while this lives.
class ProgramForms
{
public:
    explicit ProgramForms(QWidget* mainWindow);
    ~ProgramForms();
    ProgramForms(const ProgramForms&) = delete;
    ProgramForms& operator=(const ProgramForms&) = delete;

private:
    std::unique_ptr<TWarnFrm> m_warnFrm;
    std::unique_ptr<TFlgtFrm> m_flgtFrm;
};

} // namespace pinvale
