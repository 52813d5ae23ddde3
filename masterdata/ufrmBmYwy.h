// Departments and salesmen ("业务员管理"): the master-data page over table Ry, departments in the tree and
// the salesmen of the selected department and those below it in the grid.
#pragma once

#include "forms/base/ufrmBaseCode.h"

class TfrmBmYwy : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmBmYwy(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::Ry; }
};
