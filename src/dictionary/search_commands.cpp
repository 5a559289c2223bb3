// The search commands: the Search button and Enter in the search box.
#include "search_panel.h"

#include "keyword_list.h"
#include "dictionary_path.h"
#include "mod_db.h"
#include "mod_dict.h"
#include "panes.h"
#include "search_messages.h"

#include "platform/services.h"
#include "product/shared_state.h"

#include <QLineEdit>
#include <QRadioButton>

namespace seerlex {

void SearchPanel::tellAndFocus(const QString& message)
{
    services().messages->inform(message);
    txtKey->setFocus();
}

void SearchPanel::listMatches(Recordset& rs, const KeyMatcher& matcher)
{
    QStringList matches;
    scanRows(rs, [&] {
        // A Key that is no text never matches.
        if (const auto key = rs.Text(QStringLiteral("Key")); key && matcher.matches(*key))
            matches << *key;
        return true;
    });
    lstKeys->addAll(matches);
}

void SearchPanel::wildcardSearch(Recordset& rs)
{
    lstKeys->clear();
    const KeyMatcher matcher(SearchMode::WildCard, txtKey->text());
    strLink = matcher.term();
    listMatches(rs, matcher);
}

bool SearchPanel::restoredForEmptyBox(Recordset& rs)
{
    if (!txtKey->text().isEmpty())
        return false;
    lstKeys->clear();
    addEveryKey(rs);
    tellAndFocus(kEnterTerm);
    return true;
}

void SearchPanel::cmdSearch_Click()
{
    if (trimSpaces(txtKey->text()).toLower().isEmpty()) {
        tellAndFocus(kEnterTerm);
        return;
    }
    const Dictionary d = openDictionary();
    if (optExact->isChecked()) {
        // The list is cleared only when the table has rows to scan.
        if (d.rs->RecordCount() != 0) {
            lstKeys->clear();
            listMatches(*d.rs, KeyMatcher(SearchMode::Exact, txtKey->text()));
        }
    } else if (optWildCard->isChecked()) {
        wildcardSearch(*d.rs);
    } else {
        reopenWebSearch();
        return;
    }
    if (lstKeys->count() > 0)
        navigateDefinitionPane(trimSpaces(txtKey->text()));
    else
        tellAndFocus(kKeywordNotFound);
}

void SearchPanel::txtKey_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    if (optGoogle->isChecked()) {
        reopenWebSearch();
        return;
    }
    const Dictionary d = openDictionary();
    // Only a truly empty box counts here; spaces are a term that every key begins with.
    if (restoredForEmptyBox(*d.rs))
        return;
    if (optExact->isChecked()) {
        lstKeys->clear();
        listMatches(*d.rs, KeyMatcher(SearchMode::Exact, txtKey->text()));
    } else if (optWildCard->isChecked()) {
        wildcardSearch(*d.rs);
    }
    if (lstKeys->count() > 0) {
        showDefinitionPane();
        hideWebSearch();
    } else {
        tellAndFocus(kKeywordNotFound);
    }
}

void SearchPanel::optExact_Click() { txtKey->setFocus(); }
void SearchPanel::optWildCard_Click() { txtKey->setFocus(); }
void SearchPanel::optGoogle_Click() { txtKey->setFocus(); }

}  // namespace seerlex
