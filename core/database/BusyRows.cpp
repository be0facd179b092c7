/*
 * Recognises Firebird lock conflicts and duplicate-key failures by their error text, builds the
 * user's message for a write that met another machine's change, and retries a step while its
 * failure is of that busy kind. retryWhileBusy depends on TDM reporting whether the last failure
 * was busy, and on commitRenewing starting a new transaction between tries.
 */
#include "core/database/BusyRows.h"

#include "core/database/SharedTransaction.h"
#include "core/database/TDM.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QThread>

namespace pinvale {

bool isLockConflict(const QSqlError& error)
{
    const QString text = error.databaseText();
    // Only databaseText is searched, case-insensitively and as substrings, so an engine message
    // worded otherwise is not counted as a conflict.
    return text.contains(QLatin1String("lock time-out"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("lock conflict"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("deadlock"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("cannot update erased record"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("update conflicts with concurrent update"), Qt::CaseInsensitive);
}

bool isDuplicateKey(const QSqlError& error)
{
    const QString text = error.databaseText();
    return text.contains(QLatin1String("attempt to store duplicate value"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("violation of PRIMARY or UNIQUE KEY"), Qt::CaseInsensitive);
}

static QString whatIsWritten(const QString& sql)
{
    // Captures the first identifier after the statement's leading verb: the target of an insert,
    // update, delete, merge or procedure call, or the first name after FROM in a select. The lazy
    // .*? with DotMatchesEverything lets a select list span lines.
    static const QRegularExpression target(
        QStringLiteral(R"(^\s*(?:UPDATE\s+OR\s+INSERT\s+INTO|INSERT\s+INTO|UPDATE|DELETE\s+FROM|MERGE\s+INTO|)"
                       R"(EXECUTE\s+PROCEDURE|SELECT\s+.*?\s+FROM)\s+([A-Z0-9_$]+))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QHash<QString, QString> described{
        {QStringLiteral("SCORES"), QStringLiteral("this tournament's scores")},
        {QStringLiteral("RESULTS"), QStringLiteral("this tournament's scores")},
        {QStringLiteral("POSTPROC"), QStringLiteral("this tournament's scores")},
        {QStringLiteral("FILLSCORES"), QStringLiteral("this tournament's scores")},
        {QStringLiteral("CLRPROC"), QStringLiteral("this tournament's scores")},
        {QStringLiteral("CLR99"), QStringLiteral("this tournament's scores")},
        {QStringLiteral("EVENT"), QStringLiteral("this tournament")},
        {QStringLiteral("ENTRY"), QStringLiteral("this tournament's entries")},
        {QStringLiteral("FLIGHTS"), QStringLiteral("this tournament's flights")},
        {QStringLiteral("TEETIME"), QStringLiteral("the tee sheet")},
        {QStringLiteral("PLAYERS"), QStringLiteral("the member list")},
        {QStringLiteral("HDCP"), QStringLiteral("the handicap scores")},
        {QStringLiteral("POSTHDCP"), QStringLiteral("the handicap scores")},
        {QStringLiteral("LEAGUE"), QStringLiteral("the leagues")},
        {QStringLiteral("LEAGPARAMS"), QStringLiteral("the leagues")},
        {QStringLiteral("LGSCORE"), QStringLiteral("the leagues")},
        {QStringLiteral("COURSE"), QStringLiteral("the courses")},
        {QStringLiteral("FORMAT"), QStringLiteral("the round formats")},
        {QStringLiteral("CARD"), QStringLiteral("the score card backs")},
        {QStringLiteral("REGISTRY"), QStringLiteral("the settings")},
        {QStringLiteral("FACILITY"), QStringLiteral("the club and sponsor details")},
    };
    const QRegularExpressionMatch match = target.match(sql);
    // Example: "update scores set …" captures "scores", upper-cased to SCORES, giving "this
    // tournament's scores"; an unlisted name or an unmatched statement gives "the same data".
    return match.hasMatch() ? described.value(match.captured(1).toUpper(), QStringLiteral("the same data"))
                            : QStringLiteral("the same data");
}

QString busyMessage(const QString& sql)
{
    return QStringLiteral("another computer is changing %1; try again").arg(whatIsWritten(sql));
}

bool retryWhileBusy(TDM& dm, const std::function<bool(QString*)>& step, QString* error)
{
    constexpr int kPauseMs = 100;
    QElapsedTimer trying;
    trying.start();
    for (int attempt = 1;; ++attempt) {
        if (step(error))
            return true;
        // A failure that is not the busy kind ends the loop at once, leaving the step's own error.
        if (!dm.lastFailureWasBusy())
            return false;
        // Both bounds must be passed before giving up: at least four attempts and at least the
        // lock timeout elapsed. A step that fails quickly therefore keeps trying every 100 ms
        // until kLockTimeoutSeconds has passed.
        if (attempt >= kBusyAttempts && trying.elapsed() >= kLockTimeoutSeconds * 1000)
            return false;
        QThread::msleep(kPauseMs);
        // The retained context still sees the database as it was when it began, the other machine's change
        // unmade: the next try reads from a new one. What is pending is committed first, as the step's own commit
        // would have; the step finds its part of it done.
        if (!dm.commitRenewing(error))
            return false;
    }
}

} // namespace pinvale
