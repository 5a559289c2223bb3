// Entry display: the Display button and a double-click on the keyword list.
#include "search_panel.h"

#include "keyword_list.h"
#include "dictionary_path.h"
#include "entry_rules.h"
#include "mod_db.h"
#include "mod_dict.h"
#include "panes.h"
#include "search_messages.h"

#include "platform/error.h"
#include "platform/steps.h"
#include "product/shared_state.h"

#include <QLineEdit>
#include <QRadioButton>

namespace seerlex {

namespace {

// The Link of the first entry, in table order, whose Key is the term in any letter case.
// strLink keeps the term when no entry matches; an entry without a page address is an error.
// False, and strLink untouched, when the entry's address is no web page, which is not opened.
bool lookUpLink(Recordset& rs)
{
    bool webPage = true;
    scanRows(rs, [&] {
        const auto key = rs.Text(QStringLiteral("Key"));
        if (!key || !sameTerm(*key, strLink))
            return true;
        const auto link = rs.Text(QStringLiteral("Link"));
        if (!link)
            throw Error(QStringLiteral("The entry \"%1\" has no page address").arg(*key));
        webPage = isWebLink(*link);
        if (webPage)
            strLink = *link;
        return false;
    });
    return webPage;
}

// Opens strLink in the definition pane. The address is taken first: a pane that has to be
// loaded again consumes strLink in its load, and must not be sent to an empty address after it.
void openInDefinitionPane()
{
    const QString address = strLink;
    navigateDefinitionPane(address);
}

}  // namespace

void SearchPanel::cmdDisplay_Click()
{
    if (optGoogle->isChecked()) {
        reopenWebSearch();
        return;
    }
    const Dictionary d = openDictionary();
    if (restoredForEmptyBox(*d.rs))
        return;
    // The chosen item is the term; the box shows it, or as much of it as the box holds.
    QString term = txtKey->text();
    if (lstKeys->hasSelection()) {
        term = lstKeys->itemText(lstKeys->selectedIndex());
        txtKey->setText(term);
    }
    strLink = trimSpaces(term).toLower();
    if (!lookUpLink(*d.rs)) {
        tellAndFocus(kNoWebPage);
        return;
    }
    if (lstKeys->count() > 0) {
        openInDefinitionPane();
        showDefinitionPane();
        hideWebSearch();
    } else {
        tellAndFocus(kKeywordNotFound);
    }
}

void SearchPanel::lstKeys_DblClick()
{
    // Each step that fails is passed over and the next one runs.
    Dictionary d;
    skipFailing([&] { d = openDictionary(); });
    // The chosen item is the term; the box shows it, or as much of it as the box holds.
    QString chosen;
    skipFailing([&] {
        chosen = lstKeys->itemText(lstKeys->selectedIndex());
        txtKey->setText(chosen);
    });
    skipFailing([&] { strLink = trimSpaces(chosen.isNull() ? txtKey->text() : chosen); });
    bool webPage = true;
    skipFailing([&] {
        if (d.rs)  // none when the dictionary could not be opened
            webPage = lookUpLink(*d.rs);
    });
    if (!webPage) {
        skipFailing([&] { tellAndFocus(kNoWebPage); });
        return;
    }
    if (lstKeys->count() > 0) {
        skipFailing([] { openInDefinitionPane(); });
        skipFailing([] { showDefinitionPane(); });
        skipFailing([] { hideWebSearch(); });
    } else {
        skipFailing([&] { tellAndFocus(kKeywordNotFound); });
    }
}

}  // namespace seerlex
