#pragma once

#include "pane_host.h"

#include "platform/forms.h"

#include <QRect>
#include <QWidget>

class QLabel;

namespace seerlex {

class TextBox;
class WebView;

// What the two web panes (frmMain and frmBrowser) share: an MDI child of MDI carrying the
// program's caption, a web view shown only when the machine was online at start-up (the
// offline notice in its place otherwise), and a resize routine that follows the main window
// and runs whenever the form's size changes.
class WebPane : public QWidget {
    Q_OBJECT
public:
    // Reads the main window's sizes and fits the form and its view to them; a step that fails
    // (a size the window system refuses) is skipped.
    void Form_Resize();
    // The main window that holds the pane.
    const PaneHost& host() const { return host_; }
    // The resize steps for given main window sizes.
    void resizeFor(const MainWindowSizes& mdi);

protected:
    WebPane(const QString& name, const PaneHost& host, QWidget* parent);

    virtual void resizeSteps(const MainWindowSizes& mdi) = 0;

    // The window the form's width and height belong to: its MDI frame.
    QWidget* frame() const { return Forms::frameOf(const_cast<WebPane*>(this)); }
    // The frame, to be moved or sized: a minimised one refuses, as the window system does, and
    // the step is skipped. The pane is fitted again when it is restored.
    QWidget* sizedFrame() const;
    // The width and height, in twips, that the area holding the frame shows right of and below
    // the view's top-left corner: the frame reaches past it, the view is held inside, so that its
    // bottom edge and its scroll bar's end stay in sight.
    QSize shownTwips(const QWidget* view) const;

    // The parts both panes have. In the page area: the web view, named and placed (in twips) as
    // designed, going home to the maker's site and searching at the provider's; the label "You
    // must be connected to the internet ...", hidden until the load shows it. In the form: the
    // hidden text box Text1, which stores the search form document and is only ever read.
    struct PageParts {
        WebView* view;
        QLabel* notice;
        TextBox* formStore;
    };
    PageParts createPageParts(QWidget* area, const QString& viewName, const QRect& viewTwips, const QPoint& noticeTwips,
                              const QString& formDocument, const QRect& storeTwips);
    // Shows the view when the machine was online at start-up and the notice otherwise;
    // answers whether it was online.
    static bool showViewWhenOnline(QWidget* view, QWidget* notice);

    void resizeEvent(QResizeEvent* event) override;
    // The labels follow the font the pane takes from the main window.
    void changeEvent(QEvent* event) override;

private:
    const PaneHost& host_;
    // The resize's own size changes do not run it again.
    bool resizing_ = false;
};

}  // namespace seerlex
