/*
 * Turns PLAYERS into a member file the member import can read back, starting with a byte-order
 * mark and one line per row in id order. exportMembers writes it through QSaveFile, so the target
 * is replaced only when every byte was written and committed.
 */
#include "members/import/MemberFileExport.h"

#include "core/database/TDM.h"
#include "core/util/CsvFile.h"

#include <QSaveFile>
#include <QSqlRecord>

namespace pinvale {

std::optional<QByteArray> memberExportFile(TDM& dm, QString* error)
{
    QByteArray file = csv::byteOrderMark();
    const bool read = dm.forEachRow(
        QStringLiteral("SELECT MEMBER, LNAME, FNAME, GENDER, HDCP, USGATAG FROM PLAYERS ORDER BY ID"), {},
        [&file](const QSqlRecord& row) {
            // A missing index becomes an empty field, any other gets two decimals: 7.25 stays
            // "7.25", 12 becomes "12.00".
            const QVariant hdcp = row.value(4);
            file += csv::line({{row.value(0).toString()},
                               {row.value(1).toString()},
                               {row.value(2).toString()},
                               {row.value(3).toString()},
                               {hdcp.isNull() ? QString() : QString::number(hdcp.toDouble(), 'f', 2), false},
                               {row.value(5).toString()}});
            return true;
        },
        error);
    if (!read)
        return std::nullopt;
    return file;
}

bool exportMembers(TDM& dm, const QString& path, QString* error)
{
    QString reason;
    const std::optional<QByteArray> file = memberExportFile(dm, &reason);
    if (!file) {
        *error = QStringLiteral("The members could not be read for %1: %2").arg(path, reason);
        return false;
    }
    QSaveFile out(path);
    // A failed open, a short write or a failed commit each leaves any earlier file at the path as
    // it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(*file) != file->size() || !out.commit()) {
        *error = QStringLiteral("The file %1 could not be written: %2").arg(path, out.errorString());
        return false;
    }
    return true;
}

} // namespace pinvale
