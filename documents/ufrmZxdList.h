// TfrmZxdList "装箱单盖单上传": the company's packing lists and the upload of the signed and stamped copy.
// The upload routine and the fixed columns are shared with the ERP list and the back office's query.
#pragma once

#include "forms/base/ufrmBaseList.h"

#include <QDate>

// One fixed grid column: field, title, width.
struct ZxdColumn {
    const char* Field;
    const char* Title;
    int Width = 100;
};
void SetFixedColumns(ui::DBGrid& Grid, std::initializer_list<ZxdColumn> Columns);

// The packing list's photo prepared (any picture, longest side 1000, JPEG of quality 50) in a temporary file of
// the user's own, uploaded to its place under ZxdUploadPath with the zxd row's upload columns, the file removed
// again. Filter is the file dialog's. False when the dialog was cancelled; errors raise (a picture that cannot be
// read PictureError, the upload the server client's DbError).
bool UploadPackingPicture(const QString& Filter, const QString& Id, const QString& Dbm, const QDate& Rq, const QString& Zxdh);

class TfrmZxdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmZxdList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;

    void BtnUpClick();
    // The uploaded picture in the viewer; nothing while none is uploaded.
    void grdDblClick();

    QPointer<QToolButton> BtnUp;
};
