/*
 * Builds the modal sponsor dialog with four length-limited edits prefilled from the given
 * FacilityRow. On OK it checks the first name line, then adds the sponsor through the TDM when its
 * id is 0 or updates it otherwise. It keeps the stored row so that sponsorId() reports the new id.
 * Cancel and closing go through reject, which sets retval to 0. Each time it is shown, the dialog
 * centres itself on its parent's window.
 */
#include "core/shell/TSponFrm.h"

#include "core/util/Prompt.h"
#include "core/util/ScreenPalette.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pinvale {

namespace {
// The name lines are capped at 35 characters and the advertising lines at 85.
constexpr int kSponsorNameLength = 35;
constexpr int kBlipLength = 85;
} // namespace

TSponFrm::TSponFrm(TDM& dm, const FacilityRow& sponsor, const QColor& tone, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_dm(dm), m_sponsor(sponsor)
{
    setObjectName(QStringLiteral("SponFrm"));
    setWindowTitle(QStringLiteral("Sponsor"));
    setModal(true);
    fillBackground(this, tone);

    const auto makeEdit = [this](const char* name, int length, const QString& text) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(length);
        // The width is picked by comparing against kSponsorNameLength, so any field given that
        // same length gets the narrow 300-pixel width.
        edit->setMinimumWidth(length == kSponsorNameLength ? 300 : 560);
        return edit;
    };
    Name1 = makeEdit("NAME1", kSponsorNameLength, sponsor.name1);
    Name2 = makeEdit("NAME2", kSponsorNameLength, sponsor.name2);
    Blip1 = makeEdit("BLIP1", kBlipLength, sponsor.blip1);
    Blip2 = makeEdit("BLIP2", kBlipLength, sponsor.blip2);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sponsor Name"), Name1);
    // The empty labels place each second line under its captioned first line.
    form->addRow(QString(), Name2);
    form->addRow(QStringLiteral("Advertising text "), Blip1);
    form->addRow(QString(), Blip2);
    auto* note = new QLabel(QStringLiteral("The advertising lines print on much of the paperwork while a "
                                           "tournament uses its sponsor."),
                            this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    // These connections route OK through the overridden accept, so validation and storage happen
    // before the dialog can close.
    connect(buttons, &QDialogButtonBox::accepted, this, &TSponFrm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TSponFrm::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

void TSponFrm::accept()
{
    // Only the first name line is checked, after trimming, so a line of spaces counts as empty;
    // returning without QDialog::accept keeps the dialog open.
    if (Name1->text().trimmed().isEmpty()) {
        showError(this, QStringLiteral("Invalid Name!"));
        Name1->setFocus();
        return;
    }
    // Copying m_sponsor carries the fields this dialog does not edit, including the id, into the
    // add or update.
    FacilityRow values = m_sponsor;
    values.name1 = Name1->text().trimmed();
    values.name2 = Name2->text().trimmed();
    values.blip1 = Blip1->text().trimmed();
    values.blip2 = Blip2->text().trimmed();
    QString error;
    if (values.id == 0) {
        const std::optional<int> id = addSponsor(m_dm, values, &error);
        // On a failed store, m_sponsor and retval keep their old values and the dialog stays open,
        // so the user can retry or cancel.
        if (!id) {
            showError(this, QStringLiteral("The sponsor could not be stored: ") + error);
            return;
        }
        values.id = *id;
    } else if (!updateSponsor(m_dm, values, &error)) {
        showError(this, QStringLiteral("The sponsor could not be stored: ") + error);
        return;
    }
    // m_sponsor changes only after a successful store, so sponsorId() never reports a row that
    // failed to save.
    m_sponsor = values;
    retval = 1;
    QDialog::accept();
}

void TSponFrm::reject()
{
    retval = 0;
    QDialog::reject();
}

void TSponFrm::showEvent(QShowEvent* event)
{
    // The dialog centres on the parent's top-level window rather than on the parent widget itself;
    // with no parent, Qt's default placement is kept.
    if (QWidget* host = parentWidget() ? parentWidget()->window() : nullptr)
        move(host->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace pinvale

#include "moc_TSponFrm.cpp"
