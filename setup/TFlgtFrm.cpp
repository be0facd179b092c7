/*
 * Builds the modal "Change Flight" dialog and defines its shared pointer, which starts null.
 */
#include "setup/TFlgtFrm.h"

namespace pinvale {

TFlgtFrm* FlgtFrm = nullptr;

TFlgtFrm::TFlgtFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FlgtFrm"));
    setWindowTitle(QStringLiteral("Change Flight"));
    setModal(true);
}

} // namespace pinvale
