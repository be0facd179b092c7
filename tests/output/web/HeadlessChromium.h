#pragma once

// Headless Chromium driven through its DevTools protocol over a pipe (--remote-debugging-pipe: requests written
// to the browser's descriptor 3, answers read from its descriptor 4, each message ended by a NUL byte), so a test
// reads the live document of a page as a browser builds it. While it waits for the browser, the test's own event
// loop runs, so the program's timers go on as they would.
//
// One browser serves every page a test program opens, each page in a browser context of its own (as a private
// window is: no cookies, storage, cache or connections shared with another page). A browser's start took seconds
// of processor time, a page's opening a fraction of one.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QElapsedTimer>
#include <QHash>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pinvale::test {

// The browser process and its pipe, shared by every page of the program (HeadlessChromium::browser()).
class ChromiumProcess
{
public:
    // Throws std::runtime_error when no browser starts.
    ChromiumProcess()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (program.isEmpty())
            throw std::runtime_error("chromium is not installed (scripts/deps.sh installs it)");
        // Closed on exec: the servers and programs the tests start later must not hold the browser's pipe open.
        int toBrowser[2], fromBrowser[2];
        if (pipe2(toBrowser, O_CLOEXEC) != 0 || pipe2(fromBrowser, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for the browser");
        std::vector<std::string> args{program.toStdString(),
                                      "--headless",
                                      "--no-sandbox", // the tests run as root in CI
                                      "--disable-gpu",
                                      "--disable-dev-shm-usage",
                                      "--no-first-run",
                                      "--no-default-browser-check",
                                      "--disable-extensions",
                                      "--disable-background-networking",
                                      "--disable-background-timer-throttling",
                                      "--disable-renderer-backgrounding",
                                      "--disable-backgrounding-occluded-windows",
                                      "--remote-debugging-pipe",
                                      "--user-data-dir=" + m_profile.path().toStdString(),
                                      "about:blank"};
        // Made before the fork: the child of a threaded process calls nothing that allocates before exec.
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // The browser gets the test's environment without the memory reuse set for the engine's processes
        // (tests/CMakeLists.txt): it has an allocator of its own, and its script engine changes the protection of
        // its memory all the time, each change a pass through that library.
        std::vector<char*> envp;
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view entry(*variable);
            if (!entry.starts_with("LD_PRELOAD=") && !entry.starts_with("GLIBC_TUNABLES="))
                envp.push_back(*variable);
        }
        envp.push_back(nullptr);
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC); // the browser's own log says nothing the test needs
        m_pid = fork();
        if (m_pid < 0)
            throw std::runtime_error("the browser could not be started");
        if (m_pid == 0) {
            // Moved out of the way first: either end may have come as descriptor 3 or 4. dup2 leaves the copies
            // open across exec.
            const int requests = fcntl(toBrowser[0], F_DUPFD, 10);
            const int answers = fcntl(fromBrowser[1], F_DUPFD, 10);
            dup2(requests, 3);
            dup2(answers, 4);
            if (quiet >= 0) {
                dup2(quiet, 1);
                dup2(quiet, 2);
            }
            for (int fd = 5; fd < 1024; ++fd)
                close(fd);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        if (quiet >= 0)
            close(quiet);
        close(toBrowser[0]);
        close(fromBrowser[1]);
        m_write = toBrowser[1];
        m_read = fromBrowser[0];
        fcntl(m_read, F_SETFL, fcntl(m_read, F_GETFL) | O_NONBLOCK);
    }

