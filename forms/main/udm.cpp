/*
 * Publishes the module through dm while this instance lives.
 */
#include "forms/main/udm.h"

Tdm* dm = nullptr;

Tdm::Tdm(QObject* parent) : QObject(parent)
{
    dm = this;
}

Tdm::~Tdm()
{
    if (dm == this)
        dm = nullptr;
}
