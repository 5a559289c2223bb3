#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace seerlex {

class LinkLabel;

// The about box frmAbout: made afresh each time it is shown, modal over the main window.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // mnuAbout: shows a new about box and waits until it is closed.
    static void showModal(QWidget* over);

    void cmdOK_Click();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    LinkLabel* lblCoBrand;
    LinkLabel* lblHomePage;
    QPushButton* cmdOK;
};

}  // namespace seerlex
