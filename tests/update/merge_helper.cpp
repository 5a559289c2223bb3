// Merges an update file into a dictionary file as the program does, in a process of its own
// that a test can kill half-way.
#include "platform/error.h"
#include "update/merge.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    try {
        std::printf("%d\n", seerlex::mergeUpdateFile(args[1], args[2]).appended);
        return 0;
    } catch (const seerlex::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
