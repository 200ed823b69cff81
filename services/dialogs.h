#pragma once

#include <QMessageBox>

// A modal box without a parent. Returns the button that closed it.
QMessageBox::StandardButton showmessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        Qt::TextFormat format = Qt::PlainText);
