#pragma once

#include <QString>

#include <functional>

namespace pinvale::report {

class Report;
class ReportPreview;

struct PreviewOptions
{
    // Replaces the Save button's PDF export (large-type pages save pictures).
    std::function<void(ReportPreview&)> saveHandler;
    // The word of the PDF question.
    QString reportWord = QStringLiteral("report");
};

// Where a report made on the logic side goes: previewed with the PDF offer, or printed. The report services of the
// widgets side are one; a form hands them to its session, which stays free of the preview window and the printer.
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;

    // The report previewed under `title`; false when the printer check stops it.
    virtual bool preview(Report& report, const QString& title, const PreviewOptions& options = {}) = 0;
    // The report printed; false with the reason in `error` when it was not.
    virtual bool print(Report& report, QString* error = nullptr) = 0;
};

} // namespace pinvale::report
