#pragma once

#include "core/shell/FacilityRows.h"

#include <QColor>
#include <QDialog>

class QLineEdit;

namespace pinvale {

class TDM;

// The "Sponsor" dialog: a sponsor's two name lines and two advertising lines. "OK" stores them (a new sponsor is
// added only then, with the club's logo); a sponsor needs a name, so "OK" with an empty first line is refused and
// the dialog stays open. `retval` is 1 after a stored sponsor, 0 otherwise.
class TSponFrm : public QDialog
{
    Q_OBJECT
public:
    // `sponsor.id` 0 adds a new sponsor; otherwise that sponsor is edited.
    TSponFrm(TDM& dm, const FacilityRow& sponsor, const QColor& tone, QWidget* parent = nullptr);

    QLineEdit* Name1 = nullptr;
    QLineEdit* Name2 = nullptr;
    QLineEdit* Blip1 = nullptr;
    QLineEdit* Blip2 = nullptr;
    int retval = 0;
    // FACILID of the stored sponsor (the new one after adding).
    int sponsorId() const { return m_sponsor.id; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDM& m_dm;
    FacilityRow m_sponsor;
};

} // namespace pinvale
