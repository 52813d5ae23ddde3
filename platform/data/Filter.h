// The dataset's filter expressions (the ADO filter syntax): parsed once, then bound to the fields of an
// open dataset and evaluated per physical row on the column storage.
#pragma once

#include "platform/data/Columns.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace data::detail {

struct FilterNode;

// Parsed expression. Empty text parses to an expression that accepts every row.
class FilterExpr {
public:
    // DataSetError naming the fault and its position when the text is not a valid expression.
    static FilterExpr parse(const QString& text);
    bool empty() const { return !root_; }

    // Resolves field names and converts the constants to the fields' types (DataSetError when a field is
    // unknown or a constant does not fit). The columns must outlive the result.
    class Bound {
    public:
        bool matches(uint32_t row) const;
        bool empty() const { return !root_; }

    private:
        friend class FilterExpr;
        struct Node;
        std::shared_ptr<const Node> root_;
    };
    Bound bind(const std::vector<Column>& columns, const std::function<int(QStringView)>& fieldIndex) const;

private:
    std::shared_ptr<const FilterNode> root_;
};

}  // namespace data::detail
