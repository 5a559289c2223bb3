#include "keyword_list.h"

#include "platform/error.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QStringListModel>

namespace seerlex {

namespace {
class KeywordModel : public QStringListModel {
public:
    using QStringListModel::QStringListModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringLiteral("Keywords");
        return QStringListModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }
};
}  // namespace

KeywordList::KeywordList(QWidget* parent) : QTreeView(parent), model_(new KeywordModel(this))
{
    setModel(model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void KeywordList::clear() { model_->setStringList({}); }

void KeywordList::add(const QString& text)
{
    const int row = model_->rowCount();
    model_->insertRows(row, 1);
    model_->setData(model_->index(row), text);
}

void KeywordList::addAll(const QStringList& texts)
{
    if (model_->rowCount() == 0)
        model_->setStringList(texts);
    else
        model_->setStringList(model_->stringList() + texts);
}

int KeywordList::count() const { return model_->rowCount(); }

QString KeywordList::itemText(int index) const
{
    if (index < 1 || index > count())
        throw Error(QStringLiteral("Index out of bounds"));
    return model_->index(index - 1).data().toString();
}

QStringList KeywordList::items() const { return model_->stringList(); }

bool KeywordList::hasSelection() const { return !selectionModel()->selectedIndexes().isEmpty(); }

int KeywordList::selectedIndex() const
{
    const auto selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        throw Error(QStringLiteral("Object variable or With block variable not set"));
    return selected.first().row() + 1;
}

void KeywordList::select(int index)
{
    const QModelIndex item = model_->index(index - 1);
    setCurrentIndex(item);
    selectionModel()->select(item, QItemSelectionModel::ClearAndSelect);
}

int KeywordList::columnWidthTwips() const { return toTwips(columnWidth(0)); }

void KeywordList::setColumnWidthTwips(int twips)
{
    if (twips < 0)
        throw Error(QStringLiteral("Invalid column width: %1 twips").arg(twips));
    setColumnWidth(0, toPixels(twips));
}

}  // namespace seerlex
