#include "connection_string.h"

#include "error.h"

namespace seerlex {

ConnectionString ConnectionString::parse(const QString& text)
{
    ConnectionString result;
    bool haveDbq = false;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype eq = text.indexOf(u'=', pos);
        if (eq < 0)
            throw Error(QStringLiteral("Malformed connection string: \"%1\" has no value").arg(text.mid(pos)));
        const QString key = text.mid(pos, eq - pos).trimmed().toUpper();
        qsizetype end = key == u"DBQ" ? text.size() : text.indexOf(u';', eq + 1);
        if (end < 0)
            end = text.size();
        const QString value = text.mid(eq + 1, end - eq - 1);
        if (key == u"DRIVER")
            result.driver = value;
        else if (key == u"UID")
            result.uid = value;
        else if (key == u"PWD")
            result.pwd = value;
        else if (key == u"DBQ") {
            result.dbq = value;
            haveDbq = true;
        }
        pos = end + 1;
    }
    if (result.driver != kAccessDriver)
        throw Error(QStringLiteral("Data source name not found: unsupported driver \"%1\"").arg(result.driver));
    if (!haveDbq || result.dbq.isEmpty())
        throw Error(QStringLiteral("The connection string names no database file (DBQ)"));
    return result;
}

}  // namespace seerlex
