// The frame-keeping style draws line edit panels and group box frames as the
// application's style does. Every case is drawn twice, the second time from
// the kept picture, and compared with a separate instance of the plain style.
// All cases share one size, so a picture kept for one state, colour or title
// and wrongly served for another shows as a difference.

#include "foundation/framecachestyle.h"
#include "tests/support/testsupport.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <algorithm>
#include <memory>

class FrameCacheStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsThePlainStyle_data();
    void drawsAsThePlainStyle();
};

namespace {

const QSize FRAME(120, 40);

QImage drawn(const QStyle* style, QStyle::PrimitiveElement element, const QStyleOptionFrame& frame,
             const QWidget* widget, qreal shift)
{
    QImage image(FRAME + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 210, 220));
    QPainter painter(&image);
    painter.translate(shift, shift);
    style->drawPrimitive(element, &frame, &painter, widget);
    return image;
}

// The largest difference of one colour channel between the images.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

void FrameCacheStyleTest::drawsAsThePlainStyle_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QString>("title");
    QTest::addColumn<qreal>("shift");
    const int enabled = QStyle::State_Enabled;
    const int lineEdit = QStyle::PE_PanelLineEdit;
    const int groupBox = QStyle::PE_FrameGroupBox;
    QTest::newRow("line edit") << lineEdit << enabled << QColor(Qt::white) << QString() << 7.0;
    QTest::newRow("focused line edit") << lineEdit << (enabled | QStyle::State_HasFocus) << QColor(Qt::white)
                                       << QString() << 7.0;
    QTest::newRow("red line edit") << lineEdit << enabled << QColor(Qt::red) << QString() << 7.0;
    QTest::newRow("disabled line edit") << lineEdit << 0 << QColor(Qt::white) << QString() << 7.0;
    QTest::newRow("line edit half a pixel off") << lineEdit << enabled << QColor(Qt::white) << QString() << 7.5;
    QTest::newRow("group box with a title") << groupBox << enabled << QColor(Qt::white) << QStringLiteral("Totals")
                                            << 3.0;
    QTest::newRow("group box without a title") << groupBox << enabled << QColor(Qt::white) << QString() << 3.0;
}

void FrameCacheStyleTest::drawsAsThePlainStyle()
{
    QFETCH(int, element);
    QFETCH(int, state);
    QFETCH(QColor, base);
    QFETCH(QString, title);
    QFETCH(qreal, shift);
    FrameCacheStyle* keeping = FrameCacheStyle::shared();
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(keeping->baseStyle()->objectName()));
    QVERIFY(plain);

    QGroupBox box(title);
    box.resize(FRAME);
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.rect = QRect(QPoint(4, 6), FRAME);
    frame.state = QStyle::State(state);
    frame.lineWidth = 1;
    frame.palette.setColor(QPalette::Base, base);
    const QWidget* widget = element == QStyle::PE_FrameGroupBox ? &box : nullptr;

    const auto kind = QStyle::PrimitiveElement(element);
    const QImage expected = drawn(plain.get(), kind, frame, widget, shift);
    // The first drawing keeps the picture the second one copies.
    drawn(keeping, kind, frame, widget, shift);
    const QImage kept = drawn(keeping, kind, frame, widget, shift);
    QVERIFY2(largestDifference(kept, expected) <= 1, qPrintable(QString::number(largestDifference(kept, expected))));
}

TILLVANE_TEST_MAIN(FrameCacheStyleTest)
#include "tst_framecachestyle.moc"
