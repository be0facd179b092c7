#pragma once

#include "core/report/PageModel.h"

#include <QString>

#include <memory>

class QPrinter;

namespace pinvale::report {

class Report;

// A printer that reports go to: its name, its copy count and a way to print one copy of prepared pages.
class PrintTarget
{
public:
    virtual ~PrintTarget() = default;
    virtual QString printerName() const = 0;
    virtual int copyCount() const = 0;
    virtual void setCopyCount(int copies) = 0;
    // Prints one copy of the pages as one job.
    virtual bool print(const PageModel& pages, QString* error) = 0;
};

// The system's printer: the default printer unless another is named. With no printer installed nothing prints
// (print() fails with a message); previews and PDF files do not need a printer.
class SystemPrinter : public PrintTarget
{
public:
    SystemPrinter();
    ~SystemPrinter() override;

    QString printerName() const override { return m_name; }
    void setPrinterName(const QString& name) { m_name = name; }
    int copyCount() const override { return m_copies; }
    void setCopyCount(int copies) override { m_copies = copies; }
    bool print(const PageModel& pages, QString* error) override;

private:
    QString m_name;
    int m_copies = 1;
};

// The program's current printer (a SystemPrinter unless a test or a screen put another in its place).
PrintTarget& currentPrinter();
// Replaces the current printer; nullptr puts the system printer back. The caller keeps ownership.
void setCurrentPrinter(PrintTarget* printer);

// The printer check before a report is made. No dialog is shown: reports go to the current printer with its
// current copy count, so this is always true.
bool printdialogshow();

// The number of printers installed here (0: none; reports print only to PDF and preview).
int PrintersAvailable();

// Prints the pages once for each copy of the printer's copy count (once when that is 0), each time as a single
// copy; the printer's copy count is 1 afterwards.
bool PrintCopies(const PageModel& pages, PrintTarget& printer, QString* error = nullptr);
// The same for a report that is not prepared yet: its own copy count becomes 1 and it is prepared once.
bool PrintCopies(Report& report, PrintTarget& printer, QString* error = nullptr);

} // namespace pinvale::report
