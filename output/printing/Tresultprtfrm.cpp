/*
 * Builds the modal Results Printing dialog and routes its Print and Preview buttons either to the
 * leader-board page hooks or to the ResultsPrintingSession. The constructor builds the top row,
 * the option boxes and the report group, then setUpForMode shows, hides and relabels those
 * controls from the session's ModeSetup and selects the first report. values() gathers the
 * check-box states and the certificate and expiration text into DialogValues, which both print
 * paths and leaderBoardRequest read. Each click handler ends in accept(), and done() writes the
 * certificate number and expiration text back to the settings however the dialog closes.
 */
#include "output/printing/Tresultprtfrm.h"

#include "core/report/ReportPrinting.h"
#include "core/report/ReportServices.h"
#include "core/shell/ColourTheme.h"
#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/HoverStyle.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "output/printing/CertificateNumber.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

namespace pinvale::output {

namespace {

// Shown when the remembered expiration text is empty, so a box cleared before closing shows this
// text again at the next opening.
const QString kExpirationPreset = QStringLiteral("Good to December 31st from year of issuance");

// Digits only, eight at most: typed or pasted text with anything else does not enter.
class CertificateValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Returns only Acceptable or Invalid, never Intermediate, so a keystroke or paste is refused
    // outright whenever the resulting text fails acceptableCertificateText; the cursor position is
    // not used.
    State validate(QString& input, int&) const override
    {
        return acceptableCertificateText(input) ? Acceptable : Invalid;
    }
};

// Without a current tournament the session gets default-constructed labels; otherwise it gets the
// tournament's event and date label texts.
TournamentLabels tournamentLabels(const ScreenContext& context)
{
    const CurrentTournament* tournament = context.currentTournament();
    if (!tournament)
        return {};
    return {tournament->fields().LB_Event, tournament->fields().LB_Date};
}

// Parses the date label with the same M/d/yyyy format the picker displays; text that does not
// parse falls back to the plyfld field, and without a tournament the picker starts on today's
// date.
QDate tournamentDate(const ScreenContext& context)
{
    const CurrentTournament* tournament = context.currentTournament();
    if (!tournament)
        return QDate::currentDate();
    const QDate shown = QDate::fromString(tournament->fields().LB_Date, QStringLiteral("M/d/yyyy"));
    return shown.isValid() ? shown : tournament->fields().plyfld;
}

} // namespace

// The session is made in the initializer list because buildOptions and setUpForMode read its
// hand-over and mode while the body runs.
Tresultprtfrm::Tresultprtfrm(ScreenContext& context, const PrintingHandOver& handOver, QWidget* parent)
    : QDialog(parent), m_context(context),
      m_session(std::make_unique<ResultsPrintingSession>(handOver, tournamentLabels(context)))
{
    setObjectName(QStringLiteral("resultprtfrm"));
    setWindowTitle(QStringLiteral("Results Printing"));
    setModal(true);
    // The full height with the report group; setUpForMode shrinks the dialog to 184 when only the
    // handicap panel is shown.
    setFixedSize(560, 452);
    setFont(arial(13));
    setAutoFillBackground(true);
    fillBackground(this, windowColour());
    // Without a current tournament m_useSponsor keeps its default false for every report
    // environment built later.
    if (const CurrentTournament* tournament = context.currentTournament())
        m_useSponsor = tournament->fields().useSponsor;

    // The order matters: setUpForMode touches widgets from all three build steps, so it must run
    // last.
    buildTop();
    buildOptions();
    buildReportGroup();
    setUpForMode();
}

Tresultprtfrm::~Tresultprtfrm() = default;

