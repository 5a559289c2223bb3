// A start-up worker keeps off the GUI thread's core, where the program has another one to give it,
// and is left alone otherwise.
#include "platform/worker_core.h"

#include <QtTest>

#include <algorithm>
#include <sched.h>
#include <thread>
#include <vector>

using namespace seerlex;

namespace {

std::vector<int> coresOf(const cpu_set_t& set)
{
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &set))
            cores.push_back(core);
    return cores;
}

}  // namespace

class TestWorkerCore : public QObject {
    Q_OBJECT

private slots:
    void aWorkerKeepsOffTheCoreItIsGiven_data()
    {
        QTest::addColumn<int>("allowed");  // how many of the program's cores the worker may use
        QTest::addColumn<int>("avoided");  // the index among them of the core to keep off; -1: unknown
        QTest::addColumn<int>("left");     // how many it may use after
        QTest::newRow("another core to go to") << 2 << 0 << 1;
        QTest::newRow("the one core it has") << 1 << 0 << 1;
        QTest::newRow("a core not known") << 2 << -1 << 2;
    }
    void aWorkerKeepsOffTheCoreItIsGiven()
    {
        QFETCH(int, allowed);
        QFETCH(int, avoided);
        QFETCH(int, left);
        cpu_set_t program;
        QCOMPARE(sched_getaffinity(0, sizeof program, &program), 0);
        const std::vector<int> cores = coresOf(program);
        if (int(cores.size()) < allowed)
            QSKIP("the test needs more cores than the program may use here");
        const int core = avoided < 0 ? -1 : cores[size_t(avoided)];
        std::vector<int> after;
        // On a thread of its own: the test's thread keeps its cores.
        std::thread([&] {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int i = 0; i < allowed; ++i)
                CPU_SET(cores[size_t(i)], &set);
            sched_setaffinity(0, sizeof set, &set);
            keepOffCore(core);
            sched_getaffinity(0, sizeof set, &set);
            after = coresOf(set);
        }).join();
        QCOMPARE(int(after.size()), left);
        if (left < allowed)
            QVERIFY(std::find(after.begin(), after.end(), core) == after.end());
    }
};

QTEST_GUILESS_MAIN(TestWorkerCore)
#include "test_worker_core.moc"
