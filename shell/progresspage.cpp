#include "shell/stickforge.h"

#include <QTime>

#include <limits>

void stickforge::switchwidget(QWidget *widget, bool on)
{
    widget->setEnabled(on);
    widget->setVisible(on);
}

void stickforge::showprogresspage()
{
    currentmark = tr("(Current)");
    donemark = tr("(Done)");
    steptitles = {sdesc1->text(), sdesc2->text(), sdesc3->text(), sdesc4->text()};
    switchwidget(firstlayer, false);
    switchwidget(secondlayer, true);
    switchwidget(rebootlayer, false);
    switchwidget(progresslayer, true);
    markcurrentstep(1);
}

void stickforge::markcurrentstep(int step)
{
    const QList<QLabel *> labels{sdesc1, sdesc2, sdesc3, sdesc4};
    for (int index = 0; index < step - 1; ++index)
        labels[index]->setText(QString("%1 %2").arg(steptitles[index], donemark));
    labels[step - 1]->setText(QString("<b>%1 %2</b>").arg(steptitles[step - 1], currentmark));
    tprogress->setValue(0);
}

void stickforge::showtransfer(const QString &activity, const QString &source, const QString &destination,
                              const QString &counter)
{
    pdesc5->clear();
    pdesc4->setText(activity);
    pdesc3->setText(tr("<b>Source:</b> <a href=\"%1\">%1</a>").arg(source.toHtmlEscaped()));
    pdesc2->setText(tr("<b>Destination:</b> %1").arg(destination.toHtmlEscaped()));
    pdesc1->setText(counter);
}

void stickforge::showcount(int &lastsecond, const QString &counter, qint64 done, qint64 total)
{
    const int second = QTime::currentTime().second();
    if (std::exchange(lastsecond, second) == second)
        return;
    // The bar counts in int.
    const qint64 scale = total / (qint64{std::numeric_limits<int>::max()} + 1) + 1;
    tprogress->setValue(static_cast<int>(std::min(done, total) / scale));
    tprogress->setMaximum(static_cast<int>(total / scale));
    pdesc1->setText(counter.arg(formatbytesize(done), formatbytesize(total)));
}

void stickforge::dlprogressupdate(int dlbytes, int maxbytes)
{
    static int lastsecond = 0;
    showcount(lastsecond, tr("<b>Downloaded:</b> %1 of %2"), dlbytes, maxbytes);
}

void stickforge::dlprogressupdate64(qint64 dlbytes, qint64 maxbytes)
{
    static int lastsecond = 0;
    showcount(lastsecond, tr("<b>Downloaded:</b> %1 of %2"), dlbytes, maxbytes);
}

void stickforge::cpprogressupdate64(qint64 dlbytes, qint64 maxbytes)
{
    static int lastsecond = 0;
    showcount(lastsecond, tr("<b>Copied:</b> %1 of %2"), dlbytes, maxbytes);
}

void stickforge::cleardetails()
{
    for (QLabel *label : {pdesc5, pdesc4, pdesc3, pdesc2, pdesc1})
        label->clear();
    tprogress->setValue(0);
}

void stickforge::showfinalpage(const QString &message, const char *exitstatus)
{
    switchwidget(progresslayer, false);
    switchwidget(rebootlayer, true);
    rebootmsgtext->setPlainText(message);
    if (exitwhendone)
        endprocess(exitstatus);
}
