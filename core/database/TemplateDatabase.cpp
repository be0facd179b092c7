/*
 * Finds the template database beside the program file and decides whether a first start may copy
 * it: it must be a readable, non-empty file that is not older than the program.
 */
#include "core/database/TemplateDatabase.h"

#include <QFileInfo>

namespace pinvale {

QString templateBesideProgram(const QString& programFile)
{
    return QFileInfo(programFile).absolutePath() + QStringLiteral("/VORL-template.gdb");
}

bool templateIsUsable(const QString& templateFile, const QString& programFile)
{
    const QFileInfo made(templateFile);
    if (templateFile.isEmpty() || !made.isFile() || !made.isReadable() || made.size() == 0)
        return false;
    const QFileInfo program(programFile);
    // When the program file is not there, the file checks alone decide.
    return !program.exists() || made.lastModified() >= program.lastModified();
}

} // namespace pinvale
