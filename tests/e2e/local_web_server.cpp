#include "local_web_server.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace seerlex::e2e {

LocalWebServer::LocalWebServer()
{
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LocalWebServer::formValue(const QString& encoded)
{
    const QString latin1 = QString::fromLatin1(QByteArray::fromPercentEncoding(QString(encoded).replace(u'+', u' ').toLatin1()));
    static const QRegularExpression reference(QStringLiteral("&#([0-9]+);"));
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : reference.globalMatch(latin1)) {
        text += latin1.mid(done, m.capturedStart() - done);
        const char32_t code = m.captured(1).toUInt();
        text += QString::fromUcs4(&code, 1);
        done = m.capturedEnd();
    }
    return text + latin1.mid(done);
}

QUrl LocalWebServer::address() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

std::vector<LocalWebServer::Request> LocalWebServer::requestsFor(const QString& path) const
{
    std::vector<Request> found;
    for (const Request& request : requests)
        if (request.url().path() == path)
            found.push_back(request);
    return found;
}

void LocalWebServer::answer(QTcpSocket* socket)
{
    // One request per connection: wait for the whole head, answer, close.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = head.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request{requestLine.value(0), requestLine.value(1), {}, {}};
    for (const QByteArray& line : lines.mid(1)) {
        if (line.toLower().startsWith("host:"))
            request.host = line.mid(5).trimmed();
        else if (line.toLower().startsWith("authorization:"))
            request.authorization = line.mid(14).trimmed();
    }
    requests.push_back(request);

    const QString path = request.url().path();
    QByteArray status = "200 OK";
    QByteArray type = "text/html; charset=utf-8";
    QByteArray body;
    if (path == u"/favicon.ico") {
        status = "404 Not Found";
    } else if (path.startsWith(u"/private/") && request.authorization != "Basic " + QByteArray("reader:secret").toBase64()) {
        status = "401 Unauthorized";
        type += "\r\nWWW-Authenticate: Basic realm=\"Members\"";
        // A refusal that asks again at once, as some sites do.
        body = "<!DOCTYPE html><html><head><title>Refused</title><meta http-equiv=\"refresh\" content=\"0\"></head>"
               "<body><p>Refused</p></body></html>";
    } else if (path.endsWith(u".dll")) {
        // A file to be saved, as an update file is.
        type = "application/octet-stream\r\nContent-Disposition: attachment";
        body = "SQLite format 3";
    } else {
        const QString title = titleFor(path).toHtmlEscaped();
        body = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                              "<body><p>%1</p></body></html>")
                   .arg(title)
                   .toUtf8();
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

}  // namespace seerlex::e2e
