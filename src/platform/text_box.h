#pragma once

#include <QPlainTextEdit>

namespace seerlex {

// A multi-line text box whose Text is kept exactly as it was set: the editor shows it with its
// own line breaks, while CR LF pairs and every other character survive in Text.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
public:
    explicit TextBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) { setReadOnly(true); }

    QString Text() const { return text_; }
    void SetText(const QString& text)
    {
        text_ = text;
        setPlainText(text);
    }

private:
    QString text_;
};

}  // namespace seerlex
