#include "search_panel.h"

#include "keyword_list.h"
#include "dictionary_path.h"
#include "every_key.h"
#include "mod_db.h"
#include "mod_dict.h"

#include "platform/fonts.h"
#include "platform/handlers.h"
#include "platform/steps.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>

namespace seerlex {

namespace {

// Text pasted into the box may carry line breaks, which a line of text does not show: they
// become the spaces they look like, so that the search and the web search get what the person
// sees. A tab stays a tab: the box's rules tell it from a space.
class LineBreaksAsSpaces final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        // A Windows line end is one break.
        for (qsizetype at; (at = input.indexOf(u"\r\n")) >= 0;) {
            input.remove(at, 1);
            if (pos > at)
                --pos;
        }
        for (QChar& c : input) {
            const char16_t u = c.unicode();
            if (u == u'\n' || u == u'\r' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028 || u == 0x2029)
                c = u' ';
        }
        return Acceptable;
    }
};

template <typename W>
W* control(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    placeTwips(w, left, top, width, height);
    return w;
}
}  // namespace

SearchPanel::SearchPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picLeft"));
    setFont(verdana(8.25));

    optWildCard = control<QRadioButton>(this, "optWildCard", 90, -30, 2205, 315);
    optWildCard->setText(QStringLiteral("Use WildCard (*)"));
    optExact = control<QRadioButton>(this, "optExact", 90, 255, 2205, 315);
    optExact->setText(QStringLiteral("Exact Search"));
    optExact->setChecked(true);
    optGoogle = control<QRadioButton>(this, "optGoogle", 90, 540, 2205, 315);
    optGoogle->setText(QStringLiteral("Google Search"));
    Label1 = control<QLabel>(this, "Label1", 120, 840, 2445, 195);
    Label1->setText(QStringLiteral("Type in the Key&word to find:"));
    txtKey = control<QLineEdit>(this, "txtKey", 60, 1110, 2775, 375);
    txtKey->setValidator(new LineBreaksAsSpaces(txtKey));
    Label1->setBuddy(txtKey);
    cmdSearch = control<QPushButton>(this, "cmdSearch", 60, 1500, 2775, 435);
    cmdSearch->setText(QStringLiteral("&Search"));
    lstKeys = control<KeywordList>(this, "lstKeys", 60, 1920, 2775, 6225);
    cmdDisplay = control<QPushButton>(this, "cmdDisplay", 60, 8160, 2775, 435);
    cmdDisplay->setText(QStringLiteral("&Display"));

    // Tab order follows the way a search is made: mode, box, Search, list, Display.
    setTabOrder(optWildCard, optExact);
    setTabOrder(optExact, optGoogle);
    setTabOrder(optGoogle, txtKey);
    setTabOrder(txtKey, cmdSearch);
    setTabOrder(cmdSearch, lstKeys);
    setTabOrder(lstKeys, cmdDisplay);
    // The modes are one stop of the Tab round, the one chosen, where an arrow key chooses another:
    // the stop is the mode in use, not the first or last of the three.
    const auto oneStop = [this] {
        for (QRadioButton* option : {optWildCard, optExact, optGoogle})
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* option : {optWildCard, optExact, optGoogle})
        connect(option, &QRadioButton::toggled, this, oneStop);
    oneStop();

    fitLabelsToText(this);

    connect(txtKey, &QLineEdit::textChanged, this, guarded([this](const QString&) { txtKey_Change(); }));
    connect(lstKeys, &QAbstractItemView::clicked, this, guarded([this](const QModelIndex&) { lstKeys_Click(); }));
    // Going to an item with the arrow keys (or its first letters) chooses it as a click does, so
    // that Display and the searches work on it.
    connect(lstKeys, &KeywordList::chosenWithKeys, this, guarded([this] { lstKeys_Click(); }));
    connect(lstKeys, &KeywordList::opened, this, guarded([this] { lstKeys_DblClick(); }));
    connect(cmdSearch, &QPushButton::clicked, this, guarded([this](bool) { cmdSearch_Click(); }));
    connect(cmdDisplay, &QPushButton::clicked, this, guarded([this](bool) { cmdDisplay_Click(); }));
    connect(txtKey, &QLineEdit::returnPressed, this, guarded([this] {
                int keyAscii = 13;
                txtKey_KeyPress(keyAscii);
            }));
    // Chosen with an arrow key, an option is clicked and only then takes the focus; the click's
    // move of the focus to the search box is made again once that is done.
    const auto onClick = [this](QRadioButton* option, void (SearchPanel::*handler)()) {
        connect(option, &QRadioButton::clicked, this, guarded([this, option, handler](bool) {
                    (this->*handler)();
                    QTimer::singleShot(0, this, guarded([this, option, handler] {
                                           if (option->hasFocus())
                                               (this->*handler)();
                                       }));
                }));
    };
    onClick(optExact, &SearchPanel::optExact_Click);
    onClick(optWildCard, &SearchPanel::optWildCard_Click);
    onClick(optGoogle, &SearchPanel::optGoogle_Click);
}

void SearchPanel::addEveryKey(Recordset& rs) { lstKeys->addAll(everyKey(rs)); }

void SearchPanel::addEveryKey()
{
    // At start the keys were read ahead while the window was made.
    const QString path = dictionaryPath();
    lstKeys->addAll(readingDictionary(path, [&] {
        std::optional<Utf8Texts> keys = takeKeysReadAhead(path);
        return keys ? std::move(*keys) : readEveryKey(path);
    }));
}

void SearchPanel::FillKeywords(Fill variant)
{
    if (variant == Fill::Refill) {
        lstKeys->clear();
        addEveryKey();
        return;
    }
    skipFailing([&] { addEveryKey(); });
    skipFailing([&] { lstKeys->setColumnWidthTwips(widthTwips(lstKeys) - 200); });
}

void SearchPanel::txtKey_Change()
{
    if (trimSpaces(txtKey->text()).isEmpty())
        FillKeywords(Fill::Refill);
}

void SearchPanel::lstKeys_Click()
{
    QString text;
    if (!tryStep([&] { text = lstKeys->itemText(lstKeys->selectedIndex()); }))
        return;
    txtKey->setText(text);
}

}  // namespace seerlex
