#pragma once

#include "output/printing/SkinsGridInput.h"

#include <functional>

namespace pinvale {
class ScreenContext;
}

namespace pinvale::output {

// Prints (once per printer copy) or previews (with the PDF offer) the skins grid report.
using SkinsGridReportRunner = std::function<void(ScreenContext& context, const SkinsGridInput& input, bool preview)>;

// The report registers itself; while none is registered the window's Print and Preview stay disabled.
void registerSkinsGridReport(SkinsGridReportRunner runner);
const SkinsGridReportRunner& skinsGridReport();

} // namespace pinvale::output
