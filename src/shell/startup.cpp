#include "startup.h"

#include "app.h"
#include "update_reminder.h"

#include "dictionary/dictionary_path.h"
#include "dictionary/every_key.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/steps.h"
#include "product/form_names.h"
#include "web/online_check.h"

#include <QFileInfo>

namespace seerlex {

StartupForm::StartupForm() { setObjectName(formNames::frmStartup); }

void StartupForm::Form_Load()
{
    // Each step that fails is passed over; only the two checks can end the program here.
    bool refused = false;
    skipFailing([&] {
        if (!QFileInfo(dictionaryPath()).isFile()) {
            refused = true;
            services().messages->inform(QStringLiteral("Files Needed To Run Seerlex Is Missing\rPlease Reinstall Software."));
        }
    });
    if (!refused) {
        skipFailing([&] {
            if (services().instance->anotherRunning()) {
                refused = true;
                services().messages->inform(QStringLiteral("Application is already running"));
            }
        });
    }
    if (refused) {
        CloseAllForms(kRefused);
        return;
    }
    // A user's own copy of the dictionary takes in what an upgrade brought to the system's one.
    skipFailing([] { refreshUserDictionary(); });
    // The main window's load lists every key: read them while the window is made.
    skipFailing([] { startReadingKeysAhead(dictionaryPath()); });
    skipFailing([] { RemindOfUpdate(); });
    skipFailing([] { CheckOnline(); });
    skipFailing([] { forms().show(formNames::frmMain); });
    skipFailing([this] { hide(); });
}

}  // namespace seerlex
