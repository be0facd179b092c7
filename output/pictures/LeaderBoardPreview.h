#pragma once

#include "output/pictures/LeaderBoardInput.h"

#include <QString>

namespace pinvale {
class ScreenContext;
}

namespace pinvale::output {

class LeaderBoardPictures;

// "Preview LB": the large-type pages in the preview, its Save button making pictures instead of a PDF. False when
// the printer check stopped it.
bool previewLeaderBoard(ScreenContext& context, LeaderBoardPictures& pictures, const LeaderBoardInput& input,
                        const QString& reportTitle);

} // namespace pinvale::output
