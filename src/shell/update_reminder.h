#pragma once

#include <QDate>
#include <QString>

namespace seerlex {

// The date text the reminder stores: the user's short date format, with the year written in full
// so that it reads back as exactly the same date (two-digit years read back in the 1900s), or
// the plain C locale's where the user's holds characters the scrambled setting cannot keep.
QString dateText(const QDate& date);
// The date a stored text stands for; invalid when it is no date.
QDate dateFromText(const QString& text);

// Asks now and then whether to look for a newer version: at the first start 15 or more days away
// from the stored date (either way); every question moves the stored date to today.
void RemindOfUpdate();

}  // namespace seerlex
