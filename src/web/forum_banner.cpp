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
    // Blue text over whatever lies behind it. The main window's colours are set in palettes, not
    // style sheets: the first style sheet has Qt parse it and then style every widget under it
    // through it, about 2 ms of processor time before the window shows.
    // A toolbar's children would otherwise take its button colours.
    banner->setForegroundRole(QPalette::WindowText);
    QPalette palette = banner->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    banner->setPalette(palette);
    return banner;
}

}  // namespace seerlex
