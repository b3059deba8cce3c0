#pragma once

#include <QLabel>

// A label carrying a rich-text link caption: underlined under the mouse with a
// pointing-hand cursor, link colour following the theme.
class TillvaneLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TillvaneLabel(QWidget* parent = nullptr);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
