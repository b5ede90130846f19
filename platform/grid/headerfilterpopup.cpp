/*
 * Lists an "all" entry and then one checkable entry per value in a self-deleting popup. Each value
 * entry keeps its raw text in ValueRole. A change to the "all" entry sets every value, and a
 * change to a value recomputes the "all" entry. m_updating stops those programmatic changes from
 * re-entering the handler. Every user change then emits FilterChanged with the checked raw texts,
 * or FilterCleared when "all" is checked.
 */
#include "platform/grid/headerfilterpopup.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Holds the raw text, because an empty value is shown as EmptyText() but must be reported as the
// empty string.
constexpr int ValueRole = Qt::UserRole + 1;
}

HeaderFilterPopup::HeaderFilterPopup(const QList<Value> &values, const QSet<QString> &checked, bool filtered,
                                     QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_list(new QListWidget(this))
    , m_clear(new QPushButton(QStringLiteral("Filtreyi Temizle"), this))
{
    // The popup deletes itself on close, so callers must not keep the pointer after closing it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setObjectName(QStringLiteral("baslikFiltresi"));
    m_list->setObjectName(QStringLiteral("degerler"));
    m_clear->setObjectName(QStringLiteral("filtreyiTemizle"));
    // The clear button is enabled only while a filter is active.
    m_clear->setEnabled(filtered);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_list);
    layout->addWidget(m_clear);

    auto *all = new QListWidgetItem(AllText(), m_list);
    all->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    bool allChecked = true;
    for (const Value &v : values) {
        auto *item = new QListWidgetItem(v.icon, v.text.isEmpty() ? EmptyText() : v.text, m_list);
        item->setData(ValueRole, v.text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Without an active filter, every value starts checked whatever the checked set holds.
        const bool on = !filtered || checked.contains(v.text);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        allChecked = allChecked && on;
    }
    // With no values, the loop leaves allChecked true, so "all" starts checked.
    all->setCheckState(allChecked ? Qt::Checked : Qt::Unchecked);
    m_list->setMinimumWidth(200);
    // At most 14 rows are shown; for example, 20 values plus "all" make 21 rows, which scroll
    // inside a 14-row list.
    const int rows = std::min<int>(m_list->count(), 14);
    m_list->setFixedHeight(rows * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth() + 4);

    connect(m_list, &QListWidget::itemChanged, this, &HeaderFilterPopup::itemChanged);
    // Closing deletes the popup, so the signal is emitted before close().
    connect(m_clear, &QPushButton::clicked, this, [this] {
        emit FilterCleared();
        close();
    });
}

void HeaderFilterPopup::SetChecked(const QString &text, bool checked)
{
    // Matching uses the displayed text, so an empty value must be given as EmptyText(). A match on
    // "all" goes through itemChanged like a click.
    const auto found = m_list->findItems(text, Qt::MatchExactly);
    if (!found.isEmpty())
        found.first()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void HeaderFilterPopup::itemChanged(QListWidgetItem *item)
{
    // The setCheckState calls below emit itemChanged again; this guard turns each user change into
    // one pass and one signal.
    if (m_updating)
        return;
    m_updating = true;
    if (m_list->row(item) == 0) {
        for (int i = 1; i < m_list->count(); ++i)
            m_list->item(i)->setCheckState(item->checkState());
    } else {
        bool all = true;
        // Stops at the first unchecked value.
        for (int i = 1; i < m_list->count() && all; ++i)
            all = m_list->item(i)->checkState() == Qt::Checked;
        m_list->item(0)->setCheckState(all ? Qt::Checked : Qt::Unchecked);
    }
    m_updating = false;
    emitFilter();
}

void HeaderFilterPopup::emitFilter()
{
    // All values checked means no filter. If every value is unchecked, FilterChanged is emitted
    // with an empty set.
    if (m_list->item(0)->checkState() == Qt::Checked) {
        m_clear->setEnabled(false);
        emit FilterCleared();
        return;
    }
    QSet<QString> allowed;
    for (int i = 1; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() == Qt::Checked)
            allowed.insert(m_list->item(i)->data(ValueRole).toString());
    }
    m_clear->setEnabled(true);
    emit FilterChanged(allowed);
}
