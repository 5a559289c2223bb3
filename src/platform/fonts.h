#pragma once

#include <QFont>

#include <thread>

class QWidget;

namespace seerlex {

// The windows are drawn for Verdana; where it is missing the font system puts its nearest font
// in its place, which is often wider.
QFont verdana(qreal points, bool bold = false);

// The font laid out without OpenType shaping where its script does not need it.
QFont withoutShaping(QFont font);

// Widens every one-line label under `root` whose text is wider, in the font it is drawn in,
// than the label was drawn, and heightens it to a line's height; its position stays. Wrapped
// labels grow in height only. Run again when the fonts change.
void fitLabelsToText(QWidget* root);

// Reads the font configuration on a worker thread, while the application starts and connects to
// the display: the first text laid out would otherwise wait for it. Join it before that text:
// fontconfig does not wait for a read in progress, it reads the whole configuration once more.
std::jthread readFontConfigurationAhead();

}  // namespace seerlex
