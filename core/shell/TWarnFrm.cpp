#include "core/shell/TWarnFrm.h"

namespace pinvale {

TWarnFrm* WarnFrm = nullptr;

TWarnFrm::TWarnFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("WarnFrm"));
    setWindowTitle(QStringLiteral("Attention"));
    setModal(true);
}

} // namespace pinvale