void Tresultprtfrm::buildTop()
{
    m_close = makeButton(this, QStringLiteral("CloseBtn"), QStringLiteral("Close"), {10, 10, 90, 32});
    m_print = makeButton(this, QStringLiteral("PrintBtn"), QStringLiteral("Print"), {110, 10, 100, 32});
    m_preview = makeButton(this, QStringLiteral("PreviewBtn"), QStringLiteral("Preview"), {220, 10, 100, 32});
    // The filter only drives the hover look of Close; its click still goes straight to reject().
    m_close->installEventFilter(this);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_print, &QPushButton::clicked, this, &Tresultprtfrm::printClicked);
    connect(m_preview, &QPushButton::clicked, this, &Tresultprtfrm::previewClicked);

    makeLabel(this, {}, QStringLiteral("Date"), {336, 14, 40, 24});
    m_date = placeControl(new QDateEdit(this), QStringLiteral("DatePicker"), {376, 12, 120, 28});
    m_date->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    m_date->setCalendarPopup(true);
    // Filled once here; leaderBoardRequest reads the picker's date at each click, so a date the
    // user picks wins over the tournament's.
    m_date->setDate(tournamentDate(m_context));

    m_stars = makeLabel(this, QStringLiteral("StarsLabel"), QStringLiteral("****"), {506, 14, 40, 24}, {},
                        Qt::AlignCenter);
    m_stars->setToolTip(QStringLiteral("Double-click: e-mail blind copies to the players on or off"));
    // The filter turns a double-click on the stars into toggleEmailSwitch; showEmailSwitch then
    // sets the first look from the current switch.
    m_stars->installEventFilter(this);
    showEmailSwitch();
}

void Tresultprtfrm::buildOptions()
{
    m_smallFont = makeCheckBox(this, QStringLiteral("SmallFontCB"), QStringLiteral("Small Font Report"),
                               {10, 50, 200, 24});
    m_twoColumns = makeCheckBox(this, QStringLiteral("TwoColumnsCB"), QStringLiteral("Force two columns"),
                                {220, 50, 200, 24});
    // Force two columns starts hidden and follows the small-font box's checked state through the
    // toggled connection; values() ignores it unless small font is in effect.
    m_twoColumns->setVisible(false);
    connect(m_smallFont, &QCheckBox::toggled, m_twoColumns, &QWidget::setVisible);
    m_email = makeCheckBox(this, QStringLiteral("EmailReport"), QStringLiteral("Email jpegs to member participants"),
                           {10, 76, 360, 24});
    m_email->setVisible(m_session->handOver().emailShown);

    m_hdcpPanel = new QWidget(this);
    m_hdcpPanel->setObjectName(QStringLiteral("HdcpPanel"));
    // Same top-left as the report group: setUpForMode shows exactly one of the two, so they never
    // overlap on screen.
    m_hdcpPanel->setGeometry(10, 106, 540, 64);
    m_showHdcp = makeCheckBox(m_hdcpPanel, QStringLiteral("ShowHdcpCB"),
                              QStringLiteral("Display Handicaps on the report"), {8, 6, 400, 24});
    m_showIndexes = makeCheckBox(m_hdcpPanel, QStringLiteral("ShowIndexCB"),
                                 QStringLiteral("Display Hdcp Indexes on the report"), {8, 34, 400, 24});
    // A click on any of these re-runs the coupling, which only acts while money-only is checked,
    // forcing dollars and removed-player exclusion back on.
    for (QCheckBox* box : {m_email, m_showHdcp, m_showIndexes})
        connect(box, &QCheckBox::clicked, this, &Tresultprtfrm::moneyOnlyCoupling);
}

