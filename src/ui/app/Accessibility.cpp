#include "ui/app/Accessibility.h"

#include <QAccessibleWidget>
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

class GameAccessible : public QAccessibleWidget {
public:
    GameAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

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

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || !namer())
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

void setAccessibleNamer(AccessibleNamer n)
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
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
