#pragma once

#include <QString>

namespace pinvale {

// The complete new database made at build time (by makedb, exactly as a first start makes one) and placed beside
// the program: a first start copies it instead of creating every object.

// Its place beside the program file.
QString templateBesideProgram(const QString& programFile);

// Whether a first start may copy it: it is there and not older than the program (an older one may lack what this
// build of the program creates; the start then creates the database from the objects).
bool templateIsUsable(const QString& templateFile, const QString& programFile);

} // namespace pinvale
