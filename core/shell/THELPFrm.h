#pragma once

#include "core/shell/AreaScreen.h"

class QPlainTextEdit;

namespace pinvale {

// The help page: an area screen with the numbered summary of the program's features and "Back".
class THELPFrm : public AreaScreen
{
    Q_OBJECT
public:
    explicit THELPFrm(ScreenContext& context, QWidget* parent = nullptr);

    QPlainTextEdit* HelpText = nullptr;
};

} // namespace pinvale
