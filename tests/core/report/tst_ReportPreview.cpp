// The preview window under the offscreen platform: paging, zoom, and its Save button's PDF export.
#include "core/report/Report.h"
#include "core/report/ReportPreview.h"
#include "core/util/Prompt.h"
#include "tests/support/QtTestRun.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace pinvale::report;

// Each slot is preceded by init, which gives it a fresh PromptScript.
class tst_ReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pagesForwardAndBack();
    void zoomChangesThePageView();
    void saveWritesAPdfAndRemembersTheFolder();
    void aSaveFromAFolderThatIsGoneStartsInTheReportsFolder();
    void cancelledSaveLeavesEverythingAsItWas();
    void failedSaveIsShown();
    void saveHandlerReplacesThePdfExport();
    void opensWideEnoughForTheWholePageWhereTheScreenAllows();

private:
    static PageModel threePages();
    QPushButton* button(ReportPreview& preview, const char* name);

    // One temporary folder serves every slot, so files written by earlier slots stay in its
    // subfolders; the cancelled-save check counts only files directly in it.
    QTemporaryDir m_folder;
    // Save dialogs take the queued files (cancelled when none is left); errors are recorded.
    std::optional<pinvale::PromptScript> m_script;
};

// Three records with a page break after each give three pages whose text reads "Flight A", "Flight
// B" and "Flight C": record number 1 gives 'A' + 1 - 1 = 'A'.
PageModel tst_ReportPreview::threePages()
{
    Report report;
    report.title = QStringLiteral("Spring Invitational");
    report.setRecordCount(3);
    report.detail().height = 100;
    report.detail().newPageAfter = true;
    TextItem& text = report.detail().addText(QStringLiteral("t"), QRectF(0, 0, 300, 30), {}, ReportFont::arial(12));
    // The hook captures report and text by reference, which stay valid because prepare runs before
    // this function returns.
    report.detail().beforePrint = [&](Band&) {
        text.text = QStringLiteral("Flight %1").arg(QChar(u'A' + report.run()->recordNumber() - 1));
        return true;
    };
    return report.prepare();
}

QPushButton* tst_ReportPreview::button(ReportPreview& preview, const char* name)
{
    auto* found = preview.findChild<QPushButton*>(QString::fromLatin1(name));
    // A missing object name stops the whole test run instead of failing a single slot.
    if (!found)
        qFatal("no button %s", name);
    return found;
}

void tst_ReportPreview::init()
{
    // Replaces the previous script, so queued files, answers and recorded requests start empty in
    // every slot.
    m_script.emplace();
}

void tst_ReportPreview::pagesForwardAndBack()
{
    ReportPreview preview(threePages());
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto* label = preview.findChild<QLabel*>(QStringLiteral("pageLabel"));
    QCOMPARE(preview.windowTitle(), QStringLiteral("Spring Invitational"));
    QCOMPARE(label->text(), QStringLiteral("Page 1 of 3"));
    QVERIFY(!button(preview, "previousPageButton")->isEnabled());

    QTest::mouseClick(button(preview, "nextPageButton"), Qt::LeftButton);
    // currentPage counts from 0 while the label counts from 1.
    QCOMPARE(preview.currentPage(), 1);
    QCOMPARE(label->text(), QStringLiteral("Page 2 of 3"));
    QTest::mouseClick(button(preview, "lastPageButton"), Qt::LeftButton);
    QCOMPARE(preview.currentPage(), 2);
    QVERIFY(!button(preview, "nextPageButton")->isEnabled());
    // Back one from the last page lands on the second, hence "Page 2 of 3".
    QTest::mouseClick(button(preview, "previousPageButton"), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Page 2 of 3"));
    QTest::mouseClick(button(preview, "firstPageButton"), Qt::LeftButton);
    QCOMPARE(preview.currentPage(), 0);
    preview.showPage(99); // past the end: the last page
    QCOMPARE(preview.currentPage(), 2);
}

void tst_ReportPreview::zoomChangesThePageView()
{
    ReportPreview preview(threePages());
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto* view = preview.findChild<QLabel*>(QStringLiteral("pageView"));
    const int normal = view->pixmap().width();
    QVERIFY(normal > 0);
    auto* zoom = preview.findChild<QComboBox*>(QStringLiteral("zoomBox"));
    const int doubled = zoom->findText(QStringLiteral("200 %"));
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's choice
    // would; a 2 pixel tolerance allows for rounding of the doubled width.
    zoom->setCurrentIndex(doubled);
    emit zoom->activated(doubled);
    QVERIFY(qAbs(view->pixmap().width() - 2 * normal) <= 2);
    const int whole = zoom->findText(QStringLiteral("Whole page"));
    emit zoom->activated(whole);
    QVERIFY(view->pixmap().width() < normal * 2);
}

void tst_ReportPreview::saveWritesAPdfAndRemembersTheFolder()
{
    const QString reports = m_folder.filePath(QStringLiteral("VYX_Reports"));
    const QString other = m_folder.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(reports));
    QVERIFY(QDir().mkpath(other));

    ReportPreview preview(threePages());
    preview.setReportFolder(reports);
    preview.show();
    // The name has no suffix; the file written must be spring.pdf.
    m_script->files = {other + QStringLiteral("/spring")}; // typed without the suffix
    QTest::mouseClick(button(preview, "saveButton"), Qt::LeftButton);

    QCOMPARE(m_script->saveRequests.size(), 1);
    QCOMPARE(m_script->saveRequests[0].title, QStringLiteral("Save to PDF"));
    QCOMPARE(m_script->saveRequests[0].folder, reports);
    // Expected default file name and filter offered by the save dialog.
    QCOMPARE(m_script->saveRequests[0].fileName, QStringLiteral("VYXreport"));
    QCOMPARE(m_script->saveRequests[0].filter, QStringLiteral("*.pdf"));
    const QString written = other + QStringLiteral("/spring.pdf");
    QVERIFY(QFileInfo::exists(written));
    QCOMPARE(preview.lastSavedFile(), written);
    QCOMPARE(preview.reportFolder(), other);
    QVERIFY(m_script->errors.isEmpty());

    QProcess text;
    // pdftotext from the PATH extracts page 3 alone (-f 3 -l 3) to standard output ("-"), checking
    // that the third record's text reached the third PDF page.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                                             QStringLiteral("3"), written, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Flight C")));

    // The next save starts in the folder chosen last.
    m_script->files = {other + QStringLiteral("/again.pdf")};
    QTest::mouseClick(button(preview, "saveButton"), Qt::LeftButton);
    QCOMPARE(m_script->saveRequests.size(), 2);
    QCOMPARE(m_script->saveRequests[1].folder, other);
}

