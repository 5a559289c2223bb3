#pragma once

class QAuthenticator;
class QString;
class QWidget;

namespace seerlex {

// Asks the person for the user name and password that a site, or the proxy that all pages go
// through, asks for (`who` names it) and answers the engine with them; cancelled, the engine is
// answered with none and shows what the site sends instead.
void askForCredentials(QWidget* parent, const QString& who, QAuthenticator* authenticator);

}  // namespace seerlex
