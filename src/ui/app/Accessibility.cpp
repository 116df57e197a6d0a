#include "ui/app/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace ravel {

namespace {

AccessibleNamer& namer()
{
    static AccessibleNamer n;
    return n;
}

AccessibleInfo infoFor(QWidget* w)
{
    return namer() && w ? namer()(w) : AccessibleInfo{};
}

// What pressing a widget does: its own action, else a button's click.
std::function<void()> pressOf(QWidget* w, const AccessibleInfo& info)
{
    if (info.press)
        return info.press;
    if (info.role != QAccessible::Button)
        return {};
    QPointer<QWidget> guard(w);
    if (w->metaObject()->indexOfSignal("clicked()") >= 0)
        return [guard] { if (guard) QMetaObject::invokeMethod(guard, "clicked"); };
    if (w->metaObject()->indexOfSignal("Click()") >= 0)
        return [guard] { if (guard) QMetaObject::invokeMethod(guard, "Click"); };
    return {};
}

class GameAccessible : public QAccessibleWidget {
public:
    GameAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    // Blocks, stones, banners and the game's buttons can be pressed from a screen reader.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressOf(widget(), infoFor(widget())) && !names.contains(pressAction()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (const auto press = pressOf(widget(), infoFor(widget()))) {
                press();
                return;
            }
        }
        QAccessibleWidget::doAction(action);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const AccessibleInfo info = infoFor(widget());
            if (!info.name.isEmpty())
                return info.name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const AccessibleInfo info = infoFor(widget());
        if (info.away) {
            s.invisible = true;
            s.focusable = false;
            s.focused = false;
        }
        if (info.chosen) {
            s.selectable = true;
            s.selected = true;
            s.focusable = true;
            QWidget* view = widget()->parentWidget();
            s.focused = view && view->hasFocus();
        }
        s.pressed = info.pickedUp;
        s.checkable = info.checkable;
        s.checked = info.solved;
        return s;
    }

    // Only what the player sees: the parts of covered screens and hidden elements are left out.
    int childCount() const override { return static_cast<int>(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto c = shownChildren();
        return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(shownChildren().indexOf(static_cast<QWidget*>(child->object())));
    }
    QAccessibleInterface* focusChild() const override
    {
        if (QWidget* part = infoFor(widget()).focusChild)
            return QAccessible::queryAccessibleInterface(part);
        return QAccessibleWidget::focusChild();
    }

private:
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> out;
        for (QObject* o : widget()->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (c && !c->isWindow() && !infoFor(c).away)
                out.append(c);
        }
        return out;
    }
};

// A list box with a name of its own: Qt on Linux reads a combo box by its current entry alone, so
// the Explorer list was heard as "None". Its name says what it is and what is chosen.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString value = combo()->currentText();
        if (t == QAccessible::Name)
            return value.isEmpty() ? combo()->accessibleName() : combo()->accessibleName() + ": " + value;
        if (t == QAccessible::Value)
            return value;
        return QAccessibleWidget::text(t);
    }
    // The entries, as Qt's own combo box gives them.
    int childCount() const override { return combo()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && combo()->view() ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && combo()->view() && child->object() == combo()->view() ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QComboBox")) {
        auto* c = static_cast<QComboBox*>(object);
        return c->accessibleName().isEmpty() ? nullptr : new NamedComboBox(c);
    }
    if (!namer())
        return nullptr;
    if (className != QLatin1String("ravel::HoverButton") && className != QLatin1String("ravel::BlockWidget") &&
        className != QLatin1String("ravel::Announcer") && !object->inherits("ravel::Picture") &&
        !object->inherits("ravel::Panel") && className != QLatin1String("QLabel"))
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    const AccessibleInfo info = namer()(w);
    if (info.role == QAccessible::NoRole)
        return nullptr;
    return new GameAccessible(w, info.role);
}

} // namespace

void installAccessibleFactory()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}

void setAccessibleNamer(AccessibleNamer n)
{
    installAccessibleFactory();
    namer() = std::move(n);
}

namespace {

AccessibleEventSpy& spy()
{
    static AccessibleEventSpy s;
    return s;
}

void raise(QAccessibleEvent& ev)
{
    if (spy())
        spy()(&ev);
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(&ev);
}

} // namespace

void setAccessibleEventSpy(AccessibleEventSpy s)
{
    spy() = std::move(s);
}

void tellFocus(QWidget* w)
{
    if (!w || (!QAccessible::isActive() && !spy()))
        return;
    QAccessibleEvent ev(w, QAccessible::Focus);
    raise(ev);
}

void tellNameChanged(QWidget* w)
{
    if (!w || (!QAccessible::isActive() && !spy()))
        return;
    QAccessibleEvent ev(w, QAccessible::NameChanged);
    raise(ev);
}

void tellStateChanged(QWidget* w, QAccessible::State changed)
{
    if (!w || (!QAccessible::isActive() && !spy()))
        return;
    QAccessibleStateChangeEvent ev(w, changed);
    raise(ev);
}

} // namespace ravel
