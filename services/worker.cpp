#include "services/worker.h"

#include <QEventLoop>
#include <QThread>

void runandwait(QThread &thread)
{
    QEventLoop loop;
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    // The loop returns early once the application has been told to quit.
    thread.wait();
}
