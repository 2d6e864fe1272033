// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenAdvice.h"

#include <QAccessibleWidget>

namespace {
// A notification named with what is to be said. Screen readers speak a
// notification when it starts showing, whoever has the focus.
class NotificationAccessible final : public QAccessibleWidget {
  public:
    explicit NotificationAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}
};

QAccessibleInterface* notificationFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("SpokenAdvice") && object && object->isWidgetType())
        return new NotificationAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void tellShown(QWidget& advice, QAccessible::Event event) {
    QAccessibleEvent told(&advice, event);
    QAccessible::updateAccessibility(&told);
}
} // namespace

SpokenAdvice::SpokenAdvice(const QString& text, QWidget* box) : QLabel(text, box) {
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    (void)installed;
    setAccessibleName(text);
}

void SpokenAdvice::Say(const QString& text, const QString& spoken) {
    SetQuietly(text);
    setAccessibleName(spoken);
    // Appearing, the label tells of its showing itself; shown already, the
    // old advice goes and the new one comes.
    if (isVisible()) {
        tellShown(*this, QAccessible::ObjectHide);
        tellShown(*this, QAccessible::ObjectShow);
    }
}

void SpokenAdvice::SetQuietly(const QString& text) {
    setText(text);
    setAccessibleName(text);
}
