#pragma once

class QWidget;

namespace seerlex {

class LinkLabel;

// The banner Label61 that promotes the maker's forum, naming its address, at the given place
// (in twips) in its holder; its owner decides what a click opens.
LinkLabel* createForumBanner(QWidget* holder, int left, int top);

}  // namespace seerlex
