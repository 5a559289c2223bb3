#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace seerlex {

// The file-open dialog the user picks an update file in.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    // The chosen path, or the empty text when the user cancels.
    virtual QString getOpenFileName(QWidget* parent) = 0;
};

class QtFileDialog : public FileDialog {
public:
    QString getOpenFileName(QWidget* parent) override;
};

// The main window's common dialog CD: FileName and ShowOpen, as the update command uses them.
class CommonDialog : public QObject {
    Q_OBJECT
public:
    explicit CommonDialog(QWidget* owner);

    QString FileName;
    // Shows the file-open dialog; a cancel leaves FileName as it was.
    void ShowOpen();

private:
    QWidget* owner_;
};

}  // namespace seerlex
