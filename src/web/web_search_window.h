#pragma once

#include "web_pane.h"

class QComboBox;
class QLabel;
class QToolBar;

namespace seerlex {

class LinkLabel;
class TextBox;
class WebView;

// The web search window frmBrowser, a second MDI child of MDI: its load opens a blank page in
// brwWebBrowser, the page's completion gets the search form (Text1) written into it, filled with
// the text of the main window's search box and submitted, and from then on the caption and the
// address history cboAddress follow the pages shown. Offline it shows only the notice
// lblCaption. The toolbar's buttons and the address box do nothing here.
//
// The toolbar and the address strip stand above the page area, which holds the view and the
// notice at their places; so the strips never cover the page.
class WebSearchWindow : public WebPane {
    Q_OBJECT
public:
    explicit WebSearchWindow(const PaneHost& host, QWidget* parent = nullptr);

    // Load: shows the window, sizes it and, online, opens "about:blank" for the search form to
    // be written into. A step that fails is skipped.
    void Form_Load();
    // A page of the view has its document. `topLevel` tells the view's own page from a frame
    // inside it; only the first completion of its own page after a load can write the form,
    // and only into "about:blank". Errors go to the caller.
    void brwWebBrowser_DocumentComplete(bool topLevel, const QString& URL);
    // A navigation of the view has ended: the caption takes the page's title.
    void brwWebBrowser_DownloadComplete();
    void Label61_Click();

    QToolBar* tbToolBar;
    QWidget* Picture1;
    LinkLabel* Label61;
    QWidget* picAddress;
    QLabel* lblAddress;
    QComboBox* cboAddress;
    WebView* brwWebBrowser;
    QLabel* lblCaption;
    TextBox* Text1;

signals:
    // The banner was clicked: the maker's home page is to be opened in the default browser.
    void homePageRequested();

protected:
    void resizeSteps(const MainWindowSizes& mdi) override;

private:
    void submitSearchForm();
    // Puts an address at the top of the history, once.
    void rememberAddress(const QString& address);

    // What goes into the form's "q" field.
    QString strQuery;
    // The form has been written (or passed over) since the load; it is never written twice.
    bool blnInjected = false;
};

}  // namespace seerlex
