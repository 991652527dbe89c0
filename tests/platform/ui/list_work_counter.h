// Counts the work a list box's view does per item, for tests that hold a
// list's cost to its change rather than its length: the sizes the view asks
// of the delegate (a layout asks one per item where the rows' heights vary,
// one for all where they do not) and the texts of the list's items that are
// read (a search reads each item it passes). The counter stands between the
// view and its delegate, and swaps the items present for ones that count
// their reads; items added later are not counted.
#pragma once

#include <QAbstractItemDelegate>
#include <QListWidget>
#include <QPointer>

#include <memory>

namespace velkari::test {

class ListWorkCounter {
public:
    explicit ListWorkCounter(QListWidget* list) : m_list(list), m_counts(std::make_shared<Counts>())
    {
        m_original = list->itemDelegate();
        m_proxy = new CountingDelegate(m_original, m_counts, list);
        list->setItemDelegate(m_proxy);
        const int current = list->currentRow();
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* old = list->takeItem(i);
            list->insertItem(i, new CountingItem(*old, m_counts));
            delete old;
        }
        list->setCurrentRow(current);
        m_counts->sizeQuestions = 0;
        m_counts->textReads = 0;
    }
    ~ListWorkCounter()
    {
        if (m_list) {
            m_list->setItemDelegate(m_original);
            delete m_proxy;
        }
    }
    ListWorkCounter(const ListWorkCounter&) = delete;
    ListWorkCounter& operator=(const ListWorkCounter&) = delete;

    long sizeQuestions() const { return m_counts->sizeQuestions; }
    long textReads() const { return m_counts->textReads; }

private:
    struct Counts {
        long sizeQuestions = 0;
        long textReads = 0;
    };
    class CountingItem : public QListWidgetItem {
    public:
        CountingItem(const QListWidgetItem& other, std::shared_ptr<Counts> counts)
            : QListWidgetItem(other), m_counts(std::move(counts))
        {
        }
        QVariant data(int role) const override
        {
            if (role == Qt::DisplayRole)
                ++m_counts->textReads;
            return QListWidgetItem::data(role);
        }

    private:
        std::shared_ptr<Counts> m_counts;
    };
    class CountingDelegate : public QAbstractItemDelegate {
    public:
        CountingDelegate(QAbstractItemDelegate* inner, std::shared_ptr<Counts> counts, QObject* parent)
            : QAbstractItemDelegate(parent), m_inner(inner), m_counts(std::move(counts))
        {
        }
        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            m_inner->paint(painter, option, index);
        }
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            ++m_counts->sizeQuestions;
            return m_inner->sizeHint(option, index);
        }

    private:
        QAbstractItemDelegate* m_inner;
        std::shared_ptr<Counts> m_counts;
    };

    QPointer<QListWidget> m_list;
    std::shared_ptr<Counts> m_counts;
    QAbstractItemDelegate* m_original = nullptr;
    CountingDelegate* m_proxy = nullptr;
};

}  // namespace velkari::test
