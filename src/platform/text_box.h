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
        // Laying the text out is most of what setting it costs, and a box kept hidden (a store
        // for a document) never shows it.
        laidOut_ = isVisible();
        if (laidOut_)
            setPlainText(text);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!laidOut_) {
            setPlainText(text_);
            laidOut_ = true;
        }
        QPlainTextEdit::showEvent(event);
    }

private:
    QString text_;
    bool laidOut_ = true;
};

}  // namespace seerlex