    ~ChromiumProcess()
    {
        if (m_write >= 0)
            close(m_write);
        if (m_read >= 0)
            close(m_read);
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            for (int i = 0; i < 50 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
                QThread::msleep(50);
            if (waitpid(m_pid, nullptr, WNOHANG) == 0) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
            }
        }
    }
    ChromiumProcess(const ChromiumProcess&) = delete;
    ChromiumProcess& operator=(const ChromiumProcess&) = delete;

    // False once the browser went away or stopped answering: the next page starts another.
    bool usable() const { return !m_broken; }

    // Sends `method` (to the page of `session`, or to the browser itself) and waits for its answer; throws
    // std::runtime_error on an error or when none comes.
    QJsonObject call(const QString& method, const QJsonObject& params, const QString& session = {})
    {
        const int id = ++m_lastId;
        QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method},
                            {QStringLiteral("params"), params}};
        if (!session.isEmpty())
            message.insert(QStringLiteral("sessionId"), session);
        QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
        bytes.append('\0');
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = write(m_write, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n <= 0)
                throw gone("the browser went away");
            done += n;
        }
        QElapsedTimer clock;
        clock.start();
        // Far beyond a browser's usual answer: a first page on a machine of two busy processors took over 30 s.
        constexpr qint64 kAnswerBoundMs = 120000;
        while (clock.elapsed() < kAnswerBoundMs) {
            // The events run below may have a page ask the browser too: each answer is kept for its own caller.
            for (qsizetype end = m_buffer.indexOf('\0'); end >= 0; end = m_buffer.indexOf('\0')) {
                const QJsonObject answer = QJsonDocument::fromJson(m_buffer.left(end)).object();
                m_buffer.remove(0, end + 1);
                if (answer.contains(QStringLiteral("id")))
                    m_answers.insert(answer.value(QStringLiteral("id")).toInt(), answer);
            }
            if (const auto mine = m_answers.constFind(id); mine != m_answers.cend()) {
                const QJsonObject answer = *mine;
                m_answers.erase(mine);
                if (answer.contains(QStringLiteral("error")))
                    throw std::runtime_error((method + QStringLiteral(": ")
                                              + QString::fromUtf8(QJsonDocument(answer.value(QStringLiteral("error"))
                                                                                    .toObject())
                                                                      .toJson(QJsonDocument::Compact)))
                                                 .toStdString());
                return answer.value(QStringLiteral("result")).toObject();
            }
            pollfd watch{m_read, POLLIN, 0};
            if (poll(&watch, 1, 10) > 0) {
                char chunk[65536];
                const ssize_t n = read(m_read, chunk, sizeof chunk);
                if (n == 0)
                    throw gone("the browser closed its pipe");
                if (n > 0)
                    m_buffer.append(chunk, n);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        throw gone((QStringLiteral("the browser did not answer ") + method).toStdString());
    }

private:
    // The browser is of no more use: the failure to throw.
    std::runtime_error gone(const std::string& what)
    {
        m_broken = true;
        return std::runtime_error(what);
    }

    QTemporaryDir m_profile;
    pid_t m_pid = -1;
    int m_write = -1;
    int m_read = -1;
    int m_lastId = 0;
    bool m_broken = false;
    QByteArray m_buffer;
    QHash<int, QJsonObject> m_answers;
};

