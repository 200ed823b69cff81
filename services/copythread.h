#pragma once

#include <QThread>

class copyfileT : public QThread
{
    Q_OBJECT

public:
    QString srcpath;
    QString dstpath;
    bool succeeded = false;

signals:
    void datacopied64(qint64 dlbytes, qint64 maxbytes);
    void finished();

protected:
    void run() override;

private:
    [[nodiscard]] bool copyblocks();
};
