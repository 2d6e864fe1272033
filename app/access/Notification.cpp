// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Notification.h"

#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>

namespace {
QStringList& notificationClasses() {
    static QStringList classes;
    return classes;
}

class NotificationAccessible final : public QAccessibleWidget {
  public:
    explicit NotificationAccessible(QWidget* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}
};

QAccessibleInterface* notificationFactory(const QString& className, QObject* object) {
    if (object && object->isWidgetType() && notificationClasses().contains(className))
        return new NotificationAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void tell(QWidget& notification, QAccessible::Event event) {
    QAccessibleEvent told(&notification, event);
    QAccessible::updateAccessibility(&told);
}
} // namespace

void SpeakAsNotification(const QString& className) {
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    (void)installed;
    if (!notificationClasses().contains(className)) notificationClasses() << className;
}

void SayAgain(QWidget& notification) {
    tell(notification, QAccessible::ObjectHide);
    tell(notification, QAccessible::ObjectShow);
}

SpokenNotice::SpokenNotice(QWidget& window) : QWidget(&window) {
    SpeakAsNotification(QStringLiteral("SpokenNotice"));
    setObjectName("SpokenNotice");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    // Shown with the window, it would be a notification of nothing.
    hide();
}

void SpokenNotice::Say(const QString& text) {
    setAccessibleName(text);
    // Appearing, it tells of its showing itself.
    if (isHidden())
        show();
    else
        SayAgain(*this);
}
