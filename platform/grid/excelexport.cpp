/*
 * Exports a grid view to an xlsx workbook through libxlsxwriter, and wraps that export in a save
 * dialog. ExcelKaydet asks for a name, forces the .xlsx extension with ExcelDosyaAdi and calls
 * ExportToExcel. ExportToExcel has writeWorkbook write into a temporary file beside the target,
 * and renames that file into place only when writing succeeded. writeWorkbook collects the visible
 * columns in header order and writes a bold caption row. It then writes every table row in the
 * proxy's sort order, choosing the cell writer and number format by field type. The first failure
 * stops the row loop and is returned as text.
 */
#include "platform/grid/excelexport.h"

#include "platform/data/memtablemodel.h"
#include "platform/grid/gridfilterproxy.h"
#include "platform/grid/gridview.h"
#include "platform/sys/folders.h"
#include "platform/ui/mesajgoster.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>

namespace {

// This is the row limit of one sheet; the caption row takes one of them, so at most 1048575 data
// rows fit.
constexpr int MaxExcelRows = 1048576;

// One exported column: the model column for display text, the MemTable column it reads (negative
// when none), the type that picks the cell writer, the caption and the header width in pixels.
struct ExportColumn
{
    int modelColumn;
    int tableColumn;
    MemTable::FieldType type;
    QString caption;
    int width;
};

QString lxwText(lxw_error code)
{
    return QString::fromUtf8(lxw_strerror(code));
}

// Returns an empty text on success, else what went wrong.
QString writeWorkbook(const GridView &view, const QString &file)
{
    const MemTable *table = view.Table();
    const MemTableModel *model = view.Model();
    QList<ExportColumn> columns;
    const QHeaderView *header = view.View()->horizontalHeader();
    // Walks visual positions so the sheet keeps the user's column order; hidden sections and
    // sections beyond the defined columns are skipped.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical) || logical >= view.Columns().size())
            continue;
        // A negative table column has no table field behind it: it still gets a caption, its cells
        // stay empty, and Text only fills the type slot.
        const int tableColumn = model->TableColumn(logical);
        columns.append({logical, tableColumn, tableColumn >= 0 ? model->FieldType(logical) : MemTable::FieldType::Text,
                        view.Columns()[logical].HeaderText(), header->sectionSize(logical)});
    }
    // Every row of the view's data, in its current sort order: the header filter and
    // collapsed groups do not limit the export.
    const QList<int> rows = table ? view.Proxy()->TableRowsInOrder() : QList<int>();
    // Example: 1048576 table rows plus the caption row would need 1048577 sheet rows, so the
    // export is refused before any file is made.
    if (rows.size() + 1 > MaxExcelRows)
        return QStringLiteral("Excel sayfasına en çok %1 satır yazılabilir; tabloda %2 satır var.")
            .arg(MaxExcelRows - 1)
            .arg(rows.size());

    const QByteArray fileName = QFile::encodeName(file);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE; // rows go out in order; memory stays flat on big tables
    // When this is null, nothing has been written to the file.
    lxw_workbook *workbook = workbook_new_opt(fileName.constData(), &options);
    if (!workbook)
        return QStringLiteral("Excel dosyası oluşturulamadı.");
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format *money = workbook_add_format(workbook);
    format_set_num_format(money, "#,##0.00");
    lxw_format *date = workbook_add_format(workbook);
    format_set_num_format(date, "dd.mm.yyyy");
    lxw_format *stamp = workbook_add_format(workbook);
    format_set_num_format(stamp, "dd.mm.yyyy hh:mm:ss");

