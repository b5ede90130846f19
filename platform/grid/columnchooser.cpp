/*
 * Builds a tool-window dialog that lists the given entries as checkable items, each keeping its
 * field name under a private data role. Every later check-state change calls the stored callback
 * with that field and whether the item is now checked. The dialog deletes itself when closed.
 */
#include "platform/grid/columnchooser.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace {
constexpr int FieldRole = Qt::UserRole + 1;
}

ColumnChooser::ColumnChooser(const QList<Entry> &entries, ShowColumn show, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , m_list(new QListWidget(this))
    , m_show(std::move(show))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sütun Seçici"));
    setObjectName(QStringLiteral("sutunSecici"));
    m_list->setObjectName(QStringLiteral("sutunlar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_list);
    for (const Entry &e : entries) {
        auto *item = new QListWidgetItem(e.caption, m_list);
        item->setData(FieldRole, e.field);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(e.shown ? Qt::Checked : Qt::Unchecked);
    }
    // Connected only after the items are filled, so setting their initial check states does not
    // call the callback.
    connect(m_list, &QListWidget::itemChanged, this, &ColumnChooser::itemChanged);
    resize(220, 320);
}

void ColumnChooser::itemChanged(QListWidgetItem *item)
{
    m_show(item->data(FieldRole).toString(), item->checkState() == Qt::Checked);
}
