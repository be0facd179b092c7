/*
 * Registers a build-and-prepare function for each score card front and back form under its
 * PrintReport id.
 */
#include "teesheet/cards/CardReports.h"

#include "teesheet/cards/CardBack.h"
#include "teesheet/cards/Tqrs_c.h"
#include "teesheet/cards/Tqrs_cpga.h"
#include "teesheet/cards/TwoPerPageCard.h"

namespace pinvale::teesheet {

namespace {

// A captureless function that builds a fresh Form from each print run and returns the result of
// its prepare().
template <class Form>
PrintReportFn prepared()
{
    return [](const PrintRun& run) { return Form(run).prepare(); };
}

} // namespace

void registerCardReports()
{
    registerPrintReport(PrintReport::CustomCard, prepared<Tqrs_c>());
    registerPrintReport(PrintReport::LandscapeCard, prepared<Tqrs_c2land>());
    registerPrintReport(PrintReport::PortraitCard, prepared<Tqrs_c2>());
    registerPrintReport(PrintReport::PgaCard, prepared<Tqrs_cpga>());
    registerPrintReport(PrintReport::PortraitBack, prepared<TQRS_C2Back>());
    registerPrintReport(PrintReport::PgaBack, prepared<TQRS_CPGABACK>());
}

} // namespace pinvale::teesheet