void Tresultprtfrm::buildReportGroup()
{
    m_group = makeGroup(this, QStringLiteral("ReportGroup"), {}, {10, 106, 540, 336});
    makeLabel(m_group, {}, QStringLiteral("Reports .................."), {10, 8, 300, 22}, arial(13, true));
    m_choices = new QButtonGroup(this);
    // Every radio, listing and certificate layout alike, joins the one exclusive m_choices group
    // with its ReportChoice as id, so picking a certificate layout unchecks the listing radio and
    // the reverse.
    const auto radio = [this](QWidget* parent, const QString& name, const QString& text, const QRect& at,
                              ReportChoice choice) {
        auto* button = placeControl(new QRadioButton(text, parent), name, at);
        m_choices->addButton(button, static_cast<int>(choice));
        connect(button, &QRadioButton::clicked, this, [this, choice] { chooseReport(choice); });
        return button;
    };
    m_standing = radio(m_group, QStringLiteral("StandingRB"), QStringLiteral("Listed by Standing"),
                       {20, 32, 300, 24}, ReportChoice::First);
    m_compressed = radio(m_group, QStringLiteral("CompressedRB"), QStringLiteral("Compressed Listing by Standing"),
                         {20, 56, 300, 24}, ReportChoice::Compressed);
    m_byEntry = radio(m_group, QStringLiteral("ByEntryRB"), QStringLiteral("Listed by Entry"), {20, 80, 300, 24},
                      ReportChoice::ByEntry);

    m_moneyOnly = makeCheckBox(m_group, QStringLiteral("MoneyOnlyCB"), QStringLiteral("List money winners only"),
                               {10, 112, 400, 24});
    m_excludeRemoved = makeCheckBox(m_group, QStringLiteral("ExcludeRemovedCB"),
                                    QStringLiteral("Exclude removed players from report"), {10, 136, 400, 24});
    m_negate = makeCheckBox(m_group, QStringLiteral("NegateCB"),
                            QStringLiteral("Display Scores * (-1) ..for positive points"), {10, 160, 400, 24});
    m_dollars = makeCheckBox(m_group, QStringLiteral("DollarsCB"), QStringLiteral("Display dollar amounts"),
                             {10, 184, 400, 24});
    // Dollar amounts start on; money-only keeps them on while it is checked.
    m_dollars->setChecked(true);
    connect(m_moneyOnly, &QCheckBox::clicked, this, &Tresultprtfrm::moneyOnlyCoupling);

    m_certPanel = new QWidget(m_group);
    m_certPanel->setObjectName(QStringLiteral("CertificatePanel"));
    m_certPanel->setGeometry(4, 212, 530, 120);
    makeLabel(m_certPanel, {}, QStringLiteral("Gift Certificates ................."), {6, 2, 300, 22},
              arial(13, true));
    m_horizontal = radio(m_certPanel, QStringLiteral("HorizontalRB"), QStringLiteral("Horizontal"),
                         {16, 26, 140, 24}, ReportChoice::Horizontal);
    m_sideBySide = radio(m_certPanel, QStringLiteral("SideBySideRB"), QStringLiteral("Side by side "),
                         {160, 26, 140, 24}, ReportChoice::SideBySide);
    m_certLabel = makeLabel(m_certPanel, QStringLiteral("CertNumberLabel"), QStringLiteral("Starting Certificate Number"),
                            {16, 56, 220, 24});
    m_certNumber = makeEdit(m_certPanel, QStringLiteral("CertNumber"), kCertificateDigits, {240, 56, 120, 26});
    m_certNumber->setValidator(new CertificateValidator(m_certNumber));
    // Shows the remembered number in the box's text form; done() turns the box's text back into a
    // number with certnoFromText.
    m_certNumber->setText(certificateText(m_context.settings().certno));
    makeLabel(m_certPanel, {}, QStringLiteral("Custom expiration notice"), {16, 88, 220, 24});
    m_expiration = makeEdit(m_certPanel, QStringLiteral("Expiration"), 255, {240, 88, 280, 26});
    const QString remembered = m_context.settings().expiretext;
    m_expiration->setText(remembered.isEmpty() ? kExpirationPreset : remembered);
}

