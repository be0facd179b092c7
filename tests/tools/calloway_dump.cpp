// calloway-dump FILE: each line of FILE holds 18 hole scores then the 18 pars, separated by commas (an empty score
// is a hole not played, an empty or 0 par a par not known); prints the Calloway handicap and the adjusted score
// (gross less the handicap) of each. A card with a hole not played or a par not known has no handicap.
#include "scoring/entry/Calloway.h"
#include "tests/tools/ToolSupport.h"

#include <QCoreApplication>
#include <QFile>

using namespace pinvale;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("calloway-dump"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 1)
        return tools::fail(QStringLiteral("usage: calloway-dump FILE"));
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return tools::fail(QStringLiteral("cannot read \"%1\": %2").arg(args[0], file.errorString()));

    struct Line
    {
        int number;
        scoring::Card card;
        scoring::HolePars pars;
    };
    std::vector<Line> lines;
    int number = 0;
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        ++number;
        if (text.isEmpty())
            continue;
        const QStringList fields = text.split(u',');
        if (fields.size() != 36)
            return tools::fail(QStringLiteral("line %1: %2 values, not 18 scores and 18 pars").arg(number).arg(fields.size()));
        Line line{number, {}, {}};
        for (int hole = 0; hole < 18; ++hole) {
            const QString score = fields[hole].trimmed();
            if (!score.isEmpty()) {
                const auto value = tools::wholeNumber(score);
                if (!value || *value < 1 || *value > 99)
                    return tools::fail(QStringLiteral("line %1: score of hole %2 \"%3\" is not 1 to 99")
                                           .arg(number).arg(hole + 1).arg(score));
                line.card[std::size_t(hole)] = *value;
            }
            const QString parText = fields[hole + 18].trimmed();
            const auto par = parText.isEmpty() ? std::optional<int>(0) : tools::wholeNumber(parText);
            if (!par || (*par != 0 && (*par < 3 || *par > 6)))
                return tools::fail(QStringLiteral("line %1: par of hole %2 \"%3\" is not 3 to 6")
                                       .arg(number).arg(hole + 1).arg(parText));
            line.pars[std::size_t(hole)] = *par;
        }
        lines.push_back(line);
    }

    tools::printLine({QStringLiteral("line"), QStringLiteral("gross"), QStringLiteral("handicap"),
                      QStringLiteral("adjusted")});
    for (const Line& line : lines) {
        int gross = 0;
        bool complete = true;
        for (const auto& score : line.card) {
            complete = complete && score.has_value();
            gross += score.value_or(0);
        }
        const std::optional<int> handicap = scoring::calloway(line.card, line.pars);
        tools::printLine({QString::number(line.number), complete ? QString::number(gross) : QString(),
                          handicap ? QString::number(*handicap) : QString(),
                          handicap && complete ? QString::number(gross - *handicap) : QString()});
    }
    return 0;
}
