/*
 * Asks for a new event's name in a small modal dialog. OK refuses an empty name, and ask() returns
 * the typed text only after an accepted OK.
 */
#include "setup/tournament/TNewGameFRM.h"

#include "core/util/DesignFonts.h"
#include "core/util/Prompt.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/WidgetPrompts.h"
#include "setup/tournament/EventRecord.h"

#include <QLineEdit>
#include <QPushButton>

namespace pinvale {

TNewGameFRM::TNewGameFRM(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewGameFRM"));
    setWindowTitle(QStringLiteral("New Game"));
    setFont(arial(13));
    setFixedSize(380, 120);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Event Name:"), {16, 18, 100, 24}, arial(13, true));
    ED_Name = makeEdit(this, QStringLiteral("ED_Name"), kGameNameLength, {118, 16, 246, 26});
    OKBtn = makeButton(this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {100, 70, 80, 30});
    CancelBtn = makeButton(this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {200, 70, 80, 30});
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TNewGameFRM::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        retval = 0;
        reject();
    });
    ED_Name->setFocus();
}

void TNewGameFRM::OKBtnClick()
{
    // Only empty text is refused, so a name made of spaces passes; after the error the dialog
    // stays open.
    if (ED_Name->text().isEmpty()) {
        showError(this, QStringLiteral("Invalid Name!"));
        return;
    }
    retval = 1;
    accept();
}

std::optional<QString> TNewGameFRM::ask(QWidget* parent)
{
    TNewGameFRM dialog(parent);
    execModal(dialog);
    // Cancel or closing the window leaves retval at 0, so no name is returned.
    if (dialog.retval != 1)
        return std::nullopt;
    return dialog.ED_Name->text();
}

} // namespace pinvale

#include "moc_TNewGameFRM.cpp"
