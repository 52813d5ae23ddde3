// Tdm: the data module created after the login as `dm`; it holds the report that the grid-printing routines
// build and show, bound to its dataset link.
#pragma once

#include "platform/report/Report.h"

#include <QObject>
#include <QString>

class Tdm : public QObject {
    Q_OBJECT
public:
    explicit Tdm(QObject* parent = nullptr);
    ~Tdm() override;

    report::Report frReport1;
    // Name of the dataset link that the printed grid's dataset is bound to.
    static constexpr char16_t frDBDataSet1[] = u"frDBDataSet1";
};

// The module of the running session; set by its constructor, cleared by its destructor.
extern Tdm* dm;
