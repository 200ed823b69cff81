#include "shell/stickforge.h"

#include <cstdio>
#include <cstdlib>

stickforge::stickforge(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
}

void stickforge::killApplication()
{
    endprocess();
}

void stickforge::endprocess(const char *exitstatus)
{
    if (exitstatus != nullptr)
        std::printf("exitstatus:%s\n", exitstatus);
    std::fflush(stdout);
    // Not exit(): it would take Qt and the TLS library apart under a worker thread that may still be using them.
    std::_Exit(0);
}
