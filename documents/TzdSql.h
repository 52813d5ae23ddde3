// Shipment notices (tzd/tzdmx, made by the server when an outside warehouse saves a shipment): the
// company's list and the notice with its lines. Every value goes through QuotedStr.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

QString TzdListSql(const QString& DealerId, const QDate& From, const QDate& To);
// Header (khmc, khbm the customer: a dealer for kind 1, a hospital for kind 2), then the lines.
QStringList TzdLoadSql(int Lx, const QString& Id);
