/*
 * Builds the fixed-size "Attention" dialog and runs it through ask. ask fills both lines, chooses
 * which button Enter triggers, runs the dialog modally and then puts the buttons back as the
 * constructor left them. Both buttons finish through done, which turns the result code into
 * retval. Closing the window reaches done as well, through QDialog's reject. askAttention uses the
 * shared WarnFrm when set, and otherwise a local dialog for that single call.
 */
#include "core/shell/TWarnFrm.h"

#include "core/util/DesignFonts.h"
#include "core/util/ScreenPalette.h"
#include "core/util/WidgetPrompts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pinvale {

// main points this at its dialog once startup succeeds and sets it back to null after the event
// loop returns.
TWarnFrm* WarnFrm = nullptr;

namespace {

// Only kOk turns into retval 1; kCancel, and the Rejected code from closing the window, both give
// 0.
constexpr int kOk = 1;
constexpr int kCancel = 2;

} // namespace

TWarnFrm::TWarnFrm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("WarnFrm"));
    setWindowTitle(QStringLiteral("Attention"));
    setModal(true);
    setFixedSize(841, 148);
    fillBackground(this, kSilver);

    auto* attention = new QLabel(QStringLiteral("ATTENTION"), this);
    attention->setFont(arial(20, true));
    setTextColour(attention, Qt::red);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Plain text makes caller strings that contain markup characters show literally.
    for (QLabel* line : {Label1, Label2})
        line->setTextFormat(Qt::PlainText);
    for (QLabel* line : {Label1, Label2})
        line->setFont(arial(24));

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton* button : {OKBtn, CancelBtn}) {
        button->setFont(arial(14, true));
        button->setMinimumSize(90, 30);
    }
    // This stops OK from becoming the default when it takes focus, so Enter stays on Cancel unless
    // ask makes OK the default.
    OKBtn->setAutoDefault(false);
    CancelBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(kOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kCancel); });

    auto* lines = new QVBoxLayout;
    lines->addWidget(Label1);
    lines->addWidget(Label2);
    auto* top = new QHBoxLayout;
    top->addWidget(attention, 0, Qt::AlignTop);
    top->addSpacing(16);
    top->addLayout(lines, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addStretch();
    layout->addLayout(buttons);
}

int TWarnFrm::ask(const QString& line1, const QString& line2, bool withCancel)
{
    Label1->setText(line1);
    Label2->setText(line2);
    CancelBtn->setVisible(withCancel);
    // Without "Cancel", Enter confirms the announcement.
    CancelBtn->setDefault(withCancel);
    OKBtn->setDefault(!withCancel);
    retval = 0;
    execModal(*this);
    // The dialog is reused, so it is hidden and its answer is read before the buttons are
    // restored.
    hide();
    const int answer = retval;
    // Putting back the visible Cancel default lets the next call start from the constructor's
    // layout.
    CancelBtn->setVisible(true);
    CancelBtn->setDefault(true);
    OKBtn->setDefault(false);
    return answer;
}

void TWarnFrm::done(int result)
{
    // For example, done(kOk) gives 1, while done(kCancel) or done(QDialog::Rejected) gives 0.
    retval = result == kOk ? 1 : 0;
    QDialog::done(result);
}

void TWarnFrm::showEvent(QShowEvent* event)
{
    // The dialog centres on the primary screen, not on the parent; with no screen, Qt's default
    // position is kept.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

int askAttention(QWidget* parent, const QString& line1, const QString& line2, bool withCancel)
{
    if (WarnFrm)
        return WarnFrm->ask(line1, line2, withCancel);
    // The fallback dialog lives only for this call and is destroyed on return.
    TWarnFrm dialog(parent);
    return dialog.ask(line1, line2, withCancel);
}

} // namespace pinvale

#include "moc_TWarnFrm.cpp"
