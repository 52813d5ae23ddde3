// SELECTs of the surgery-registration reports: the lines of one company's registrations, and the back
// office's lines of every company's registrations with the company's region and the hospital's grade.
#pragma once

#include <QString>

// A line without its own price or amount takes the product's list price.
QString CompanySurgeryLinesSql(const QString& company, const QString& filters);
// outsideOnly: the outside warehouses' registrations alone. Registrations without a hospital id are listed.
QString SurgeryLinesSql(const QString& filters, bool outsideOnly);
