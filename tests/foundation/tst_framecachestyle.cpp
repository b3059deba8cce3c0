// The frame-keeping style draws line edit panels and group box frames as the
// application's style does. Every case is drawn twice, the second time from
// the kept picture, and compared with a separate instance of the plain style.
// All cases share one size, so a picture kept for one state, colour or title
// and wrongly served for another shows as a difference. The program's style
// fills a group box's inside instead of drawing it: pixel for pixel the same
// frames, with the platform style asked for the whole frame only where a fill
// would not be the same.

#include "foundation/framecachestyle.h"
#include "foundation/programstyle.h"
#include "tests/support/testsupport.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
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
    void programStyleFillsGroupBoxesAlike_data();
    void programStyleFillsGroupBoxesAlike();
    void oneProgramStyleFillsBoxesOfEveryKindAlike();
};

namespace {

// All line-edit and group-box cases share this size, so a picture kept for one state, colour or
// title and wrongly served for another would show up as a pixel difference.
const QSize FRAME(120, 40);

QImage drawn(const QStyle* style, QStyle::PrimitiveElement element, const QStyleOptionFrame& frame,
             const QWidget* widget, qreal shift)
{
    // The 20-pixel margin leaves room for the shift and the frame's (4, 6) offset, so nothing is
    // clipped at the image edge.
    QImage image(FRAME + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    // An opaque, non-white background makes any pixel the style leaves untouched, or fills
    // wrongly, visible in the comparison.
    image.fill(QColor(200, 210, 220));
    QPainter painter(&image);
    // A fractional shift such as 7.5 puts the frame between pixels, where a kept picture copied at
    // whole pixels would differ from a fresh drawing.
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
            // Alpha is compared along with the colours, and only the worst single channel over the
            // whole image is kept.
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// The platform style under the program's, noting the frames it is asked to draw.
class NotingStyle : public QProxyStyle
{
public:
    explicit NotingStyle(QStyle* platform)
        : QProxyStyle(platform)
    {
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Only group-box frames are noted, by size. The tests use these sizes to tell whether the
        // platform style drew a box's whole frame.
        if (element == PE_FrameGroupBox)
            drawnSizes.append(option->rect.size());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // The field is mutable because drawPrimitive is const.
    mutable QVector<QSize> drawnSizes;
};

QImage drawnBox(const QStyle* style, const QStyleOptionFrame& frame, const QGroupBox& box, qreal shift,
                const QRegion& clip)
{
    QImage image(frame.rect.size() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 210, 220));
    QPainter painter(&image);
    painter.translate(shift, shift);
    // An empty region means no clip, so rows without a table draw the whole frame.
    if (!clip.isEmpty())
        painter.setClipRegion(clip);
    style->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, &box);
    return image;
}

} // namespace

void FrameCacheStyleTest::drawsAsThePlainStyle_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QString>("title");
    QTest::addColumn<qreal>("shift");
    // Enums and state flags are carried as int columns and cast back when the row is fetched.
    const int enabled = QStyle::State_Enabled;
    const int lineEdit = QStyle::PE_PanelLineEdit;
    const int groupBox = QStyle::PE_FrameGroupBox;
    QTest::newRow("line edit") << lineEdit << enabled << QColor(Qt::white) << QString() << 7.0;
    QTest::newRow("focused line edit") << lineEdit << (enabled | QStyle::State_HasFocus) << QColor(Qt::white)
                                       << QString() << 7.0;
    QTest::newRow("red line edit") << lineEdit << enabled << QColor(Qt::red) << QString() << 7.0;
    // State 0 has no State_Enabled bit set, which gives the disabled case.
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
    // A separate instance, created by the base style's object name, draws the expected image
    // without any kept pictures.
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
    // Only group boxes get the widget; the line-edit panel is drawn with no widget.
    const QWidget* widget = element == QStyle::PE_FrameGroupBox ? &box : nullptr;

    const auto kind = QStyle::PrimitiveElement(element);
    const QImage expected = drawn(plain.get(), kind, frame, widget, shift);
    // The first drawing keeps the picture the second one copies.
    drawn(keeping, kind, frame, widget, shift);
    const QImage kept = drawn(keeping, kind, frame, widget, shift);
    // A difference of one in a channel is tolerated here, whereas the program-style tests below
    // demand zero.
    QVERIFY2(largestDifference(kept, expected) <= 1, qPrintable(QString::number(largestDifference(kept, expected))));
}

