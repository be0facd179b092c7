#include "core/database/DatabaseSetUp.h"
#include "core/database/DatabaseStartup.h"
#include "core/shell/SplashForm.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Every status the start shows is read whole in the status window: no line runs past the label's width, and the
// lines it takes fit its height.
TEST(SplashForm, EveryStatusOfTheStartIsShownWhole)
{
    SplashForm splash;
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    const QString first = splash.status();
    QLabel* status = nullptr;
    for (QLabel* label : splash.findChildren<QLabel*>())
        if (label->text() == first)
            status = label;
    ASSERT_NE(status, nullptr);
    for (const QString& text : {first, kCreatingDatabaseStatus, kAwaitingSetUpStatus,
                                QStringLiteral("....... Processing Scripts ........")}) {
        // Set as the start sets it, with no event loop to lay the window out again.
        splash.setStatus(text);
        const QRect room = status->contentsRect();
        const int wrap = status->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect needed = QFontMetrics(status->font())
                                 .boundingRect(QRect(0, 0, room.width(), 10 * room.height()), Qt::AlignCenter | wrap, text);
        EXPECT_LE(needed.width(), room.width()) << text.toStdString();
        EXPECT_LE(needed.height(), room.height()) << text.toStdString();
    }
}

} // namespace