    QString failure;
    // Keeps only the first error, with one-based row and column as Excel shows them; later errors
    // are dropped.
    auto check = [&failure](lxw_error code, int row, int column) {
        if (code != LXW_NO_ERROR && failure.isEmpty())
            failure = QStringLiteral("Satır %1, sütun %2 yazılamadı: %3").arg(row + 1).arg(column + 1).arg(lxwText(code));
    };
    for (int c = 0; c < columns.size(); ++c) {
        const ExportColumn &col = columns[c];
        // The section's pixel width divided by 7, clamped to 6..80: a 350-pixel section gives 50,
        // and a 20-pixel one gives 6.
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::clamp(col.width / 7.0, 6.0, 80.0), nullptr);
        check(worksheet_write_string(sheet, 0, lxw_col_t(c), col.caption.toUtf8().constData(), bold), 0, c);
    }
    using T = MemTable::FieldType;
    // Data starts on sheet row 1, below the captions; the loop stops after the row in which a cell
    // first failed.
    for (int r = 0; r < rows.size() && failure.isEmpty(); ++r) {
        const int tableRow = rows[r];
        const lxw_row_t out = lxw_row_t(r + 1);
        for (int c = 0; c < columns.size(); ++c) {
            const ExportColumn &col = columns[c];
            // Null cells and columns without a table field are left blank rather than written as
            // empty text.
            if (col.tableColumn < 0 || table->IsNull(tableRow, col.tableColumn))
                continue;
            const lxw_col_t cc = lxw_col_t(c);
            lxw_error code = LXW_NO_ERROR;
            switch (col.type) {
            case T::Integer:
            case T::LargeInt:
                code = worksheet_write_number(sheet, out, cc, double(table->IntAt(tableRow, col.tableColumn)), nullptr);
                break;
            case T::Float:
                // Floats get the thousands-separated, two-decimal format; integers go out as plain
                // unformatted numbers.
                code = worksheet_write_number(sheet, out, cc, table->FloatAt(tableRow, col.tableColumn), money);
                break;
            case T::Boolean:
                code = worksheet_write_boolean(sheet, out, cc, int(table->IntAt(tableRow, col.tableColumn)), nullptr);
                break;
            case T::Date:
            case T::DateTime: {
                const QDateTime value = table->Value(tableRow, col.tableColumn).toDateTime();
                if (!value.isValid() || value.date().year() < 1900 || value.date().year() > 9999) {
                    // Outside Excel's calendar: kept as the text the grid shows.
                    const QString text = model->DisplayText(tableRow, col.modelColumn);
                    code = worksheet_write_string(sheet, out, cc, text.toUtf8().constData(), nullptr);
                    break;
                }
                // Milliseconds become the fraction of the seconds field: 12:30:05.250 gives second
                // 5.25.
                lxw_datetime when{value.date().year(), value.date().month(), value.date().day(),
                                  value.time().hour(), value.time().minute(),
                                  value.time().second() + value.time().msec() / 1000.0};
                // Date columns get the day-only format; DateTime columns get the one with time.
                code = worksheet_write_datetime(sheet, out, cc, &when, col.type == T::Date ? date : stamp);
                break;
            }
            case T::Text:
                code = worksheet_write_string(sheet, out, cc, table->TextAt(tableRow, col.tableColumn).toUtf8().constData(),
                                              nullptr);
                break;
            case T::Blob:
                // Blob cells are not exported; code stays LXW_NO_ERROR, so check records nothing.
                break;
            }
            check(code, r + 1, c);
        }
    }
    // The workbook is closed even after a cell failure; a close error is reported only when no
    // cell error came first.
    const lxw_error closed = workbook_close(workbook);
    if (failure.isEmpty() && closed != LXW_NO_ERROR)
        failure = QStringLiteral("Excel dosyası yazılamadı: %1").arg(lxwText(closed));
    return failure;
}

} // namespace

bool ExportToExcel(const GridView &view, const QString &path, QString *error)
{
    // Stores the message when the caller asked for one and yields false, so each failure path ends
    // in a single return.
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const QFileInfo target(path);
    // A temporary file beside the target, renamed over it when complete: a failure leaves
    // neither a half file nor a damaged older one.
    QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    // Auto-removal is off because the file must outlive this object to be renamed; each failure
    // path below removes it explicitly.
    reserve.setAutoRemove(false);
    if (!reserve.open())
        return fail(QStringLiteral("%1 klasörüne yazılamıyor: %2").arg(QDir::toNativeSeparators(target.absolutePath()),
                                                                       reserve.errorString()));
    const QString temporary = reserve.fileName();
    // Closed so libxlsxwriter can open the name itself; the reserved file only claims a unique
    // name in the target folder.
    reserve.close();
    const QString failure = writeWorkbook(view, temporary);
    if (!failure.isEmpty()) {
        QFile::remove(temporary);
        return fail(failure);
    }
    // On POSIX systems std::rename replaces an existing file in one step; on failure the temporary
    // is dropped and the target path is reported.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        QFile::remove(temporary);
        return fail(QStringLiteral("%1 yazılamadı.").arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    }
    return true;
}

QString ExcelDosyaAdi(const QString &chosen)
{
    const QFileInfo info(chosen);
    const QString suffix = info.suffix();
    // Drops the last suffix with its dot: "rapor.xls" and "rapor" both become "rapor.xlsx", and
    // "a.b.csv" becomes "a.b.xlsx".
    const QString base = suffix.isEmpty() ? chosen : chosen.left(chosen.size() - suffix.size() - 1);
    return base + QStringLiteral(".xlsx");
}

void ExcelKaydet(GridView &view, QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("Excel Kaydet"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Excel (*.xls*)"));
    // The user's documents, as the platform's save dialog would open; home when there is none.
    const QString belgeler = DocumentsFolder();
    // Falls back to home when DocumentsFolder gives nothing or a folder that does not exist.
    dialog.setDirectory(!belgeler.isEmpty() && QDir(belgeler).exists() ? belgeler : QDir::homePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The content is always xlsx; an .xls name over it would make Excel warn about the format,
    // so the extension follows the content.
    const QString path = ExcelDosyaAdi(dialog.selectedFiles().first());
    QString error;
    if (!ExportToExcel(view, path, &error))
        MesajGoster(error, MesajTuru::Hata, mbOK, 0, mbOK);
}
