// Workbooks in the spreadsheet component's role: every Excel import reads a .xls or .xlsx file into a
// Workbook; the exports write .xlsx through XlsxWriter.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace workbook {

// A file that cannot be read or written; the message is for the user.
class WorkbookError : public std::runtime_error {
public:
    explicit WorkbookError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

enum class CellKind { Empty, Text, Number, Boolean, Date, Error };

struct Cell {
    CellKind kind = CellKind::Empty;
    QString text;       // Text, Error; also the raw text of numbers stored as text
    double number = 0;  // Number, Boolean (0/1), Date (serial days since 1899-12-30)

    bool IsEmpty() const { return kind == CellKind::Empty || (kind == CellKind::Text && text.isEmpty()); }
    // What the cell shows as text: numbers plainly (integers without ".0"), dates "yyyy-MM-dd"
    // (with " hh:mm:ss" when there is a time), booleans "TRUE"/"FALSE".
    QString AsString() const;
    // Numbers and dates as they are; text parsed as a number; throws WorkbookError when it is not one.
    double AsFloat() const;
    QDateTime AsDateTime() const;
};

class Sheet {
public:
    QString Name;

    // 0-based index of the last row that holds a cell; -1 for an empty sheet.
    int LastRow() const { return static_cast<int>(rows_.size()) - 1; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    int LastCol() const { return lastCol_; }
    // Cells by 0-based (row, column); outside the used range an empty cell.
    Cell Cells(int row, int col) const;

    void setCell(int row, int col, Cell c);
    // Texts repeated over many cells (a workbook's shared strings) are held once: addText keeps a text and
    // returns its number, setText makes a cell a Text cell showing that text.
    int addText(const QString& text);
    void setText(int row, int col, int text);
    void trim();  // drops trailing empty rows

private:
    // A cell as held: 16 bytes instead of a Cell's 40, as a large import holds millions of them.
    struct Slot {
        double number = 0;
        int32_t text = -1;  // index into texts_; -1: a null text
        CellKind kind = CellKind::Empty;
    };
    Slot& slot(int row, int col);

    std::vector<std::vector<Slot>> rows_;
    std::vector<QString> texts_;
    int lastCol_ = -1;
};

class Workbook {
public:
    // Reads a .xls (BIFF) or .xlsx (Office Open XML) file, chosen by its first bytes.
    static Workbook Load(const QString& path);
    static Workbook LoadXlsx(const QString& path);
    static Workbook LoadXls(const QString& path);

    int SheetCount() const { return static_cast<int>(sheets_.size()); }
    const Sheet& Sheets(int index) const;  // WorkbookError when out of range
    Sheet& addSheet(const QString& name);

private:
    std::vector<Sheet> sheets_;
};

// One part of an .xlsx container ("xl/worksheets/sheet1.xml") as its bytes; nullopt when the part is absent.
// WorkbookError when the file cannot be opened or the part is damaged.
std::optional<QByteArray> ReadXlsxPart(const QString& path, const QString& part);

// Converts an Excel serial date (days since 1899-12-30, fraction = time of day).
QDateTime serialToDateTime(double serial);
double dateTimeToSerial(const QDateTime& dt);

}  // namespace workbook
