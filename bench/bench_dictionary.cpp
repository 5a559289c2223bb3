#include "bench_dictionary.h"

#include "platform/vector_registers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <random>
#include <sqlite3.h>

namespace seerlex::bench {

std::vector<Entry> generatedEntries(int count, int seed)
{
    static const char* const words[] = {
        "aura", "astral", "spirit", "psychic", "crystal", "moon", "karma", "chakra", "energy", "vision",
        "dream", "tarot", "rune", "oracle", "medium", "trance", "ghost", "angel", "light", "shadow",
        "healing", "reading", "projection", "telepathy", "clairvoyance", "divination", "meditation", "sign",
        "star", "zodiac", "mystic", "sacred", "ritual", "omen", "portal", "vortex", "akashic", "prana",
        "mantra", "yoga", "soul", "past", "life", "circle", "stone", "water", "fire", "earth", "air", "ether"};
    constexpr int wordCount = int(std::size(words));
    std::mt19937 random(seed);
    std::vector<Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int length = 1 + int(random() % 4);
        QStringList parts;
        for (int w = 0; w < length; ++w) {
            QString word = QString::fromLatin1(words[random() % wordCount]);
            word[0] = word[0].toUpper();
            parts << word;
        }
        const QString key = parts.join(u' ') + (i % 7 == 0 ? QStringLiteral(" (%1)").arg(i) : QString());
        entries.push_back({key, QStringLiteral("https://en.wikipedia.org/wiki/%1_%2")
                                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(parts.join(u'_'))))
                                    .arg(seed * 1000000 + i)});
    }
    return entries;
}

QString generatedDictionary(int count, int seed)
{
    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("generated-%1-%2.dll").arg(count).arg(seed));
    if (!QFile::exists(path))
        writeDictionaryFile(path, generatedEntries(count, seed), kBaseMarker);
    return path;
}

std::vector<std::string> bareKeys(const QString& path)
{
    // As the program's own reads do: Qt may have left the vector registers slow for SSE code.
    clearVectorUpperHalves();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT Key FROM psychic", -1, &statement, nullptr);
    std::vector<std::string> keys;
    while (sqlite3_step(statement) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return keys;
}

}  // namespace seerlex::bench
