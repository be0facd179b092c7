/*
 * Runs the print tabs' Preview/Print. It picks the registered report functions for a snapshot,
 * writes the round's sign settings, sets the printer's copy count and hands the built pages to a
 * preview seam. Every public run starts with prepare, which can stop on the printer check and then
 * updates TEETIME and commits. Only the multi-round roster asks about e-mail, and the answer is
 * kept in m_emailreports and m_bccstr between the question and the run.
 */
#include "teesheet/print/PrintDispatch.h"

#include "core/database/TDM.h"
#include "core/report/CompositeJob.h"
#include "core/report/ReportPrinting.h" // PrintTarget only: the program's printer comes through the seams
#include "teesheet/print/CardOptions.h"
#include "teesheet/print/PrintCopies.h"
#include "teesheet/print/RosterEmail.h"

namespace pinvale::teesheet {

namespace {

const std::vector<PrintSnapshot> kNoRounds;

// The noun used in the "cannot be printed yet" message; the fronts and backs of every card type
// share one word.
QString reportName(PrintReport which)
{
    switch (which) {
    case PrintReport::CustomCard:
    case PrintReport::LandscapeCard:
    case PrintReport::PortraitCard:
    case PrintReport::PgaCard: return QStringLiteral("score cards");
    case PrintReport::PortraitBack:
    case PrintReport::PgaBack: return QStringLiteral("card backs");
    case PrintReport::CartSigns: return QStringLiteral("cart signs");
    case PrintReport::Scoreboard: return QStringLiteral("scoreboard");
    case PrintReport::Banner: return QStringLiteral("banner");
    case PrintReport::RosterByName:
    case PrintReport::RosterByHole:
    case PrintReport::RosterMultiRound: return QStringLiteral("tee roster");
    }
    return {};
}

PrintReport frontOf(CardType type)
{
    switch (type) {
    case CardType::Custom: return PrintReport::CustomCard;
    case CardType::Landscape: return PrintReport::LandscapeCard;
    case CardType::Portrait: return PrintReport::PortraitCard;
    case CardType::Pga: return PrintReport::PgaCard;
    }
    return PrintReport::CustomCard;
}

PrintReport backOf(CardType type)
{
    // Every type other than Portrait falls to the PGA back, Landscape included. Custom never
    // reaches here through cardReports, which returns early for it.
    return type == CardType::Portrait ? PrintReport::PortraitBack : PrintReport::PgaBack;
}

} // namespace

std::vector<PrintReport> cardReports(const PrintOptions& o)
{
    // The stored type is clamped to the four enum values, not to the choices that cardTypeChoices
    // offers at the moment.
    const CardType type = CardType(std::clamp(o.cardType, 0, 3));
    if (type == CardType::Custom)
        return {PrintReport::CustomCard};
    // Back side only prints just the backs. Duplex returns the front first, then the back, and
    // scoreCardPages relies on that order for reports[0] and reports[1].
    if (o.backSide && !o.duplex)
        return {backOf(type)};
    if (o.duplex)
        return {frontOf(type), backOf(type)};
    return {frontOf(type)};
}

PrintReport rosterReport(const PrintOptions& o, bool multiRound)
{
    if (o.allByName)
        return PrintReport::RosterByName;
    return multiRound || o.xsomePerRow ? PrintReport::RosterMultiRound : PrintReport::RosterByHole;
}

bool reportsAvailable(const std::vector<PrintReport>& reports)
{
    for (PrintReport which : reports)
        if (!printReport(which))
            return false;
    return true;
}

// commitRetaining runs only after the UPDATE succeeds, because && short-circuits; a failure of
// either returns false.
bool SaveSignSettings(TDM& dm, const TournamentKey& key, int round, int ppcart, int ppteam, QString* error)
{
    return dm.exec(QStringLiteral("UPDATE TEETIME SET PPCART = ?, PPTEAM = ? WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                  "AND RNDNO = ?"),
                   {ppcart, ppteam, key.plyfld, key.plyfldno, round}, error)
           && dm.commitRetaining(error);
}

PrintDispatch::PrintDispatch(TDM& dm, DispatchSeams seams) : m_dm(dm), m_seams(std::move(seams)) {}

void PrintDispatch::setCopies(int copies)
{
    if (m_seams.printer)
        m_seams.printer->setCopyCount(copies);
}

bool PrintDispatch::prepare(const PrintSnapshot& s, QString* error)
{
    // A refusing printer check returns false and leaves error untouched.
    if (m_seams.printerCheck && !m_seams.printerCheck())
        return false;
    return SaveSignSettings(m_dm, s.key, s.round, s.ppcart, s.playersPerTeam, error);
}

bool PrintDispatch::run(PrintReport which, const PrintRun& run, const QString& word, QString* error)
{
    const PrintReportFn* report = printReport(which);
    if (!report) {
        if (error)
            *error = QStringLiteral("The %1 cannot be printed yet.").arg(reportName(which));
        return false;
    }
    const report::PageModel pages = (*report)(run);
    // The e-mail preview is used only when the run asks for it and that seam is set; otherwise the
    // plain preview is used. With neither seam set, the run still returns true.
    if (run.emailreports && m_seams.previewEmailed)
        m_seams.previewEmailed(pages, word, run.bccstr);
    else if (m_seams.preview)
        m_seams.preview(pages, word);
    return true;
}

std::optional<CardPages> scoreCardPages(const PrintSnapshot& s, QString* error)
{
    const std::vector<PrintReport> reports = cardReports(s.options);
    if (!reportsAvailable(reports)) {
        if (error)
            *error = QStringLiteral("The score cards cannot be printed yet.");
        return std::nullopt;
    }
    const CardType type = CardType(std::clamp(s.options.cardType, 0, 3));
    // Two-per-page and PGA cards repeat the copies inside the report and keep the printer at one
    // copy. For example, 2 copies of Portrait give reportRepeats 2 and printerCopies 1, while
    // Custom gives the reverse.
    const CopyHandling copies = copyHandling(s.options.copies, cardRepeatsCopies(type));
    const PrintRun run{s, kNoRounds, copies.reportRepeats};
    if (reports.size() == 1)
        return CardPages{(*printReport(reports.front()))(run), copies.printerCopies};
    // Duplex: front and back pages take turns in one job.
    report::CompositeJob job(s.title);
    job.add((*printReport(reports[0]))(run));
    job.add((*printReport(reports[1]))(run));
    return CardPages{job.interleaved(), copies.printerCopies};
}

bool PrintDispatch::scoreCards(const PrintSnapshot& s, QString* error)
{
    if (!prepare(s, error))
        return false;
    const auto cards = scoreCardPages(s, error);
    if (!cards)
        return false;
    setCopies(cards->printerCopies);
    // Score cards bypass run, so they never take the e-mail preview.
    if (m_seams.preview)
        m_seams.preview(cards->pages, QStringLiteral("report"));
    return true;
}

bool PrintDispatch::cartSigns(const PrintSnapshot& s, QString* error)
{
    if (!prepare(s, error))
        return false;
    const CopyHandling copies = copyHandling(s.options.copies, true);
    setCopies(copies.printerCopies);
    return run(PrintReport::CartSigns, {s, kNoRounds, copies.reportRepeats}, QStringLiteral("report"), error);
}

bool PrintDispatch::scoreboard(const PrintSnapshot& s, QString* error)
{
    if (!prepare(s, error))
        return false;
    setCopies(copyHandling(s.options.copies, false).printerCopies);
    return run(PrintReport::Scoreboard, {s, kNoRounds}, QStringLiteral("report"), error);
}

bool PrintDispatch::banner(const PrintSnapshot& s, QString* error)
{
    if (!prepare(s, error))
        return false;
    return run(PrintReport::Banner, {s, kNoRounds}, QStringLiteral("report"), error);
}

bool PrintDispatch::askRosterEmail(const PrintSnapshot& s, QString* error)
{
    m_emailreports = false;
    m_bccstr.clear();
    // With no question seam, or a No answer, the roster runs without e-mail and still succeeds.
    if (!m_seams.askYesNo || !m_seams.askYesNo(rosterEmailQuestion()))
        return true;
    const auto bcc = rosterBlindCopies(m_dm, s.key, m_seams.emailBCCList, m_seams.senderAddress, error);
    if (!bcc)
        return false;
    m_emailreports = true;
    m_bccstr = *bcc;
    return true;
}

bool PrintDispatch::roster(const PrintSnapshot& s, const std::vector<PrintSnapshot>& rounds, QString* error)
{
    if (!prepare(s, error))
        return false;
    setCopies(copyHandling(s.options.copies, false).printerCopies);
    const PrintReport which = rosterReport(s.options, !rounds.empty());
    if (which != PrintReport::RosterMultiRound)
        return run(which, {s, kNoRounds}, QStringLiteral("report"), error);
    // An unregistered multi-round roster goes straight to run, which reports the error, without
    // asking about e-mail.
    if (!printReport(which))
        return run(which, {s, rounds}, {}, error);
    if (!askRosterEmail(s, error))
        return false;
    PrintRun multi{s, rounds};
    multi.emailreports = m_emailreports;
    multi.bccstr = m_bccstr;
    const bool ran = run(which, multi, QStringLiteral("report"), error);
    // Only the flag is reset after the run; m_bccstr keeps the last addresses for bccstr().
    m_emailreports = false;
    return ran;
}

} // namespace pinvale::teesheet
