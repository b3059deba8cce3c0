/*
 * Gives QIcon an engine that keeps only the file path. It loads the real icon on the first paint
 * or size query and forwards every request to it.
 */
#include "shell/lazyicon.h"

#include <QIconEngine>
#include <QPainter>

namespace {

class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(const QString& path)
        : m_path(path)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return loaded().availableSizes(mode, state);
    }

    // A clone copies the path and whatever icon was already loaded.
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon& loaded() const
    {
        // A file that fails to load leaves the icon null, so each later request tries the file
        // again.
        if (m_icon.isNull())
            m_icon = QIcon(m_path);
        return m_icon;
    }

    QString m_path;
    mutable QIcon m_icon;
};

} // namespace

QIcon lazyIcon(const QString& path)
{
    return QIcon(new LazyIconEngine(path));
}
