// The stored print layouts of the fee sheet: the one-click print of a sheet in five sections and the
// back office's approval form. The layouts are kept as layout JSON and read by the band engine.
#pragma once

#include "platform/report/Report.h"

#include <QByteArray>

// Five pages, each bound to its dataset link: "ft" (allocation), "tgfw" (promotion rows), "cx1", "cx2"
// (the two sheet reports) and "gtmx" (follow-up rows); variables jsdh and rq.
QByteArray FeeSheetLayoutJson();
// One page on "ft"; variables jsdh, rq, fwqj, fws, pss, sqjy, bqfwf, bqkp, bqjy.
QByteArray ApprovalLayoutJson();
