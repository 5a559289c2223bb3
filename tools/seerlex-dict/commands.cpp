// The maintainer's tool's commands, loaded by seerlex-dict when its quick search cannot answer.
// This file only finds the command and runs it.
#include "command.h"

#include "platform/error.h"

#include <cstdio>
#include <vector>

namespace seerlex {
namespace {

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {buildCommand(), checkCommand(),  dumpCommand(),  makeUpdateCommand(),
                                               mergeCommand(), rebaseCommand(), searchCommand(), whereCommand()};
    return table;
}

void print(FILE* stream, const QString& text) { std::fputs(text.toUtf8().constData(), stream); }

// A command with its arguments, as a usage line shows it.
QString commandLine(const Command& command) { return QStringLiteral("%1 %2").arg(command.name, command.arguments).trimmed(); }

QString synopsis(const Command& command) { return QStringLiteral("seerlex-dict ") + commandLine(command); }

void usage(FILE* stream)
{
    print(stream, QStringLiteral("Usage: seerlex-dict COMMAND [ARGS]\n\nCommands:\n"));
    for (const Command& command : commands())
        print(stream, QStringLiteral("  ") + commandLine(command) + u'\n');
    print(stream, QStringLiteral("\n'seerlex-dict COMMAND --help' describes one command; 'seerlex-dict --version' prints the version.\n"));
}

int run(QStringList args)
{
    if (args.isEmpty() || args[0] == u"--help" || args[0] == u"-h") {
        usage(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? kUsageError : 0;
    }
    if (args[0] == u"--version" || args[0] == u"-v") {
        print(stdout, QStringLiteral("seerlex-dict " SEERLEX_VERSION "\n"));
        return 0;
    }
    const QString name = args.takeFirst();
    const auto found = std::find_if(commands().begin(), commands().end(),
                                    [&](const Command& command) { return command.name == name; });
    if (found == commands().end()) {
        print(stderr, QStringLiteral("seerlex-dict: no command \"%1\"\n\n").arg(name));
        usage(stderr);
        return kUsageError;
    }
    const Command& command = *found;
    // After "--" every argument is an operand, "-h" and "--help" too: a term or a file's name.
    const QStringList options = args.first(args.contains(QStringLiteral("--")) ? args.indexOf(QStringLiteral("--")) : args.size());
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        print(stdout, QStringLiteral("Usage: %1\n\n%2\n").arg(synopsis(command), command.help));
        return 0;
    }
    try {
        const int status = command.run(args);
        if (status == kUsageError)
            print(stderr, QStringLiteral("Usage: %1\n").arg(synopsis(command)));
        return status;
    } catch (const Error& error) {
        print(stderr, QStringLiteral("seerlex-dict: %1\n").arg(error.text()));
        return kFailed;
    }
}

}  // namespace
}  // namespace seerlex

// No application object: no command needs an event loop, and the tool starts sooner without one.
// The arguments are decoded as the application object would decode them.
extern "C" __attribute__((visibility("default"))) int seerlex_dict_main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return seerlex::run(args);
}