void Tresultprtfrm::setUpForMode()
{
    const ModeSetup& mode = m_session->mode();
    m_group->setVisible(mode.reportGroup);
    if (!mode.reportGroup)
        setFixedSize(560, 184); // the handicap panel alone
    // Without the report group the handicap panel takes its place with handicaps checked; a hidden
    // indexes box is also unchecked because values() reads it whether shown or not.
    m_hdcpPanel->setVisible(!mode.reportGroup);
    if (!mode.reportGroup) {
        m_showHdcp->setChecked(true);
        m_showIndexes->setVisible(mode.indexes);
        if (!mode.indexes)
            m_showIndexes->setChecked(false);
    }
    if (mode.leaderBoard) {
        m_print->setText(QStringLiteral("Create LB"));
        m_preview->setText(QStringLiteral("Preview LB"));
    }
    m_standing->setText(mode.firstCaption);
    m_compressed->setVisible(mode.listingChoices);
    m_byEntry->setVisible(mode.listingChoices);
    m_certPanel->setVisible(mode.certificates);
    m_smallFont->setVisible(mode.smallFont);

    // The first report is checked and chosen before its radio may be disabled, so it stays the
    // selection even when it cannot be clicked.
    m_standing->setChecked(true);
    chooseReport(ReportChoice::First);
    m_standing->setEnabled(mode.firstEnabled);

    if (mode.leaderBoard) {
        const LeaderBoardPageHooks* pages = leaderBoardPages();
        // Each leader-board button works only when its hook is registered; with no hooks both stay
        // disabled.
        m_print->setEnabled(pages && pages->create);
        m_preview->setEnabled(pages && pages->preview);
        if (pages && pages->setUp) {
            // The setUp hook sees the dialog's starting state, built here from the freshly set
            // controls.
            LeaderBoardRequest request = leaderBoardRequest();
            pages->setUp(request);
        }
    }
}

void Tresultprtfrm::chooseReport(ReportChoice choice)
{
    // The session decides whether a certificate layout is current; the widgets below only mirror
    // that answer.
    m_session->choose(choice);
    const bool certificate = m_session->certificateChosen();
    if (!certificate) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted just
        // long enough to clear both layout radios.
        m_choices->setExclusive(false);
        m_horizontal->setChecked(false);
        m_sideBySide->setChecked(false);
        m_choices->setExclusive(true);
    }
    // The starting number is asked for only while a certificate layout is chosen; the expiration
    // box stays visible with the rest of the panel.
    m_certLabel->setVisible(certificate);
    m_certNumber->setVisible(certificate);
}

// One-way: checking money-only forces dollars and exclusion of removed players on, while
// unchecking it leaves both as they are.
void Tresultprtfrm::moneyOnlyCoupling()
{
    if (!m_moneyOnly->isChecked())
        return;
    m_dollars->setChecked(true);
    m_excludeRemoved->setChecked(true);
}

void Tresultprtfrm::showEmailSwitch()
{
    // Transparent while blind copies go to the players, on a white ground while they do not.
    setPaletteColour(m_stars, QPalette::Window, Qt::white);
    m_stars->setAutoFillBackground(!m_context.switches().EmailBCCList);
}

void Tresultprtfrm::toggleEmailSwitch()
{
    // The switch lives in the context, not the dialog, so the new state outlasts this dialog; the
    // stars are repainted to match.
    m_context.setEmailBCCList(!m_context.switches().EmailBCCList);
    showEmailSwitch();
}

bool Tresultprtfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_stars && event->type() == QEvent::MouseButtonDblClick) {
        toggleEmailSwitch();
        // The double-click is consumed here; hover events on Close fall through to the base
        // filter.
        return true;
    }
    if (watched == m_close) {
        if (event->type() == QEvent::Enter)
            HoverOn(m_close);
        else if (event->type() == QEvent::Leave)
            HoverOff(m_close);
    }
    return QDialog::eventFilter(watched, event);
}

