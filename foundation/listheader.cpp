/*
 * Replaces a table's headers with ones that remember how wide each section's text measured.
 * install() swaps in list headers for the visible ones, copying the horizontal header's settings.
 * sectionSizeFromContents() passes sections with a size hint, font or decoration to QHeaderView,
 * and otherwise looks up sizeKey() in m_sizes, measuring only on a miss. changeEvent() empties the
 * cache and resets the digit test on a font or style change, so both are redone on the next
 * measurement.
 */
#include "foundation/listheader.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTableView>

ListHeader::ListHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    // As a table sets up its own headers.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void ListHeader::install(QTableView* table)
{
    if (!table->verticalHeader()->isHidden()) {
        auto* numbers = new ListHeader(Qt::Vertical, table);
        // Shown with the table, or at once in a table already on screen.
        numbers->show();
        table->setVerticalHeader(numbers);
    }
    const QHeaderView* titles = table->horizontalHeader();
    if (titles->isHidden())
        return;
    auto* header = new ListHeader(Qt::Horizontal, table);
    // The settings a form gives its list's titles.
    header->setSortIndicatorShown(titles->isSortIndicatorShown());
    header->setStretchLastSection(titles->stretchLastSection());
    header->setCascadingSectionResizes(titles->cascadingSectionResizes());
    header->show();
    table->setHorizontalHeader(header);
}

QSize ListHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel* sections = model();
    // A section that carries more than its text is measured as Qt measures it.
    for (int role : {Qt::SizeHintRole, Qt::FontRole, Qt::DecorationRole}) {
        if (sections->headerData(logicalIndex, orientation(), role).isValid())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
    }
    const QString key = sizeKey(logicalIndex, sections->headerData(logicalIndex, orientation()).toString());
    auto known = m_sizes.constFind(key);
    if (known == m_sizes.cend())
        known = m_sizes.insert(key, QHeaderView::sectionSizeFromContents(logicalIndex));
    return *known;
}

QString ListHeader::sizeKey(int logicalIndex, const QString& text) const
{
    // Runs once per font: m_evenDigits ends as 1 only if each of '1' to '9' advances as far as
    // '0'.
    if (orientation() == Qt::Vertical && m_evenDigits < 0) {
        // Qt measures a section's text in the header's font made bold.
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        m_evenDigits = 1;
        const int zero = metrics.horizontalAdvance(QLatin1Char('0'));
        for (char digit = '1'; digit <= '9'; ++digit)
            m_evenDigits &= metrics.horizontalAdvance(QLatin1Char(digit)) == zero;
    }
    QString key = text;
    // With even digits, row numbers "128" and "547" both become "000" and share one measured size.
    if (orientation() == Qt::Vertical && m_evenDigits) {
        for (QChar& character : key) {
            if (character >= QLatin1Char('0') && character <= QLatin1Char('9'))
                character = QLatin1Char('0');
        }
    }
    // The indicator changes a section's width, so it leads the key: '-' none shown, 'o' another
    // section sorted, 'a' or 'd' this one ascending or descending; "Name" sorted ascending gives
    // "aName".
    const QChar indicator = !isSortIndicatorShown() ? QLatin1Char('-')
        : sortIndicatorSection() != logicalIndex    ? QLatin1Char('o')
        : sortIndicatorOrder() == Qt::AscendingOrder ? QLatin1Char('a')
                                                     : QLatin1Char('d');
    return indicator + key;
}

void ListHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Sizes measured in the old font or style no longer hold.
        m_sizes.clear();
        m_evenDigits = -1;
    }
    QHeaderView::changeEvent(event);
}
