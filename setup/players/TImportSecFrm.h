#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QRadioButton;

namespace pinvale::players {

// "Add Players to Secondary Event": which of the main event's players an empty single-player game takes. The
// choice stays -1 ("Custom Add.", no import) unless "OK" stores another.
class TImportSecFrm : public QDialog
{
    Q_OBJECT
public:
    // `captions`: "Custom Add.", "All players." and one item per position of the main event's teams.
    explicit TImportSecFrm(const QStringList& captions, QWidget* parent = nullptr);

    int glob_importABC = -1;

    // Shows the dialog modally: the choice, -1 for none.
    static int choose(const QStringList& captions, QWidget* parent);

    void accept() override;

private:
    std::vector<QRadioButton*> m_choices;
};

} // namespace pinvale::players
