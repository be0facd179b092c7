#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <pthread.h>
#include <mutex>
#include <string>
#include <thread>

namespace pinvale::test {

// Ends the test program when one test runs past its time limit, as a hung step would leave it waiting for ever
// (a dialog no one answers, an event loop no one quits, a termination signal the engine's client takes): the
// test's name, the windows the box watch last saw up (BoxWatch.h) and the stack of the thread that runs the tests
// are printed, and the process ends with exit code 1. A thread of its own keeps the time, so that nothing the
// test's thread is stuck in can hold it back. Installed as a GoogleTest listener (the program keeps one).
class StepTimeLimit : public ::testing::EmptyTestEventListener
{
public:
    explicit StepTimeLimit(std::chrono::seconds limit);
    ~StepTimeLimit() override;
    StepTimeLimit(const StepTimeLimit&) = delete;
    StepTimeLimit& operator=(const StepTimeLimit&) = delete;

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

    // What is up on the screen now, in words, for the report of a step that ran out of time; safe from any thread.
    static void noteScreen(std::string text);

private:
    void keepTime();
    [[noreturn]] void endHungStep();

    std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_test;                                  // the test under way; empty between tests
    std::chrono::steady_clock::time_point m_deadline;
    bool m_stopping = false;
    pthread_t m_testThread;
    std::thread m_clock;
};

} // namespace pinvale::test