class HeadlessChromium
{
public:
    // Opens `url` in a window of `size`; throws std::runtime_error when no browser starts.
    HeadlessChromium(const QString& url, QSize size) : m_browser(browser())
    {
        m_context = m_browser->call(QStringLiteral("Target.createBrowserContext"), {})
                        .value(QStringLiteral("browserContextId"))
                        .toString();
        const QJsonObject target = m_browser->call(QStringLiteral("Target.createTarget"),
                                                  {{QStringLiteral("url"), url},
                                                   {QStringLiteral("browserContextId"), m_context},
                                                   {QStringLiteral("newWindow"), true},
                                                   {QStringLiteral("width"), size.width()},
                                                   {QStringLiteral("height"), size.height()}});
        const QString targetId = target.value(QStringLiteral("targetId")).toString();
        // The window itself of the page's size, as a browser of its own was started with: input beyond the
        // window's edge reaches no page, however large the page is laid out.
        const int window = m_browser->call(QStringLiteral("Browser.getWindowForTarget"),
                                           {{QStringLiteral("targetId"), targetId}})
                               .value(QStringLiteral("windowId"))
                               .toInt();
        m_browser->call(QStringLiteral("Browser.setWindowBounds"),
                        {{QStringLiteral("windowId"), window},
                         {QStringLiteral("bounds"), QJsonObject{{QStringLiteral("width"), size.width()},
                                                                {QStringLiteral("height"), size.height()}}}});
        const QJsonObject attached = m_browser->call(QStringLiteral("Target.attachToTarget"),
                                                    {{QStringLiteral("targetId"), targetId},
                                                     {QStringLiteral("flatten"), true}});
        m_session = attached.value(QStringLiteral("sessionId")).toString();
        if (m_session.isEmpty())
            throw std::runtime_error("the browser did not open the page");
        call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
             {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()},
              {QStringLiteral("deviceScaleFactor"), 1}, {QStringLiteral("mobile"), size.width() < 600}});
        // Each page behaves as the window in front, as it did alone in a browser of its own: focused, so that its
        // controls take the keys typed, and never held back as a window behind others.
        call(QStringLiteral("Emulation.setFocusEmulationEnabled"), {{QStringLiteral("enabled"), true}});
    }

    ~HeadlessChromium()
    {
        // The page and everything its context kept go with the context.
        if (m_context.isEmpty() || !m_browser->usable())
            return;
        try {
            m_browser->call(QStringLiteral("Target.disposeBrowserContext"),
                           {{QStringLiteral("browserContextId"), m_context}});
        } catch (const std::runtime_error&) {
            // A browser that went away took the page with it; the next page starts another.
        }
    }
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;
    // The value of a JavaScript expression in the page (a string, number or truth value), or nothing when it threw.
    std::optional<QJsonValue> evaluate(const QString& expression)
    {
        const QJsonObject answer = call(QStringLiteral("Runtime.evaluate"),
                                        {{QStringLiteral("expression"), expression},
                                         {QStringLiteral("returnByValue"), true}});
        if (answer.contains(QStringLiteral("exceptionDetails")))
            return std::nullopt;
        return answer.value(QStringLiteral("result")).toObject().value(QStringLiteral("value"));
    }

    // Evaluates `expression` every 50 ms until it gives true, or `timeoutMs` passed; the milliseconds it took.
    // The page itself looks every 50 ms and answers once: a look asked through the browser each time made a
    // round trip through the browser's process and the page's for every look, most of a page's processor time
    // while a test waited. The test's event loop runs meanwhile, as it does while any answer is awaited. A page
    // that navigates (a reload) drops the looks it was asked for; they are asked again of the new document.
    std::optional<qint64> waitFor(const QString& expression, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() <= timeoutMs) {
            // A single ask stays well within the bound call() waits for any answer.
            const qint64 left = std::min<qint64>(timeoutMs - clock.elapsed(), 60000);
            // The expression is compiled into the looks as the test wrote it (the page's own rules for scripts
            // allow no eval of text); one that throws counts as false, as evaluate()'s nothing does.
            const QString looks =
                QStringLiteral("new Promise(resolve => { const until = performance.now() + %2;"
                               "  const look = () => { let value = false;"
                               "    try { value = !!(%1\n); } catch (e) { value = false; }"
                               "    if (value || performance.now() >= until) resolve(value); else setTimeout(look, 50); };"
                               "  look(); })")
                    .arg(expression, QString::number(left));
            QJsonObject answer;
            try {
                answer = call(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), looks},
                                                                   {QStringLiteral("awaitPromise"), true},
                                                                   {QStringLiteral("returnByValue"), true}});
            } catch (const std::runtime_error&) {
                if (!m_browser->usable())
                    throw;
                // The document went away under the looks (a navigation): the new one is asked.
                spin(50);
                continue;
            }
            if (!answer.contains(QStringLiteral("exceptionDetails")) &&
                answer.value(QStringLiteral("result")).toObject().value(QStringLiteral("value")).toBool())
                return clock.elapsed();
            if (answer.contains(QStringLiteral("exceptionDetails")))
                spin(50);
        }
        return std::nullopt;
    }

    // Taps the element `selector` finds after scrolling it to the middle of the screen; false when there is none.
    bool tap(const QString& selector)
    {
        const QString where =
            evaluate(QStringLiteral("(() => { const node = document.querySelector(\"%1\");"
                                    "  if (!node) return '';"
                                    "  node.scrollIntoView({block: 'center'});"
                                    "  const box = node.getBoundingClientRect();"
                                    "  return (box.left + box.width / 2) + ',' + (box.top + box.height / 2); })()")
                         .arg(selector))
                .value_or(QJsonValue())
                .toString();
        const QStringList xy = where.split(u',');
        if (xy.size() != 2)
            return false;
        click(xy[0].toDouble(), xy[1].toDouble());
        return true;
    }

    // A tap on the page at (x, y) in its own pixels, as a pointer presses and lets go there: whatever is on top at
    // that point gets it.
    void click(double x, double y)
    {
        for (const char* type : {"mousePressed", "mouseReleased"})
            call(QStringLiteral("Input.dispatchMouseEvent"),
                 {{QStringLiteral("type"), QString::fromLatin1(type)}, {QStringLiteral("x"), x}, {QStringLiteral("y"), y},
                  {QStringLiteral("button"), QStringLiteral("left")}, {QStringLiteral("clickCount"), 1}});
    }

    // Text typed into the control that has the focus.
    void type(const QString& text)
    {
        call(QStringLiteral("Input.insertText"), {{QStringLiteral("text"), text}});
    }

    // The page loaded again, as a phone's reload does.
    void reload() { call(QStringLiteral("Page.reload"), {}); }

    // A picture of the page as it shows (PNG).
    QByteArray screenshot(bool fullPage)
    {
        QJsonObject params{{QStringLiteral("format"), QStringLiteral("png")},
                           {QStringLiteral("captureBeyondViewport"), fullPage}};
        const QJsonObject answer = call(QStringLiteral("Page.captureScreenshot"), params);
        return QByteArray::fromBase64(answer.value(QStringLiteral("data")).toString().toLatin1());
    }

    // Runs the test's event loop for `ms`.
    static void spin(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }

private:
    // The program's browser, started with its first page and again after one went away (its pages still open
    // keep it until they close).
    static std::shared_ptr<ChromiumProcess> browser()
    {
        static std::shared_ptr<ChromiumProcess> shared;
        if (!shared || !shared->usable())
            shared = std::make_shared<ChromiumProcess>();
        return shared;
    }

    // A call to this page.
    QJsonObject call(const QString& method, const QJsonObject& params)
    {
        return m_browser->call(method, params, m_session);
    }

    std::shared_ptr<ChromiumProcess> m_browser;
    QString m_context;
    QString m_session;
};

} // namespace pinvale::test
