#include "forum_banner.h"

#include "platform/link_label.h"
#include "platform/twips.h"
#include "product/sites.h"

#include <QPalette>

namespace seerlex {

LinkLabel* createForumBanner(QWidget* holder, int left, int top)
{
    auto* banner = new LinkLabel(QStringLiteral("Visit our psychic forum at %1 and join the discussion!").arg(kMakerDomain),
                                 holder, LinkLabel::Style::Plain);
    banner->setObjectName(QStringLiteral("Label61"));
    placeTwips(banner, left, top, 5520, 465);
    banner->setAlignment(Qt::AlignCenter);
    // Blue text over whatever lies behind it, in the label's palette with its role set: a
    // toolbar's child would otherwise take the toolbar's button colours. Not a style sheet: the
    // first one has Qt parse it and style every widget under it through it, about 2 ms of
    // processor time before the main window shows.
    banner->setForegroundRole(QPalette::WindowText);
    QPalette palette = banner->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    banner->setPalette(palette);
    return banner;
}

}  // namespace seerlex
