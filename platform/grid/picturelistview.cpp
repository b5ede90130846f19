/*
 * Shows a PictureListModel in a table view in which only the picture column is visible, painted by
 * PictureDelegate. Title and link stay in hidden columns and are read back through the accessors.
 * Clicks and double clicks emit the row with its link. BeginUpdate and EndUpdate nest through a
 * depth counter.
 */
#include "platform/grid/picturelistview.h"

#include "platform/grid/picturedelegate.h"
#include "platform/grid/picturelistmodel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

PictureListView::PictureListView(QWidget *parent)
    : QWidget(parent)
    , m_model(new PictureListModel(this))
    , m_view(new QTableView(this))
{
    m_view->setObjectName(QStringLiteral("resimler"));
    m_view->setModel(m_model);
    // The delegate is installed only for the picture column.
    m_view->setItemDelegateForColumn(PictureListModel::PictureColumn, new PictureDelegate(m_view));
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    // The hidden columns keep their data, and Title and Link still read it.
    m_view->setColumnHidden(PictureListModel::TitleColumn, true);
    m_view->setColumnHidden(PictureListModel::LinkColumn, true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSortingEnabled(false);
    m_view->setShowGrid(false);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->horizontalHeader()->setSectionsMovable(false);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without this, the header's minimum section size would keep SetRowHeight from setting very
    // small heights.
    m_view->verticalHeader()->setMinimumSectionSize(1);
    SetRowHeight(405);
    SetPictureWidth(605);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Giving focus to this widget focuses the table.
    setFocusProxy(m_view);

    // The link is looked up by row when the click happens.
    connect(m_view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { emit RowClicked(index.row(), Link(index.row())); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit RowDoubleClicked(index.row(), Link(index.row())); });
}

void PictureListView::BeginUpdate()
{
    // Only the outermost pair switches painting; for example, Begin, Begin, End leaves updates
    // still disabled.
    if (m_updateDepth++ == 0)
        setUpdatesEnabled(false);
}

void PictureListView::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored.
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        setUpdatesEnabled(true);
}

void PictureListView::Clear()
{
    m_model->Clear();
}

int PictureListView::AppendRow(const QByteArray &picture, const QString &title, const QString &link)
{
    // The format comes from the bytes themselves (PNG, JPEG, GIF, BMP ...).
    const QImage image = picture.isEmpty() ? QImage() : QImage::fromData(picture);
    // Bytes that fromData cannot decode give a null image, so that row has no picture.
    return m_model->Append(image, title, link);
}

int PictureListView::RowCount() const
{
    return m_model->rowCount();
}

QString PictureListView::Title(int row) const
{
    // An out-of-range row gives an invalid index and an empty string.
    return m_model->index(row, PictureListModel::TitleColumn).data().toString();
}

QString PictureListView::Link(int row) const
{
    return m_model->index(row, PictureListModel::LinkColumn).data().toString();
}

bool PictureListView::HasPicture(int row) const
{
    // The bounds check comes first because the model's Picture uses at().
    return row >= 0 && row < RowCount() && !m_model->Picture(row).isNull();
}

QImage PictureListView::Picture(int row) const
{
    return HasPicture(row) ? m_model->Picture(row) : QImage();
}

bool PictureListView::HasFocusedRow() const
{
    return m_view->currentIndex().isValid();
}

int PictureListView::FocusedRow() const
{
    return HasFocusedRow() ? m_view->currentIndex().row() : -1;
}

QString PictureListView::FocusedLink() const
{
    return HasFocusedRow() ? Link(FocusedRow()) : QString();
}

void PictureListView::SetRowHeight(int height)
{
    // Row heights are fixed, so the default section size sets every row.
    m_view->verticalHeader()->setDefaultSectionSize(height);
}

void PictureListView::SetPictureWidth(int width)
{
    m_view->setColumnWidth(PictureListModel::PictureColumn, width);
}
