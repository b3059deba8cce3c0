#pragma once

#include <QMetaObject>
#include <QScrollArea>
#include <QScroller>

class QSettings;

// One page of the settings dialog: a scrollable panel that fills itself from
// the settings store the first time it is shown and writes its keys on Save.
// A page that was never filled writes nothing.
class SettingsPage : public QScrollArea
{
    Q_OBJECT

public:
    explicit SettingsPage(QWidget* parent);

    // Writes the page's keys when it was filled. True when it wrote them (or had
    // nothing to write); false, after check() showed why, when its input is refused.
    virtual bool save() = 0;
    // Fills the page from the settings store, once per dialog.
    virtual void load() = 0;
    // Checks the input without writing anything; a refusal shows the page's own
    // box and returns false. The dialog checks every page before any page saves.
    virtual bool check() { return true; }

    // False while the widgets do not hold the stored settings.
    bool loaded = false;

protected:
    // The application's settings store.
    static QSettings* settings();

    // Puts the form into the scroll area, connects the page's slots by name and
    // lets the page scroll when dragged.
    template <typename Form>
    void setUpForm(Form* form)
    {
        auto* content = new QWidget;
        form->setupUi(content);
        setWidget(content);
        setWidgetResizable(true);
        QMetaObject::connectSlotsByName(this);
        QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    }
};

// A page that holds no settings of its own.
class PageWithoutSettings : public SettingsPage
{
    Q_OBJECT

public:
    using SettingsPage::SettingsPage;

    bool save() override { return true; }
    void load() override {}
};
