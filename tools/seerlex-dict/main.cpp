// seerlex-dict: the dictionary maintainer's tool.
#include "source_file.h"

#include "dictionary/dictionary_file.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <map>

namespace seerlex {
namespace {

constexpr int kUsageError = 2;

struct Command {
    const char* synopsis;
    const char* help;
    std::function<int(const QStringList& args)> run;
};

void print(FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// Splits "--flag" options from the positional arguments; unknown options are a usage error.
bool takeFlag(QStringList& args, const QString& flag)
{
    return args.removeAll(flag) > 0;
}

int build(QStringList args)
{
    const bool force = takeFlag(args, QStringLiteral("--force"));
    if (args.size() != 2)
        return kUsageError;
    writeDictionaryFile(args[1], readSource(args[0]), kBaseMarker, force);
    return 0;
}

const std::map<QString, Command>& commands()
{
    static const std::map<QString, Command> table = {
        {QStringLiteral("build"),
         {"build [--force] SOURCE OUTPUT",
          "Builds a dictionary file from its text source (one \"Key<TAB>Link\" a line).\n"
          "Refuses to overwrite OUTPUT unless --force is given.",
          build}},
    };
    return table;
}

void usage(FILE* stream)
{
    print(stream, QStringLiteral("Usage: seerlex-dict COMMAND [ARGS]\n\nCommands:\n"));
    for (const auto& [name, command] : commands())
        print(stream, QStringLiteral("  %1\n").arg(QLatin1String(command.synopsis)));
    print(stream, QStringLiteral("\n'seerlex-dict COMMAND --help' describes one command.\n"));
}

int run(QStringList args)
{
    if (args.isEmpty() || args[0] == u"--help" || args[0] == u"-h") {
        usage(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? kUsageError : 0;
    }
    const auto found = commands().find(args.takeFirst());
    if (found == commands().end()) {
        usage(stderr);
        return kUsageError;
    }
    const Command& command = found->second;
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        print(stdout, QStringLiteral("Usage: seerlex-dict %1\n\n%2\n")
                          .arg(QLatin1String(command.synopsis), QLatin1String(command.help)));
        return 0;
    }
    try {
        const int status = command.run(args);
        if (status == kUsageError)
            print(stderr, QStringLiteral("Usage: seerlex-dict %1\n").arg(QLatin1String(command.synopsis)));
        return status;
    } catch (const Error& error) {
        print(stderr, QStringLiteral("seerlex-dict: %1\n").arg(error.text()));
        return 1;
    }
}

}  // namespace
}  // namespace seerlex

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return seerlex::run(args);
}
