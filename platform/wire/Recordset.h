// The recordset codecs: a result block (a persisted ADO recordset, binary ADTG or XML) loaded into a
// DataSet, and a DataSet written back as ADTG.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/wire/AdtgWriter.h"
#include "platform/wire/DecodeError.h"

#include <QByteArray>
#include <QByteArrayView>

namespace wire {

// Loads either persisted form (ADTG: 01 07 54 47 21; XML: optional BOM and blanks, then "<xml"). The dataset
// is closed first, then gets the recordset's fields (with their wire attributes) and its current rows:
// pending inserts and updates with their new values, pending deletes left out. ANSI strings keep their bytes
// (the program's code page, GBK). Throws DecodeError on any damage; the dataset is then left closed.
void LoadRecordset(QByteArrayView bytes, data::DataSet& ds);

// Writes the visible rows of an open dataset as a flat ADTG recordset that LoadRecordset reads back to the
// same fields and values. Columns with adoType 0 get the DBTYPE of their field type.
QByteArray SaveRecordsetAdtg(const data::DataSet& ds);

// The two readers on their own (LoadRecordset picks one); same contract.
void LoadAdtg(QByteArrayView bytes, data::DataSet& ds);
void LoadXmlRecordset(QByteArrayView bytes, data::DataSet& ds);

}  // namespace wire