// Small font, two columns and e-mail count only when their boxes are not hidden. isHidden reads
// the explicit hide flag, so it still answers right when setUpForMode calls this before the dialog
// is shown, when isVisible would be false for every control.
DialogValues Tresultprtfrm::values() const
{
    DialogValues v;
    v.options.moneyOnly = m_moneyOnly->isChecked();
    v.options.excludeRemoved = m_excludeRemoved->isChecked();
    v.options.negateScores = m_negate->isChecked();
    v.options.showDollars = m_dollars->isChecked();
    v.options.smallFont = !m_smallFont->isHidden() && m_smallFont->isChecked();
    v.options.forceTwoColumns = v.options.smallFont && m_twoColumns->isChecked();
    v.options.showHandicaps = m_showHdcp->isChecked();
    v.options.showIndexes = m_showIndexes->isChecked();
    v.options.email = !m_email->isHidden() && m_email->isChecked();
    v.certificateText = m_certNumber->text();
    v.expiration = m_expiration->text();
    return v;
}

// The request holds pointers to the context and to the session's hand-over and lines, so it must
// not be kept past the dialog's life.
LeaderBoardRequest Tresultprtfrm::leaderBoardRequest()
{
    LeaderBoardRequest request;
    request.context = &m_context;
    request.handOver = &m_session->handOver();
    request.lines = &m_session->lines();
    request.playersPerEntry = m_session->playersPerEntry();
    request.tournamentName = m_session->tournament().name;
    request.title = m_session->title();
    request.date = m_date->date();
    request.options = values().options;
    request.parent = this;
    return request;
}

void Tresultprtfrm::previewClicked()
{
    // When the print dialog step returns false the handler stops and this dialog stays open.
    if (!report::printdialogshow())
        return;
    if (m_session->mode().leaderBoard) {
        // With no preview hook registered nothing is previewed, yet the dialog still closes below.
        if (const LeaderBoardPageHooks* pages = leaderBoardPages(); pages && pages->preview) {
            LeaderBoardRequest request = leaderBoardRequest();
            pages->preview(request);
        }
    } else {
        const QString certificateStart = m_certNumber->text();
        report::ReportEnvironment environment = m_context.reportEnvironment(m_useSponsor);
        environment.parent = this;
        report::ReportServices services(environment);
        m_session->preview(values(), services);
        // Runs after the preview so the folder the preview left in the environment is the one
        // remembered.
        m_context.rememberReportFolder(environment);
        m_certNumber->setText(certificateStart); // a preview never uses certificate numbers
    }
    accept();
}

void Tresultprtfrm::printClicked()
{
    if (!report::printdialogshow())
        return;
    const ModeSetup& mode = m_session->mode();
    QStringList files;
    // Built in every mode because the e-mail hook at the end takes it; outside leader-board mode
    // files stays empty.
    LeaderBoardRequest request = leaderBoardRequest();
    const LeaderBoardPageHooks* pages = leaderBoardPages();
    if (mode.leaderBoard) {
        if (pages && pages->create)
            files = pages->create(request);
    } else {
        DialogValues v = values();
        report::ReportEnvironment environment = m_context.reportEnvironment(m_useSponsor);
        environment.parent = this;
        QString error;
        report::ReportServices services(environment);
        // After a successful print the box takes v.certificateText as print left it, and done()
        // then saves that as the next starting number; a failure with an empty message shows
        // nothing.
        if (m_session->print(v, services, &error))
            m_certNumber->setText(v.certificateText);
        else if (!error.isEmpty())
            m_context.showError(error);
    }
    // Runs whether or not printing succeeded, and only when the e-mail box is shown, checked and
    // an e-mail hook is registered.
    if (!m_email->isHidden() && m_email->isChecked() && pages && pages->email)
        pages->email(request, files);
    accept();
}

void Tresultprtfrm::done(int result)
{
    // Every way of closing, Close, Escape or accept from Print or Preview, passes through done, so
    // both texts are saved on each close.
    m_context.settings().certno = certnoFromText(m_certNumber->text());
    m_context.settings().expiretext = m_expiration->text();
    QDialog::done(result);
}

} // namespace pinvale::output

#include "moc_Tresultprtfrm.cpp"