// The folder this machine saved to last is gone (the walk's or a stick's): the save dialog opens in the reports
// folder of the program's base folder, where it opened in the program's working folder.
void tst_ReportPreview::aSaveFromAFolderThatIsGoneStartsInTheReportsFolder()
{
    const QByteArray home = qgetenv("PINVALE_HOME");
    // The scope guard puts PINVALE_HOME back when the slot ends; pointing it at the temporary
    // folder makes its VYX_Reports the expected fallback.
    const auto homeBack = qScopeGuard([&] { qputenv("PINVALE_HOME", home); });
    qputenv("PINVALE_HOME", m_folder.path().toUtf8());
    const QString reports = m_folder.filePath(QStringLiteral("VYX_Reports"));
    QVERIFY(QDir().mkpath(reports));

    ReportPreview preview(threePages());
    // This folder is never created.
    preview.setReportFolder(m_folder.filePath(QStringLiteral("stick/gone")));
    preview.show();
    m_script->files = {reports + QStringLiteral("/spring.pdf")};
    QTest::mouseClick(button(preview, "saveButton"), Qt::LeftButton);

    QCOMPARE(m_script->saveRequests.size(), 1);
    QCOMPARE(m_script->saveRequests[0].folder, reports);
    QVERIFY(QFileInfo::exists(reports + QStringLiteral("/spring.pdf")));
    QCOMPARE(preview.reportFolder(), reports);
}

void tst_ReportPreview::cancelledSaveLeavesEverythingAsItWas()
{
    ReportPreview preview(threePages());
    preview.setReportFolder(m_folder.path());
    // An empty queue makes the save dialog report a cancel.
    m_script->files.clear();
    preview.save();
    QCOMPARE(m_script->saveRequests.size(), 1);
    QCOMPARE(preview.reportFolder(), m_folder.path());
    QVERIFY(preview.lastSavedFile().isEmpty());
    QVERIFY(m_script->errors.isEmpty());
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files).size(), 0);
}

void tst_ReportPreview::failedSaveIsShown()
{
    ReportPreview preview(threePages());
    // The parent folders are not there, so writing fails and the error names a folder that does
    // not exist.
    m_script->files = {m_folder.filePath(QStringLiteral("missing/folder/report.pdf"))};
    preview.save();
    QCOMPARE(m_script->errors.size(), 1);
    QVERIFY2(m_script->errors[0].contains(QStringLiteral("does not exist")), qPrintable(m_script->errors[0]));
    QVERIFY(preview.lastSavedFile().isEmpty());
}

void tst_ReportPreview::saveHandlerReplacesThePdfExport()
{
    ReportPreview preview(threePages());
    int saves = 0;
    // The handler receives the preview itself; it runs once, adding the page count 3, and no save
    // dialog is asked for.
    preview.setSaveHandler([&](ReportPreview& shown) { saves += shown.pageCount(); });
    QTest::mouseClick(button(preview, "saveButton"), Qt::LeftButton);
    QCOMPARE(saves, 3);
    QVERIFY(m_script->saveRequests.isEmpty());
}

void tst_ReportPreview::opensWideEnoughForTheWholePageWhereTheScreenAllows()
{
    const QSize chrome(30, 70);
    // A landscape card at 100 % (11 x 8.5 inches at 96 dpi) on a large screen, a small one, and a portrait page.
    QCOMPARE(previewOpeningSize({1056, 816}, chrome, {1600, 960}), QSize(1086, 886));
    QCOMPARE(previewOpeningSize({1056, 816}, chrome, {1024, 728}), QSize(1024, 728));
    // All four cases match the needed size capped to the screen and then raised to at least 900 x
    // 700: the portrait page gets 846 widened to 900 and 1126 cut to 960.
    QCOMPARE(previewOpeningSize({1056, 816}, chrome, {800, 560}), QSize(900, 700));
    QCOMPARE(previewOpeningSize({816, 1056}, chrome, {1600, 960}), QSize(900, 960));
}

PINVALE_QTEST_MAIN(tst_ReportPreview)
#include "tst_ReportPreview.moc"
