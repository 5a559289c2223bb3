#include "keyword_list.h"

#include "platform/error.h"
#include "platform/twips.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstring>

namespace seerlex {

void Utf8Texts::append(QByteArrayView text)
{
    // A copy into the grown end: QByteArray::append takes its general insert path, about twice
    // as slow over the 32,768 keys of a whole dictionary.
    if (!text.isEmpty()) {
        const qsizetype at = bytes_.size();
        bytes_.resize(at + text.size());
        std::memcpy(bytes_.data() + at, text.data(), size_t(text.size()));
    }
    ends_.push_back(bytes_.size());
}

QString Utf8Texts::at(qsizetype index) const
{
    const qsizetype begin = index == 0 ? 0 : ends_[size_t(index - 1)];
    return QString::fromUtf8(bytes_.constData() + begin, ends_[size_t(index)] - begin);
}

QString Utf8Texts::shown(qsizetype index) const
{
    // Far more than a row can show: a longer item is cut short, so that drawing it costs no more
    // than drawing any other.
    constexpr qsizetype kShownBytes = 1024;
    const qsizetype begin = index == 0 ? 0 : ends_[size_t(index - 1)];
    const qsizetype length = ends_[size_t(index)] - begin;
    if (length <= kShownBytes)
        return at(index);
    qsizetype cut = kShownBytes;
    while (cut > 0 && (uchar(bytes_[begin + cut]) & 0xC0) == 0x80)  // not inside a character
        --cut;
    return QString::fromUtf8(bytes_.constData() + begin, cut) + QChar(0x2026);
}

// The items of the list, read-only to the view.
class KeywordModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(texts_.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= texts_.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return texts_.shown(index.row());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringLiteral("Keywords");
        // The rows have no header to show; screen readers, which are still told of it, get no
        // row numbers to read out before each item.
        if (orientation == Qt::Vertical)
            return {};
        return QAbstractListModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

    const Utf8Texts& texts() const { return texts_; }

    void clear()
    {
        beginResetModel();
        texts_ = {};
        endResetModel();
    }

    void append(Utf8Texts&& texts)
    {
        if (texts.isEmpty())
            return;
        beginResetModel();
        if (texts_.isEmpty()) {
            texts_ = std::move(texts);
        } else {
            const qsizetype offset = texts_.bytes_.size();
            texts_.bytes_ += texts.bytes_;
            for (qsizetype end : texts.ends_)
                texts_.ends_.push_back(offset + end);
        }
        endResetModel();
    }

private:
    Utf8Texts texts_;
};

// Measures the column's title in the header's own font. Qt's header measures titles in bold, for
// sections drawn bold while their column is selected, which this one never is: that loaded a bold
// face of the font, about a millisecond, before the main window first showed.
class KeywordHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int section) const override
    {
        ensurePolished();
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = section;
        option.text = model()->headerData(section, orientation()).toString();
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }
};

// A table of one column rather than a tree: a tree lays out and keeps a record for each of its
// rows (a whole dictionary is 32,768 of them, 2 MB) before it first shows; the table's rows all
// have one height, so it keeps next to nothing per row.
KeywordList::KeywordList(QWidget* parent) : QTableView(parent), model_(new KeywordModel(this))
{
    setHorizontalHeader(new KeywordHeader(Qt::Horizontal, this));
    setModel(model_);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fitRowsToFont();
}

// A row is one line of text high.
void KeywordList::fitRowsToFont()
{
    // The minimum is lowered before the default changes and raised after: a minimum raised above
    // the rows' height resizes them one by one, which on a whole dictionary takes most of a second.
    const int height = fontMetrics().height();
    QHeaderView* rows = verticalHeader();
    rows->setMinimumSectionSize(std::min(height, rows->minimumSectionSize()));
    rows->setDefaultSectionSize(height);
    rows->setMinimumSectionSize(height);
}

void KeywordList::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitRowsToFont();
}

void KeywordList::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter comes with the keypad's modifier.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The item with the focus, which the keyboard can leave unselected, is chosen first.
        const QModelIndex item = currentIndex();
        if (item.isValid() && !selectionModel()->isSelected(item)) {
            select(item.row() + 1);
            emit chosenWithKeys();
        }
        emit opened();
        return;
    }
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    if (now != before && now.isValid() && selectionModel()->isSelected(now))
        emit chosenWithKeys();
}

void KeywordList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports a double-click only on an item; the list's own double-click is on any place.
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit opened();
}

QModelIndex KeywordList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Home and End go to the first and the last item, as in any list, not along a row.
    if (action == MoveHome || action == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

void KeywordList::clear() { model_->clear(); }

void KeywordList::addAll(const QStringList& texts)
{
    Utf8Texts utf8;
    for (const QString& text : texts)
        utf8.append(text.toUtf8());
    model_->append(std::move(utf8));
}

void KeywordList::addAll(Utf8Texts&& texts) { model_->append(std::move(texts)); }

int KeywordList::count() const { return model_->rowCount(); }

QString KeywordList::itemText(int index) const
{
    if (index < 1 || index > count())
        throw Error(QStringLiteral("Index out of bounds"));
    return model_->texts().at(index - 1);
}

QStringList KeywordList::items() const
{
    QStringList items;
    items.reserve(count());
    for (qsizetype i = 0; i < model_->texts().size(); ++i)
        items << model_->texts().at(i);
    return items;
}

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
