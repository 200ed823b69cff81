#include "services/dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace {

// The messages quote the buttons by name, and Qt's own translations are neither loaded nor as many as ours.
void translatebuttons(const QMessageBox &box)
{
    const std::pair<QMessageBox::StandardButton, QString> texts[] = {
        {QMessageBox::Ok, QCoreApplication::translate("stickforgeui", "OK")},
        {QMessageBox::Cancel, QCoreApplication::translate("stickforgeui", "Cancel")},
        {QMessageBox::Yes, QCoreApplication::translate("stickforge", "&Yes")},
        {QMessageBox::YesToAll, QCoreApplication::translate("stickforge", "Yes to &All")},
        {QMessageBox::No, QCoreApplication::translate("stickforge", "&No")},
        {QMessageBox::NoToAll, QCoreApplication::translate("stickforge", "N&o to All")},
    };
    for (const auto &[role, text] : texts) {
        if (QAbstractButton *button = box.button(role))
            button->setText(text);
    }
}

} // namespace

QMessageBox::StandardButton showmessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, Qt::TextFormat format)
{
    QMessageBox box(icon, title, text, buttons);
    box.setTextFormat(format);
    translatebuttons(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
