#pragma once

class QAuthenticator;
class QString;
class QWidget;

namespace seerlex {

// Asks the person for the user name and password that a site, or the proxy that all pages go
// through, asks for (`who` names it) and puts them into the authenticator; false when the
// person gave none.
bool askForCredentials(QWidget* parent, const QString& who, QAuthenticator* authenticator);

}  // namespace seerlex
