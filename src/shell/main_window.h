#pragma once

#include "web/pane_host.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QToolBar;

namespace seerlex {

class CommonDialog;
class FindBar;
class LinkLabel;
class SearchPanel;

// The main window MDI: toolbar and promotion strips, the Donate panel, the search panel on the
// left, the MDI client area for the panes, and the co-branding panel with Exit at the bottom.
class MainWindow : public QMainWindow, public PaneHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Load: fills the keyword list and sizes its column; failing steps are skipped.
    void MDIForm_Load();
    // The resize rules; each assignment the window system refuses is skipped.
    void MDIForm_Resize();

    void mnuExit_Click();
    void cmdExit_Click();

    // What the web panes read of it.
    QString searchBoxText() const override;
    MainWindowSizes sizes() const override;

    QMdiArea* client() const { return client_; }
    // Puts a pane in the client area, in the window's one Tab order: Tab and Shift+Tab go on from
    // a pane's first and last controls to the window's, where a sub-window would keep them.
    QMdiSubWindow* addPane(QWidget* pane);
    SearchPanel* search() const { return picLeft; }

    QToolBar* TB;
    QWidget* Picture1;
    QWidget* Picture2;
    QWidget* picTop;
    QPushButton* cmdDonate;
    SearchPanel* picLeft;
    QWidget* picBottom;
    LinkLabel* Label3;
    LinkLabel* Label61;
    LinkLabel* Label4;
    QPushButton* cmdExit;
    CommonDialog* CD;
    FindBar* findBar;

    QMenu* mnuFile;
    QAction* mnuUpdate;
    QAction* mnuExit;
    QMenu* mnuHelp;
    QAction* mnuOnline;
    QAction* mnuVisit;
    QAction* mnuUpdateSoftware;
    QAction* mnuAbout;
    QAction* mnuDonate;

    // Tab or Shift+Tab through the whole window, panes included.
    bool moveFocus(bool next);

signals:
    // The window's size changed and its own resize rules have run: the panes follow it.
    void sizeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The panel between the top and bottom panels gets the height the docking gives it.
    void redock();
    // The resize rules, the find box and the panes, for the window's present outer size.
    void followOuterSize();
    // The same, where the outer size changed since they last ran: a new frame tells of no resize.
    void followNewFrame();
    void buildMenus();
    void buildToolbar();
    void buildPanels();

    QMdiArea* client_;
    QSize laidOutFor_;  // the outer size the resize rules last ran for
    bool shown_ = false;
    bool openMaximized_ = false;
};

}  // namespace seerlex
