#pragma once

#include <QString>

class GridView;
class QWidget;

// Writes the grid to an .xlsx workbook: every row of the view's table in the view's sort
// order, the visible columns in display order under their captions, values as values.
// The file appears only when complete. False with a message in *error on failure.
bool ExportToExcel(const GridView &view, const QString &path, QString *error);

// The chosen name with its extension replaced by ".xlsx".
QString ExcelDosyaAdi(const QString &chosen);

// "Excel Kaydet": the save dialog filtered "Excel|*.xls*", then the export; a failure is
// shown as an error message. Nothing happens when the dialog is cancelled.
void ExcelKaydet(GridView &view, QWidget *parent);
