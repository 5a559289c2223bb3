#include "forum_banner.h"

#include "platform/link_label.h"
#include "platform/twips.h"
#include "product/sites.h"

namespace seerlex {

LinkLabel* createForumBanner(QWidget* holder, int left, int top)
{
    auto* banner = new LinkLabel(QStringLiteral("Visit our psychic forum at %1").arg(kMakerDomain),
                                 holder, LinkLabel::Style::Plain);
    banner->setObjectName(QStringLiteral("Label61"));
    placeTwips(banner, left, top, 5520, 465);
    banner->setAlignment(Qt::AlignCenter);
    banner->setColours(Qt::blue);  // over whatever lies behind it
    return banner;
}

}  // namespace seerlex