void FrameCacheStyleTest::programStyleFillsGroupBoxesAlike_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<qreal>("shift");
    QTest::addColumn<bool>("tableInside");
    QTest::addColumn<bool>("filled");
    const QColor light(239, 239, 239);
    QTest::newRow("a list's box") << QSize(1030, 489) << QString() << false << light << 3.0 << false << true;
    QTest::newRow("a list's box behind its table") << QSize(1030, 489) << QString() << false << light << 3.0 << true
                                                   << true;
    QTest::newRow("a search box, titled and ticked") << QSize(1260, 166) << QStringLiteral("Hide or Show Search")
                                                     << true << light << 3.0 << false << true;
    // A shift of 0 puts the frame on whole pixels with no translation.
    QTest::newRow("a title line's box") << QSize(1260, 51) << QString() << false << light << 0.0 << false << true;
    QTest::newRow("a dark window") << QSize(600, 300) << QStringLiteral("Totals") << false << QColor(50, 50, 50)
                                   << 3.0 << false << true;
    // The half-pixel shift and the 120 by 40 box are the rows expected to fall back to the
    // platform style for the whole frame.
    QTest::newRow("half a pixel off") << QSize(600, 300) << QString() << false << light << 3.5 << false << false;
    QTest::newRow("a small box") << QSize(120, 40) << QStringLiteral("Totals") << false << light << 3.0 << false
                                 << false;
}

void FrameCacheStyleTest::programStyleFillsGroupBoxesAlike()
{
    QFETCH(QSize, size);
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(QColor, window);
    QFETCH(qreal, shift);
    QFETCH(bool, tableInside);
    QFETCH(bool, filled);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    auto* noting = new NotingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ProgramStyle program;
    program.setBaseStyle(noting);

    QGroupBox box(title);
    box.setCheckable(checkable);
    box.resize(size);
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.rect = QRect(QPoint(4, 6), size);
    frame.lineWidth = 1;
    frame.palette.setColor(QPalette::Window, window);
    // A table over the middle of the box, which the box's paint leaves out.
    const QRegion clip = tableInside ? QRegion(frame.rect).subtracted(frame.rect.adjusted(12, 40, -12, -12)) : QRegion();

    const QImage expected = drawnBox(plain.get(), frame, box, shift, clip);
    const QImage drawn = drawnBox(&program, frame, box, shift, clip);
    QCOMPARE(largestDifference(drawn, expected), 0);
    // A filled box must never send a frame of its own size to the platform style; an unfilled one
    // must. Frames of other sizes are not counted by this check.
    QCOMPARE(noting->drawnSizes.contains(size), !filled);
}

// The style looks at the platform's frame once for each kind of box and keeps
// what it found: each kind, drawn after the others and again, still matches.
void FrameCacheStyleTest::oneProgramStyleFillsBoxesOfEveryKindAlike()
{
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    auto* noting = new NotingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ProgramStyle program;
    program.setBaseStyle(noting);
    QFont large;
    large.setPixelSize(30);
    struct Kind
    {
        QString title;
        bool checkable;
        QFont font;
    };
    // The five kinds differ in title, tick box and font, so each needs its own look at the
    // platform frame.
    const QVector<Kind> kinds = {{QString(), false, QFont()}, {QStringLiteral("Hide or Show Search"), true, QFont()},
        {QStringLiteral("Totals"), false, QFont()}, {QStringLiteral("Totals"), false, large},
        {QString(), true, QFont()}};
    const QSize size(700, 300);
    // The second round repeats every kind after all the others have been drawn, so any kept result
    // that leaked between kinds would show as a difference.
    for (int round = 0; round < 2; ++round) {
        for (const Kind& kind : kinds) {
            QGroupBox box(kind.title);
            box.setCheckable(kind.checkable);
            box.setFont(kind.font);
            box.resize(size);
            QStyleOptionFrame frame;
            frame.initFrom(&box);
            frame.rect = QRect(QPoint(4, 6), size);
            frame.lineWidth = 1;
            const QString what = QStringLiteral("%1, %2, %3 px, round %4")
                                     .arg(kind.title)
                                     .arg(kind.checkable)
                                     .arg(kind.font.pixelSize())
                                     .arg(round);
            QVERIFY2(largestDifference(drawnBox(&program, frame, box, 3.0, QRegion()),
                                       drawnBox(plain.get(), frame, box, 3.0, QRegion()))
                         == 0,
                     qPrintable(what));
        }
    }
    // No platform frame was drawn at the box's own size. Together with the next check, exactly one
    // platform draw of a different size happened per kind across both rounds, and none in the
    // second round.
    QVERIFY(!noting->drawnSizes.contains(size));
    QCOMPARE(noting->drawnSizes.size(), kinds.size());
}

TILLVANE_TEST_MAIN(FrameCacheStyleTest)
#include "tst_framecachestyle.moc"
