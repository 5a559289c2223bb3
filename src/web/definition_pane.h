#pragma once

#include <QWidget>

namespace seerlex {

// The definition pane frmMain: the MDI child that shows definition pages.
class DefinitionPane : public QWidget {
    Q_OBJECT
public:
    explicit DefinitionPane(QWidget* parent = nullptr);
};

}  // namespace seerlex
