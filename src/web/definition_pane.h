#pragma once

#include <QWidget>

class QLabel;

namespace seerlex {

class TextBox;
class WebView;

// The definition pane frmMain: the MDI child of MDI that shows definition pages in its web view
// WB, or, when the machine was offline at start-up, only the notice lblCaption. Text1 stores the
// search form document.
class DefinitionPane : public QWidget {
    Q_OBJECT
public:
    explicit DefinitionPane(QWidget* parent = nullptr);

    // Load: sizes the pane, then opens strLink (the maker's home page when it is empty, the
    // search form when it is the search provider's home address) and empties it; offline, it
    // shows the notice and leaves strLink alone. Errors go to the caller.
    void Form_Load();
    // Fits the pane and its view to the main window; a size the window system refuses is skipped.
    void Form_Resize();

    // The main window's outer size and its panels' sizes, in twips, as the resize reads them.
    struct MainWindowSizes {
        int width;
        int height;
        int picLeftWidth;
        int picTopHeight;
        int picBottomHeight;
        int tbHeight;
    };
    static MainWindowSizes readMainWindowSizes();
    // The resize steps for given main window sizes; each step that fails is skipped.
    void resizeFor(const MainWindowSizes& mdi);

    WebView* WB;
    QLabel* lblCaption;
    TextBox* Text1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void submitSearchForm();

    // The resize's own size changes do not run it again.
    bool resizing_ = false;
};

}  // namespace seerlex
