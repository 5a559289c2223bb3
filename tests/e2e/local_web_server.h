#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

#include <vector>

class QTcpSocket;

namespace seerlex::e2e {

// A web server on 127.0.0.1 for the test's own pages. Every GET for a path gets a small HTML
// page titled "Page <path>" (the favicon gets 404); a path under /private/ asks for the user
// "reader" with the password "secret" (HTTP basic authentication) and, without them, gets a page
// titled "Refused" that asks for itself again at once. Every request is written down in order.
class LocalWebServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target;  // path and query, as sent
        QByteArray host;    // the Host header
        QByteArray authorization;  // the Authorization header
        QUrl url() const { return QUrl(QString::fromLatin1("http://127.0.0.1" + target)); }
    };

    LocalWebServer();
    QUrl address() const;
    static QString titleFor(const QString& path) { return QStringLiteral("Page ") + path; }
    // A form field's text as sent by GET from the search form, which declares ISO-8859-1, decoded
    // as the provider decodes it: Latin-1 bytes, and numeric character references for the rest.
    static QString formValue(const QString& encoded);

    std::vector<Request> requests;
    // The requests for one path, in order.
    std::vector<Request> requestsFor(const QString& path) const;

private:
    void answer(QTcpSocket* socket);

    QTcpServer server_;
};

}  // namespace seerlex::e2e
