/*
 * Builds a fixed-size modal dialog whose two name edits are prefilled from loadClub when a club
 * row exists. On OK it trims both names and passes them to saveClubNames, closing only when that
 * succeeds. edit runs the dialog on the stack and reports whether it ended accepted. So a failed
 * save that the user then cancels returns false.
 */
#include "core/shell/Tfacileditfrm.h"

#include "core/shell/FacilityRows.h"
#include "core/util/WidgetPrompts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pinvale {

namespace {
// Both name lines are capped at 35 characters.
constexpr int kNameLength = 35;
}

Tfacileditfrm::Tfacileditfrm(TDM& dm, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint), m_dm(dm)
{
    setObjectName(QStringLiteral("facileditfrm"));
    setWindowTitle(QStringLiteral("Facility"));
    setModal(true);

    Name1 = new QLineEdit(this);
    Name1->setObjectName(QStringLiteral("NAME1"));
    Name2 = new QLineEdit(this);
    Name2->setObjectName(QStringLiteral("NAME2"));
    for (QLineEdit* edit : {Name1, Name2}) {
        edit->setMaxLength(kNameLength);
        edit->setMinimumWidth(320);
    }
    // With no club row, the edits start empty.
    if (const std::optional<FacilityRow> club = loadClub(dm)) {
        Name1->setText(club->name1);
        Name2->setText(club->name2);
    }

    auto* heading = new QLabel(QStringLiteral("Facility Name"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* note = new QLabel(QStringLiteral("Facility name is displayed on most print-outs as one line adding the "
                                           "above two name fields together.\nA few printouts display the facility "
                                           "name on 2 lines. If not desired, the second field is not necessary."),
                            this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &Tfacileditfrm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Tfacileditfrm::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(Name1);
    layout->addWidget(Name2);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // The fixed size takes the layout's size hint but is never narrower than 440; for example, a
    // hint of 400 by 250 becomes 440 by 250.
    setFixedSize(sizeHint().expandedTo(QSize(440, 0)));
}

void Tfacileditfrm::accept()
{
    QString error;
    // Neither name is checked here; both are passed to saveClubNames trimmed, empty or not.
    if (!saveClubNames(m_dm, Name1->text().trimmed(), Name2->text().trimmed(), &error)) {
        // Returning without QDialog::accept keeps the dialog open after a failed store.
        showError(this, QStringLiteral("The facility name could not be stored: ") + error);
        return;
    }
    QDialog::accept();
}

bool Tfacileditfrm::edit(TDM& dm, QWidget* parent)
{
    Tfacileditfrm dialog(dm, parent);
    // Only a successful save reaches QDialog::accept; Cancel and closing both give Rejected.
    return execModal(dialog) == QDialog::Accepted;
}

} // namespace pinvale

#include "moc_Tfacileditfrm.cpp"
